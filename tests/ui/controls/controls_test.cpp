#include "engine/core/screen.h"
#include "engine/scene/instantiate.h"
#include "support/fingers.h"
#include "ui/components.h"
#include "ui/controls/uni_button.h"
#include "ui/controls/uni_tap.h"

namespace vantry::Kestrune::Panelkit {
namespace {

constexpr Vec2 kOn{540, 960};
constexpr Vec2 kOff{10, 10};

class ControlsTest : public FingerTest {
protected:
    ControlsTest() {
        RegisterUiComponents(Service<ComponentRegistry>());
        Screen::Resize({1080, 1920});
        canvas = Build("Canvas: {}");
    }

    /// Replaces the button with one that rests at twice its size.
    void ShowButton(const std::string& settings) {
        if (button) button->Object().DestroyNow();
        const std::string yaml = "{scale: [2, 2], UiRect: {size: 100}, Image: {}, UniButton: {" + settings + "}}";
        button = Build(yaml, canvas.Get()).Require<UniButton>();
        button->onClick.Add([this] { ++clicks; });
        RunFrames(1);
    }

    float Scale() const { return button->Object().LocalScale().x; }

    /// The scale farthest from rest in the next half second, and the one at its end.
    Vec2 Watch() {
        float farthest = Scale();
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1, 0.005f);
            if (std::abs(Scale() - 2) > std::abs(farthest - 2)) farthest = Scale();
        }
        return {farthest, Scale()};
    }

    Ref<SceneObject> canvas;
    Ref<UniButton> button;
    int clicks = 0;
};

TEST_F(ControlsTest, EachMotionMovesAtItsOwnMomentEvenWhileTheGameIsStopped) {
    const struct {
        std::string type;
        Vec2 whileHeld;
        float afterRelease;
    } cases[] = {
        {"Immediate", {1.9f, 1.9f}, 2}, {"NormalEase", {1.84f, 1.84f}, 1.84f}, {"NormalCurve", {1.84f, 1.84f}, 2},
        {"UniformEase", {2.3f, 2}, 2},  {"UniformCurve", {2.3f, 2}, 2},        {"LateEase", {2, 2}, 2.3f},
        {"LateCurve", {2, 2}, 2.3f},
    };
    Time::SetScale(0);
    for (const auto& [type, whileHeld, afterRelease] : cases) {
        SCOPED_TRACE(type);
        ShowButton("isMotion: true, motionType: " + type);
        Press(kOn);
        EXPECT_LT(glm::distance(Watch(), whileHeld), 0.01f);
        Lift(kOn);
        EXPECT_NEAR(Watch().x, afterRelease, 0.06f);
        EXPECT_FLOAT_EQ(Scale(), 2);
    }
    EXPECT_EQ(clicks, std::ssize(cases));
}

TEST_F(ControlsTest, SlidingOffReleasesTheButtonAndDropsTheClickEvenIfTheFingerReturns) {
    ShowButton("isMotion: true");
    Press(kOn);
    Move(kOff);
    EXPECT_EQ(Scale(), 2);
    Move(kOn);
    Lift(kOn);
    EXPECT_EQ(clicks, 0);
    Tap(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ALockedButtonPlaysItsOwnMotionAndNeverClicks) {
    ShowButton("isMotion: true, interactable: false, allowMotionDisable: true, motionTypeDisable: UniformEase");
    Press(kOn);
    EXPECT_NEAR(Watch().x, 2.3f, 0.01f);
    Lift(kOn);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, StoredSettingsAreClonedButHoldOnlyForTheirOwnClass) {
    const std::string stored = "isMotion: true, _motion: {class: MotionEase, percentScaleDown: 0.5}, motionType: ";
    ShowButton(stored + "NormalEase");
    UniButton& clone = Instantiate(*button, {.parent = canvas.Get()});
    RunFrames(1);
    EXPECT_EQ(clone.Motion()->PercentScaleDown(), Vec3(0.5f));
    EXPECT_NE(clone.Motion(), button->Motion());

    ShowButton(stored + "LateCurve");
    EXPECT_EQ(button->Motion()->PercentScaleDown(), Vec3(1.15f, 1.15f, 1));
    EXPECT_THROW(ShowButton("_motion: {class: Wobble}"), AssetError);

    // A stored kind or pivot without a name loads; the kind chooses no motion, so none plays.
    ShowButton("isMotion: true, motionType: 2, pivot: 0");
    EXPECT_EQ(button->Motion(), nullptr);
    EXPECT_EQ(static_cast<int>(button->Pivot()), 0);
    Press(kOn);
    EXPECT_EQ(Watch(), Vec2(2, 2));
    Lift(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonHiddenOrDestroyedInMidMotionLeavesNothingBehind) {
    ShowButton("isMotion: true, motionType: NormalEase");
    Press(kOn);
    RunFor(0.2f);
    button->Object().SetActive(false);
    Lift(kOn);
    EXPECT_FLOAT_EQ(Watch().y, 2);

    ShowButton("isMotion: true, motionType: LateEase");
    button->onClick.Add([&] { button->Object().DestroyNow(); });
    Tap(kOn);
    RunFor(0.5f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ATabDressesForItsValueWhileEnabled) {
    SceneObject& object = Build(R"(
UiRect: {size: 100}
LayoutElement: {flexibleWidth: 1}
UniTap: {activeObjects: [lit], deactiveObjects: [dull], isAffectToSelf: false, affectObject: face, isMotion: true,
         isSwitchSprite: true, activeSprite: "ui/kit#tab_on", deactiveSprite: "ui/kit#tab_off",
         isExpan: true, isExpanLayout: true, layoutElement: ., valueExpand: 3, selectedScale: 1.5}
children: [{name: face, Image: {}}, {name: lit, active: false}, {name: dull}])",
                                canvas.Get());
    UniTap& tab = object.Require<UniTap>();
    const SceneObject& face = *object.Find("face");
    const auto look = [&] {
        return std::tuple(object.Find("lit")->ActiveSelf(), object.Find("dull")->ActiveSelf(),
                          face.Require<Image>().sprite.Name(), face.LocalScale().x, tab.LayoutElement()->flexibleWidth);
    };
    Tap(object);
    EXPECT_EQ(look(), std::tuple(true, false, "ui/kit#tab_on", 1.5f, 3));
    EXPECT_EQ(tab.LayoutElement()->flexibleHeight, -1);
    Swipe(kOn, kOff);
    EXPECT_EQ(look(), std::tuple(true, false, "ui/kit#tab_on", 1.5f, 3));
    Tap(object);
    EXPECT_EQ(look(), std::tuple(false, true, "ui/kit#tab_off", 1, -1));

    tab.SetEnabled(false);
    tab.SetIsOn(true);
    tab.SetEnabled(true);
    EXPECT_EQ(look(), std::tuple(false, true, "ui/kit#tab_off", 1, -1));
}

}  // namespace
}  // namespace vantry::Kestrune::Panelkit
