/*
 * Builds an object tree from a description in two passes. Shape makes or instantiates an object,
 * and Reshape applies its keys, overrides and children, recursing through both and noting each
 * component with its node in `unread_`. ReadFields then fills in those components and validates
 * them. ResolveReference turns the text of a reference into an object and a component index,
 * searching outwards from the object that holds it.
 */
#include "engine/scene/template_reader.h"

#include <cctype>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/templates.h"

namespace vantry {
namespace {

/// Splits "BoxCollider#2" into the name and the index 1. Without a number the index is 0.
std::pair<std::string_view, std::size_t> SplitOrdinal(std::string_view text, const Node& where) {
    const std::size_t mark = text.find('#');
    if (mark == std::string_view::npos) return {text, 0};
    std::size_t ordinal = 0;
    const char* end = text.data() + text.size();
    // Reading must reach the end of the text, so "#2x" and "#-1" fail. A bare "#" or a number too
    // large for the type leaves `ordinal` at 0 and fails as well.
    if (std::from_chars(text.data() + mark + 1, end, ordinal).ptr != end || ordinal == 0) {
        where.Fail(fmt::format("expected a number from 1 after the '#' in '{}'", text));
    }
    return {text.substr(0, mark), ordinal - 1};
}

// Reports a load error at the node that names the template, so that the message leads to the place
// that asked for it.
SceneObject& LoadNamedAt(const Node& where, std::string_view name) {
    try {
        return Templates::Load(name);
    } catch (const AssetError& error) {
        where.Fail(error.what());
    }
}

/// The component that a key such as "BoxCollider#2" stands for, added if the object does not have it yet.
Component& ComponentFor(const std::string& key, const Node& where, SceneObject& object) {
    const auto [name, index] = SplitOrdinal(key, where);
    const auto* entry = Service<ComponentRegistry>().Find(name);
    if (!entry) where.Fail(fmt::format("unknown component '{}'", name));

    std::size_t seen = 0;
    for (Component* component : object.GetComponents<Component>()) {
        // Compares exact types, so a derived component does not count as its base. `seen` grows
        // only on a match.
        if (typeid(*component) == *entry->type && seen++ == index) return *component;
    }
    // Components must be added in order. With one BoxCollider present, "BoxCollider#2" has index
    // 1, equal to `seen`, and adds the second; "BoxCollider#3" has index 2 and fails, since number
    // 2 is still lacking.
    if (seen != index) where.Fail(fmt::format("'{}' comes before {} number {}", key, name, seen + 1));
    return object.AddComponent(entry->make);
}

/// Looks below `origin`, then ever further out, for the object that `path` names.
SceneObject* FindNear(const SceneObject& origin, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const SceneObject* scope = &origin; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return found;
        // The scope itself may be the first name on the path. From a button in a panel,
        // "panel/title" finds nothing below the button; one step out the scope is the panel, and
        // "title" is looked up below it.
        if (scope->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return const_cast<SceneObject*>(scope);
        if (SceneObject* found = scope->Find(path.substr(slash + 1))) return found;
    }
    return origin.Root().Find(path);
}

}  // namespace

// A leading slash names a template, "." is the origin, ".." its parent, and other paths are
// searched for nearby. Without an origin only the slash form can succeed. An ordinal may follow,
// so "door#2" yields the object door and index 1.
std::pair<SceneObject*, std::size_t> detail::ResolveReference(const Node& node, const SceneObject* origin) {
    const auto [path, index] = SplitOrdinal(node.Text(), node);
    if (path.starts_with('/')) return {&LoadNamedAt(node, path.substr(1)), index};

    SceneObject* found = nullptr;
    if (origin && path == ".") {
        found = const_cast<SceneObject*>(origin);
    } else if (origin) {
        found = path == ".." ? origin->Parent() : FindNear(*origin, path);
    }
    if (!found) node.Fail(fmt::format("there is no object '{}'", path));
    return {found, index};
}

SceneObject& TemplateReader::Create(const Node& description, SceneObject& parent, const std::string& name) {
    SceneObject& object = Shape(description, parent, name);
    // Nested objects go through Shape and not through here, so fields are read once, for the whole
    // tree.
    ReadFields();
    return object;
}

void TemplateReader::Apply(const Node& description, SceneObject& object) {
    if (const Node* prefab = description.Find("prefab")) prefab->Fail("an existing object cannot be given a prefab");
    Reshape(description, object);
    ReadFields();
}

SceneObject& TemplateReader::Shape(const Node& description, SceneObject& parent, const std::string& name) {
    const Node* prefab = description.Find("prefab");
    SceneObject& object = prefab ? Instantiate(LoadNamedAt(*prefab, prefab->Text()), {.parent = &parent})
                                 : SceneObject::Create(name, &parent);
    // The name and layer are set before Reshape so that keys in the description win over them. An
    // instantiated prefab keeps its own layer, while a plain object starts with its parent's.
    if (!name.empty()) object.SetName(name);
    if (!prefab) object.SetLayer(parent.Layer());
    Reshape(description, object);
    return object;
}

void TemplateReader::Reshape(const Node& description, SceneObject& object) {
    for (const auto& [key, value] : description.Entries()) {
        // An upper-case first letter marks a component. The cast is needed because isupper is
        // undefined for negative values. An empty key yields the terminating zero here and ends up
        // in SetKey, which rejects it.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            unread_.push_back({&ComponentFor(key, value, object), value});
        } else if (key != "prefab" && key != "overrides" && key != "children") {
            SetKey(key, value, object);
        }
    }
    // Handled before the children, so a path can only name objects that were there already, such
    // as those of the prefab.
    if (const Node* overrides = description.Find("overrides")) {
        for (const auto& [path, value] : overrides->Entries()) {
            SceneObject* target = object.Find(path);
            if (!target) value.Fail(fmt::format("there is no object '{}' to override", path));
            if (value.Find("prefab")) value.Fail("an override cannot name a prefab");
            Reshape(value, *target);
        }
    }
    // Done last, when this object's own layer key has been applied, because Shape copies the layer
    // to each plain child.
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->Items()) Shape(child, object, "");
    }
}

