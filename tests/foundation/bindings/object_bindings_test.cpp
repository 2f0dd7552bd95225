/*
 * Binds reactive properties, collections and plain functions to live scene objects and checks that
 * values arrive, and with two-way bindings also come back. The fixture builds a fresh parent with
 * one child, an animator and a particle effect for a test to use. Reactive sources are expected to
 * reach their target during the bind call itself, so those checks follow without a frame. Changes
 * made on the target side travel back while frames run, which is why RunFrames or RunFor precedes
 * those checks.
 */
#include "foundation/bindings/object_bindings.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/bindings/animator_bindings.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace vantry::Fluxtide::Bindings {
namespace {

using enum BindingTypes;
using testing::ElementsAre;

class ObjectBindingsTest : public EngineTest {
protected:
    // The child and animator references below are taken from this object, so it has to be declared
    // before them.
    SceneObject& object = Build(
        "{position: [5, 0], Animator: {}, ParticleEffect: {playOnEnable: false, duration: 0.2}, children: [{name: "
        "child}]}");
    SceneObject& child = object.Child(0);
    Animator& animator = object.Require<Animator>();
};

TEST_F(ObjectBindingsTest, PlacementIsBoundInTheWorldAndALayerMaskCarriesTheNumber) {
    const ReactiveProperty<LayerMask> mask(LayerMask{3});
    // World (7, 1) under a parent at (5, 0) gives the local (2, 1) checked below. The parent must
    // still be unrotated here: turning it by 120 degrees first would produce another local
    // position.
    TransformExtensions::BindPositionTo(child, ReactiveProperty<Vec3>(Vec3(7, 1, 0)), OneWay);
    CanvasElementExtensions::BindRotationTo(animator, ReactiveProperty<Quaternion>(FromEuler({0, 0, 120})), OneWay);
    SceneObjectExtensions::BindLayerTo(child, mask, TwoWay);
    EXPECT_EQ(child.LocalPosition(), Vec2(2, 1));
    EXPECT_NEAR(object.Rotation(), 120, 1e-3);
    EXPECT_EQ(child.Layer(), 3);
    child.SetLayer(5);
    RunFrames(2);
    // The mask holds the layer number itself, so layer 5 reads back as bits 5 and not as 1 << 5,
    // which is 32.
    EXPECT_EQ(mask.Value().bits, 5u);
}

TEST_F(ObjectBindingsTest, AnEffectThatStopsByItselfSaysSo) {
    const ReactiveProperty<bool> playing(true);
    ParticleSystemExtensions::BindPlayTo(object.Require<ParticleEffect>(), playing, TwoWay);
    RunFrames(4);
    EXPECT_TRUE(playing.Value());
    // Half a second outlasts the effect's duration of 0.2, so it ends without being told to and
    // the binding writes false back.
    RunFor(0.5f);
    EXPECT_FALSE(playing.Value());
}

TEST_F(ObjectBindingsTest, AMaterialShowsOnItsRendererAndItsBindingOutlivesIt) {
    SceneObject& scene =
        Build("children: [{Camera: {}}, {name: art, SpriteRenderer: {sprite: 'ui/icons#coin', size: [4, 4]}}]");
    // The chained assignment leaves the renderer and this pointer sharing one material, which
    // therefore survives the destruction of the scene below.
    const auto material = scene.Find("art")->Require<SpriteRenderer>().material = std::make_shared<Material>();
    const ReactiveProperty<Color> color(Color::White());
    MaterialExtensions::BindColorTo(material, color, OneWay);
    const Vec2 centre = Environment().screenSize / 2.f;
    EXPECT_FALSE(LooksLike(PixelAt(CaptureScene(), centre), Color::Black()));
    color.SetValue(Color::Black());
    EXPECT_TRUE(LooksLike(PixelAt(CaptureScene(), centre), Color::Black()));

    scene.DestroyNow();
    // The renderer is gone by now, yet the binding still writes, because its target is the
    // material.
    color.SetValue(Color::Clear());
    EXPECT_EQ(material->color, Color::Clear());
}

TEST_F(ObjectBindingsTest, ChildrenMirrorACollectionWithinOneFrame) {
    const ReactiveCollection<std::string> list({"a", "c"});
    std::vector<std::string> removed;
    SceneObjectExtensions::BindChildPrefabsTo(
        object, list, SceneObject::Create("template"),
        [](const std::string& name, SceneObject& made) { made.SetName(name); },
        [&](const std::string& name, SceneObject& leaving) { removed.push_back(name + leaving.Name()); });
    // The list goes from a, c to a, b, c, then b, c, then b, d. No frame runs in between, so the
    // children have to follow at once. The count of 2 also shows that the fixture's own child was
    // cleared by the binding.
    list.Insert(1, "b");
    list.RemoveAt(0);
    list.Replace(1, "d");

    ASSERT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.Child(0).Name() + object.Child(1).Name(), "bd");
    // Just the removed "a" is reported, with its object still carrying its name. Neither the
    // replaced "c" nor the child cleared at the start reaches this callback.
    EXPECT_THAT(removed, ElementsAre("aa"));
}

