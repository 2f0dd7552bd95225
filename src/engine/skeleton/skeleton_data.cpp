/*
 * Turns a skeleton document into a SkeletonData in one pass, replacing names by indices as it
 * goes. A Reader holds the half-built data and adds the root, bones, slots, animations and skins
 * in that order, because a lookup finds only what has already been added. Bones, slots and
 * animations come from the document itself or from a shared rig that it names. Animation::Apply
 * later uses the stored indices to write curve values into a Pose.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/node.h"

namespace vantry {
namespace {

constexpr float kDefaultMix = 0.1f;

// Returns the first match as a pointer into the vector, so it is valid only until the list grows.
template <class Named>
const Named* Find(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind, const Node& where) {
    const Named* found = Find(list, name);
    // Relies on Fail not returning, since the subtraction below needs a real element.
    if (!found) where.Fail(fmt::format("no {} '{}' is defined above", kind, name));
    return static_cast<int>(found - list.data());
}

float ReadFloat(const Node& node) {
    return static_cast<float>(node.Number());
}

float ReadSeconds(const Node& node) {
    if (node.Number() < 0) node.Fail("a time cannot be negative");
    return ReadFloat(node);
}

// Has the shape of a Curve::ValueReader, so it can check each key of a curve as well as a single
// setting.
float Positive(const Node& node, std::string_view text) {
    const float number = Curve::Number(node, text);
    if (number <= 0) node.Fail("expected a number above zero");
    return number;
}

// A missing section gives an empty span, so loops over optional sections simply run zero times.
std::span<const Node::Entry> EntriesOf(const Node& map, std::string_view key) {
    const Node* found = map.Find(key);
    return found ? found->Entries() : std::span<const Node::Entry>();
}

// Checks the file while the node is at hand, so a misspelt name is reported where it was written.
// The layer keeps the bare name, without folder or extension.
Skin::Layer ReadLayer(const Node& art, std::string suffix = {}) {
    if (!Assets::Exists("art/" + art.Text() + ".svg")) art.Fail(fmt::format("there is no art '{}'", art.Text()));
    return {art.Text(), std::move(suffix)};
}

/// Fills a `SkeletonData` from its document.
class Reader {
public:
    SkeletonData Read(const Node& document) {
        document.AllowKeys({"art", "rig", "unit", "origin", "mix", "bones", "slots", "skins", "animations"});
        const Node& art = document["art"];
        // A single art file is viewed as a list of one, so both spellings share the loop.
        for (const Node& file : art.IsList() ? art.Items() : std::span(&art, 1)) {
            data_.art.layers.push_back(ReadLayer(file));
        }
        if (data_.art.layers.empty()) art.Fail("expected at least one art file");
        if (const Node* unit = document.Find("unit")) data_.unit = Positive(*unit, unit->Text());

        AddRoot(document.Find("origin"));
        // Must come before any slot is read: "none" has to take index 0, which is kNoPart.
        data_.parts = {"none"};
        if (const Node* rig = document.Find("rig")) {
            const Node& shared = Assets::Document("rigs/" + rig->Text());
            shared.AllowKeys({"mix", "bones", "slots", "animations"});
            // With a rig, the document may no longer bring its own bones, slots, mix or
            // animations; they would be ignored, so they are refused.
            document.AllowKeys({"art", "rig", "unit", "origin", "skins"});
            AddRig(shared);
        } else {
            AddRig(document);
        }
        for (const auto& [name, node] : EntriesOf(document, "skins")) AddSkin(name, node);
        // Empties the reader, so one Reader serves one document.
        return std::move(data_);
    }

private:
    void AddRig(const Node& rig) {
        // Read before the animations, which copy this value unless they set or inherit another.
        if (const Node* mix = rig.Find("mix")) mix_ = ReadSeconds(*mix);
        for (const auto& [name, node] : EntriesOf(rig, "bones")) AddBone(name, node);
        // Gives each bone, the root included, a neutral rest pose. Animation::Apply indexes this
        // vector without growing it.
        data_.rest.bones.resize(data_.bones.size());
        for (const auto& [name, node] : rig["slots"].Entries()) AddSlot(name, node);
        for (const auto& [name, node] : EntriesOf(rig, "animations")) AddAnimation(name, node);
    }

    void AddRoot(const Node* origin) {
        // The root exists even without an origin, so a bone can always name "root" as its parent,
        // and no bone in the file can take that name.
        data_.bones.push_back({"root", -1, Vec2(0)});
        if (!origin) return;
        const auto items = origin->Items();
        if (items.size() != 2) origin->Fail("expected [x, y]");
        data_.bones[0].pivot = {ReadFloat(items[0]), ReadFloat(items[1])};
    }

    void AddBone(const std::string& name, const Node& node) {
        const auto items = node.Items();
        if (items.size() != 3) node.Fail("expected [parent, x, y]");
        if (Find(data_.bones, name)) node.Fail(fmt::format("there is already a bone '{}'", name));
        // The bone itself is not in the list yet, so a parent always has a lower index.
        // Skeleton::PlaceParts depends on this to place all bones in one forward loop.
        const int parent = IndexOf(data_.bones, items[0].Text(), "bone", node);
        data_.bones.push_back({name, parent, {ReadFloat(items[1]), ReadFloat(items[2])}});
    }

    // A slot given as just a bone shows the part of its own name at rest, while [hand, sword]
    // shows "sword" on the bone "hand". Both vectors grow together, so rest.parts[i] belongs to
    // slots[i].
    void AddSlot(const std::string& name, const Node& node) {
        if (node.IsList() && node.Items().size() != 2) node.Fail("expected a bone or [bone, part]");
        const std::string& bone = node.IsList() ? node.Items()[0].Text() : node.Text();
        data_.slots.push_back({name, IndexOf(data_.bones, bone, "bone", node)});
        data_.rest.parts.push_back(Part(node.IsList() ? node.Items()[1].Text() : name));
    }

    // Gives each part name one lasting index, adding the name on first use. With parts "none" and
    // "head", asking for "arm" appends it and returns 2, and asking again returns 2 without
    // adding.
    int Part(std::string_view name) {
        const auto index = std::ranges::find(data_.parts, name) - data_.parts.begin();
        if (index == std::ssize(data_.parts)) data_.parts.emplace_back(name);
        return static_cast<int>(index);
    }

    // Accepts three forms: an art file, a list of earlier skins where later ones cover earlier
    // ones, or a map of details.
    void AddSkin(const std::string& name, const Node& node) {
        Skin skin;
        skin.name = name;
        if (node.IsScalar()) {
            skin.layers.push_back(ReadLayer(node));
        } else if (node.IsList()) {
            for (const Node& item : node.Items())
                skin.Add(data_.skins[IndexOf(data_.skins, item.Text(), "skin", item)]);
        } else {
            node.AllowKeys({"art", "suffix", "parts"});
            const Node* suffixNode = node.Find("suffix");
            const std::string suffix = suffixNode ? suffixNode->Text() : "";
            if (const Node* art = node.Find("art")) {
                skin.layers.push_back(ReadLayer(*art, suffix));
            } else if (suffixNode) {
                // A suffix without art reuses the skeleton's own files: with art "cat" and suffix
                // "-red", the part "head" is looked up as "cat#head-red".
                for (const Skin::Layer& layer : data_.art.layers) skin.layers.push_back({layer.art, suffix});
            }
            for (const auto& [part, id] : EntriesOf(node, "parts")) skin.renamed[part] = id.Text();
        }
        data_.skins.push_back(std::move(skin));
    }

    void AddAnimation(const std::string& name, const Node& node) {
        Animation animation;
        if (const Node* like = node.Find("like")) {
            // The inherited curves and events were read against that duration, so it cannot change
            // here.
            if (node.Find("duration")) node["duration"].Fail("an animation lasts as long as the one it is like");
            animation = data_.animations[IndexOf(data_.animations, like->Text(), "animation", *like)];
        } else {
            // The duration is settled before the loop because curves and events need it, wherever
            // it stands in the file.
            animation.duration = ReadSeconds(node["duration"]);
            animation.mix = mix_;
        }
        // Set after the copy above, which brings the other animation's name along.
        animation.name = name;
        for (const auto& [key, value] : node.Entries()) {
            if (key == "mix") {
                animation.mix = ReadSeconds(value);
            } else if (key == "events") {
                // Replaces inherited events as a whole, whereas curves are added to the inherited
                // ones.
                animation.events = ReadCues(value, animation.duration);
            } else if (key != "like" && key != "duration") {
                AddCurve(animation, key, value);
            }
        }
        data_.animations.push_back(std::move(animation));
    }

    // Curves are applied in order, so one added here overrides an inherited one.
    void AddCurve(Animation& animation, std::string_view key, const Node& keys) {
        // Splitting at the last dot lets names contain dots: "arm.left.rotate" is the property
        // "rotate" of "arm.left".
        const auto dot = key.rfind('.');
        if (dot == key.npos) keys.Fail(fmt::format("expected 'bone.property' or 'slot.part', not '{}'", key));
        const std::string_view target = key.substr(0, dot);
        const std::string_view property = key.substr(dot + 1);

        if (property == "part") {
            // Curves hold floats, so a part is stored as its index. Stepping matters because a
            // value between indices 2 and 5 would name an unrelated part.
            const auto part = [this](const Node&, std::string_view text) { return static_cast<float>(Part(text)); };
            animation.slots.push_back({IndexOf(data_.slots, target, "slot", keys),
                                       Curve::Read(keys, animation.duration, part, KeyEase::Step)});
            return;
        }

        const int bone = IndexOf(data_.bones, target, "bone", keys);
        const auto add = [&](float BonePose::*member, const Curve::ValueReader& value = Curve::Number) {
            animation.bones.push_back({bone, member, Curve::Read(keys, animation.duration, value)});
        };
        // None of the tests below has an else, so "scale" can add two curves. An unchanged count
        // afterwards means that the property is unknown.
        const std::size_t before = animation.bones.size();
        if (property == "x") add(&BonePose::x);
        if (property == "y") add(&BonePose::y);
        if (property == "rotate") add(&BonePose::rotate);
        if (property == "scale" || property == "scaleX") add(&BonePose::scaleX);
        if (property == "scale" || property == "scaleY") add(&BonePose::scaleY);
        // Zero is refused because drawing divides the horizontal scale by the squash.
        if (property == "squash") add(&BonePose::squash, Positive);
        if (property == "alpha") add(&BonePose::alpha);
        if (property == "tint") {
            add(&BonePose::red, Curve::ColorChannel(0));
            add(&BonePose::green, Curve::ColorChannel(1));
            add(&BonePose::blue, Curve::ColorChannel(2));
        }
        if (animation.bones.size() == before) keys.Fail(fmt::format("a bone has no property '{}'", property));
    }

    SkeletonData data_;
    float mix_ = kDefaultMix;
};

}  // namespace

// The pose must have been made from the same SkeletonData, as the indices are not checked. Where
// two curves drive the same property, the later one wins.
void Animation::Apply(float time, Pose& pose) const {
    for (const auto& [bone, property, curve] : bones) pose.bones[bone].*property = curve.At(time);
    for (const auto& [slot, part] : slots) pose.parts[slot] = static_cast<int>(part.At(time));
}

SkeletonData SkeletonData::Read(const Node& document) {
    return Reader().Read(document);
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return Find(animations, name);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return Find(skins, name);
}

}  // namespace vantry