void TemplateReader::SetKey(const std::string& key, const Node& value, SceneObject& object) {
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "tag") {
        object.SetTag(value.Text());
    } else if (key == "layer") {
        object.SetLayer(Layers::Read(value));
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else if (key == "position") {
        object.SetLocalPosition3D(ReadNode<Vec3>(value));
    } else if (key == "rotation") {
        // A single number turns about z: 90 becomes (0, 0, 90).
        object.SetLocalEuler(value.IsList() ? ReadNode<Vec3>(value) : Vec3(0, 0, value.Number()));
    } else if (key == "scale") {
        // Axes that ReadField does not write keep a scale of 1.
        Vec3 scale(1);
        ReadField(value, scale);
        object.SetLocalScale3D(scale);
    } else {
        value.Fail(fmt::format("unknown key '{}'", key));
    }
}

void TemplateReader::ReadFields() {
    for (const auto& [component, node] : unread_) {
        Fields fields;
        component->Describe(fields);
        // The preset is read before the node's own entries, so those win wherever the preset key
        // stands among them.
        if (const Node* preset = node.Find("preset")) {
            for (const auto& [key, value] : Assets::Document(preset->Text()).Entries())
                fields.Read(key, value, &component->Object());
        }
        for (const auto& [key, value] : node.Entries()) {
            if (key == "enabled") {
                component->SetEnabled(value.Bool());
            } else if (key != "preset") {
                fields.Read(key, value, &component->Object());
            }
        }
    }
    // Validation waits until all components have their fields, so a check may look at its
    // neighbours. The exchange leaves the list empty for the next use of this reader.
    for (const auto& [component, node] : std::exchange(unread_, {})) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            node.Fail(error.what());
        }
    }
}

}  // namespace vantry
