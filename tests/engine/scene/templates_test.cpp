/*
 * Checks how YAML prefabs become templates and then live objects. Gadget offers fields of several
 * kinds, references among them, through Describe; the tests build nested prefabs with overrides,
 * clone a live tree, and load files with one mistake each. Most of the interest is in the
 * references: they are written as paths in the file and must end up at the right object of the
 * right copy.
 */
#include "engine/scene/templates.h"

#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

enum class Mood { Calm, Cross = 7 };

class Gadget final : public Component {
public:
    struct Link {
        Ref<Gadget> other;
        Vec2 offset{0};
        void Describe(Fields& fields) {
            fields("other", other);
            fields("offset", offset);
        }
    };

    int count = 1;
    Mood mood = Mood::Calm;
    Color tint;
    Ref<SceneObject> target;
    std::vector<Link> links;
    // Starts at a value no test places an object at, so it shows that Awake ran and where the
    // object stood then.
    Vec2 wokeAt{-1};

    void Describe(Fields& fields) override {
        fields("count", count);
        fields("mood", mood);
        fields("tint", tint);
        fields("target", target);
        fields("links", links);
        fields.Handler("Add", [this](int amount) { count += amount; });
    }
    void Validate() override {
        if (count < 0) throw InvalidArgumentError("count is negative");
    }
    void Awake() override { wokeAt = Object().Position(); }
};

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() {
        Service<ComponentRegistry>().Add<Gadget>("Gadget");
        // Paths are relative to the object that holds the component: lid is a child and .. the
        // parent, so the two refer to each other.
        WriteAsset("prefabs/box.yaml", R"(
Gadget: {count: 3, target: lid}
children: [{name: lid, Gadget: {mood: Cross, links: [{other: .., offset: [1, 2]}]}}])");
    }
};

TEST_F(TemplatesTest, NestedPrefabsKeepTheirOwnReferencesUnderOverrides) {
    // Gadget under second changes the component from the prefab, while Gadget#2 adds another. The
    // overrides reach an object inside the prefab, and a path with a leading slash names a prefab
    // itself.
    const SceneObject& shelf = Build(R"(
Gadget: {target: second/lid}
children:
  - {name: first, prefab: prefabs/box}
  - name: second
    prefab: prefabs/box
    Gadget: {tint: "#ff000080"}
    Gadget#2: {target: /prefabs/box}
    overrides: {lid: {Gadget: {count: 9}}})");
    const auto second = shelf.Child(1).GetComponents<Gadget>();
    const Gadget& lid = second[0]->target->Require<Gadget>();

    EXPECT_EQ(shelf.Require<Gadget>().target.Get(), &lid.Object());
    // An override touches just the fields it names, so the prefab's count stays beside the new
    // tint.
    EXPECT_EQ(second[0]->count, 3);
    EXPECT_EQ(second[0]->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(second[1]->target->IsTemplate());
    EXPECT_EQ(lid.count, 9);
    EXPECT_EQ(lid.mood, Mood::Cross);
    EXPECT_EQ(lid.links[0].other.Get(), second[0]);
    // The default of 1, not 9: what was overridden under second must not leak into the other copy
    // through the shared template.
    EXPECT_EQ(shelf.Find("first/lid")->Require<Gadget>().count, 1);
    EXPECT_FALSE(Templates::Load("prefabs/box").Require<Gadget>().IsAwake());

    CallHandler(lid.Object(), "Add", 2);
    // 9 from the override and 2 from the handler.
    EXPECT_EQ(lid.count, 11);
}

TEST_F(TemplatesTest, ACloneOfALiveTreePointsInsideItselfAndKeepsOutsideReferences) {
    auto& source = Instantiate("prefabs/box").Require<Gadget>();
    auto& outsider = Build("{Gadget: {}}").Require<Gadget>();
    source.count = 42;
    // One reference out of the tree and one into it, which cloning must treat differently.
    source.links = {{outsider}, {source}};

    const Gadget& copy = Instantiate(source, {.position = Vec2(5, 6)});
    EXPECT_EQ(copy.count, 42);
    // The position is applied before Awake, so a component can rely on it there.
    EXPECT_EQ(copy.wokeAt, Vec2(5, 6));
    EXPECT_EQ(copy.target.Get(), &copy.Object().Child(0));
    EXPECT_EQ(copy.links[0].other.Get(), &outsider);
    EXPECT_EQ(copy.links[1].other.Get(), &copy);
}

TEST_F(TemplatesTest, EveryMistakeIsReportedWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gadgit: {}", "unknown component"},
        {"Gadget: {cuont: 1}", "unknown field"},
        {"Gadget: {count: many}", "whole number"},
        {"Gadget: {count: 99999999999}", "out of range"},
        {"Gadget: {count: -1}", "count is negative"},
        {"Gadget: {mood: 3}", "Calm, Cross"},
        {"Gadget: {target: nobody}", "no object 'nobody'"},
        {"Gadget: {links: [{other: .#2}]}", "has no"},
        {"Gadget#3: {}", "comes before"},
        {"position: [1, .nan]", "expected a number"},
        {"layer: 32", "0 to 31"},
        {"name: again", "twice"},
        {"overrides: {ghost: {}}", "to override"},
        {"prefab: prefabs/bad", "contains itself"},
        {"prefab: prefabs/absent", "no such file"},
        {"prefab: ../../etc/passwd", "not the name of an asset"},
        {"children: &loop [{children: *loop}]", "too deeply"},
        {"children: ]", ""},
    };
    for (const auto& [line, problem] : cases) {
        WriteAsset("prefabs/bad.yaml", "name: bad\n" + line);
        // The same file is rewritten for every case, so a load must read it afresh.
        EXPECT_THAT([] { Templates::Load("prefabs/bad"); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(
                        testing::StartsWith("assets/prefabs/bad.yaml:2: "), testing::HasSubstr(problem))))
            << line;
    }
}

}  // namespace
}  // namespace vantry