TEST_F(ObjectBindingsTest, AnimatorBindingsReachTheNamedParameterOrGoal) {
    using namespace AnimatorExtensions;
    const ReactiveProperty<float> pace(0.5f);
    BindFloatTo(animator, "pace", pace, Default);
    BindIkPositionWeightnTo(animator, IkGoal::LeftHand, pace, OneWay);
    // The 2 travels from the parameter back into pace and from there to the left hand's weight, so
    // Default must work both ways for a float parameter. The weight is not limited to 1.
    animator.Float(AnimatorParameter("pace").id) = 2;
    RunFrames(2);
    EXPECT_EQ(animator.Goal(IkGoal::LeftHand).positionWeight, 2);
    EXPECT_EQ(animator.Goal(IkGoal::RightHand).positionWeight, 0);
}

TEST_F(ObjectBindingsTest, TriggersFireOnEveryChangeAndThoseByIdResetTheirSource) {
    using AnimatorExtensions::BindTriggerTo;
    std::map<int, int> fired;
    animator.onTrigger.Add([&](int id) { ++fired[id]; });
    const ReactiveProperty<bool> byName, byId;
    bool polled = false;
    BindTriggerTo(animator, "jump", byName);
    BindTriggerTo(animator, 1, byId);
    BindTriggerTo(
        animator, 2, [&] { return polled; }, [&](bool value) { polled = value; });
    RunFrames(2);

    byName.SetValue(true);
    byId.SetValue(true);
    polled = true;
    RunFrames(4);

    // The value at binding fires even when false, and so does the change to true, which makes 2
    // for the trigger bound by name. The other two sources are also reset to false, and that
    // change fires a third time.
    EXPECT_EQ(fired, (std::map<int, int>{{AnimatorParameter("jump").id, 2}, {1, 3}, {2, 3}}));
    EXPECT_TRUE(byName.Value());
    EXPECT_FALSE(byId.Value() || polled);

    // A source that holds true when bound sets the trigger once, and is reset.
    const ReactiveProperty<bool> armed(true);
    BindTriggerTo(animator, 3, armed);
    EXPECT_EQ(fired[3], 1);
    EXPECT_FALSE(armed.Value());
}

TEST_F(ObjectBindingsTest, ATwoWayBindingSettlesOnARotationOrANumberThatReadsBackDifferently) {
    // A transform reads a half turn and more back as another form of the same rotation.
    for (const float degrees : {90.f, 180.f, 200.f, 300.f}) {
        SceneObject& turned = Build("{}");
        const ReactiveProperty<Quaternion> rotation(FromEuler({0, 0, degrees}));
        int writes = 0;
        const ScopedSubscription counted = rotation.Subscribe([&](const Quaternion&) { ++writes; });
        const ScopedSubscription binding = TransformExtensions::BindRotationTo(turned, rotation, TwoWay);
        RunFrames(5);
        // The first five frames may still write the rotation back in its other form. Counting
        // restarts here, so a pair that keeps correcting each other shows up as writes.
        writes = 0;
        RunFrames(5);
        EXPECT_EQ(writes, 0) << degrees;
        // A quaternion and its negative describe the same rotation and have a dot product of -1,
        // hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(rotation.Value(), FromEuler({0, 0, degrees}))), 1, 1e-6) << degrees;
    }

    // NaN is unequal to itself, so a plain comparison would see a new value in each of the five
    // frames. A single write back is accepted.
    float source = std::nanf("");
    int sourceWrites = 0;
    GenericBindings::Bind<float>([] { return std::nanf(""); }, [](float) {}, [&] { return source; },
                                 [&](float value) {
                                     source = value;
                                     ++sourceWrites;
                                 },
                                 TwoWay);
    RunFrames(5);
    EXPECT_EQ(sourceWrites, 1);
}

}  // namespace
}  // namespace vantry::Fluxtide::Bindings
