/*
 * Plays fingers, wheel and keys against widgets on a 1080 by 1920 canvas and checks which control
 * reacts. Show builds the tree and has buttons log their names when clicked, while LiveNames asks
 * the interface which controls can be used at present. The two views complement each other: clicks
 * tell what happened, live names what could happen. The scroll and text field fixtures build their
 * own tree on top of this and drive it through the same input.
 */
#include "engine/core/screen.h"
#include "engine/input/clipboard.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/scroll_view.h"
#include "support/fingers.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCentre{540, 960};

class Shop final : public Component {
public:
    std::vector<int> bought;

    void Describe(Fields& fields) override {
        // Makes the method reachable by name from a button's onClick text; the button's argument
        // arrives as the item.
        fields.Handler("Buy", [this](int item) { bought.push_back(item); });
    }
};

class WidgetPointerTest : public FingerTest {
protected:
    WidgetPointerTest() { Screen::Resize({1080, 1920}); }

    /// Builds a canvas whose buttons write their names into `clicks`.
    void Show(const std::string& children) {
        canvas = Build("Canvas: {}\nchildren:\n" + children);
        // Inactive buttons are included so that those in a popup opened later are logged too.
        for (Button* button : canvas->GetComponentsInChildren<Button>(Inactive::Include)) {
            button->onClick.Add([this, name = button->Object().Name()] { clicks.push_back(name); });
        }
        RunFrames(1);
    }

    template <class T>
    T& Get(const std::string& name) const {
        return canvas->Find(name)->Require<T>();
    }

    static std::vector<std::string> LiveNames() {
        std::vector<std::string> names;
        for (const LiveControl& live : Service<Interface>().LiveControls())
            names.push_back(live.control->Object().Name());
        return names;
    }

    Ref<SceneObject> canvas;
    std::vector<std::string> clicks;
};

TEST_F(WidgetPointerTest, ADimShieldsWhatIsSortedBelowItButAPictureDoesNot) {
    Show(R"(
  - name: popup
    active: false
    Canvas: {sortingOrder: 10}
    CanvasGroup: {}
    children:
      - {Image: {raycastTarget: true}}
      - {name: ok, position: [0, 500], UiRect: {size: 100}, Button: {}}
  - {name: play, UiRect: {size: 100}, Button: {}}
  - {name: glow, Image: {}})");
    // The glow picture lies here as well, but without raycastTarget it takes no pointer, so the
    // tap below reaches play.
    EXPECT_FALSE(Service<Input>().IsOverInterface({10, 10}));
    Tap(kCentre);

    canvas->Find("popup")->SetActive(true);
    EXPECT_TRUE(Service<Input>().IsOverInterface({10, 10}));
    // The dim now covers the centre and swallows this tap, so the log still holds one play at the
    // end.
    Tap(kCentre);
    EXPECT_THAT(LiveNames(), ElementsAre("ok"));

    // A group that is not interactable disables its button yet keeps blocking what lies beneath,
    // so nothing is live. Turning off blocksRaycasts is what brings play back.
    Get<CanvasGroup>("popup").interactable = false;
    Tap(kCentre + Vec2(0, 500));
    EXPECT_THAT(LiveNames(), IsEmpty());

    Get<CanvasGroup>("popup").blocksRaycasts = false;
    EXPECT_THAT(LiveNames(), ElementsAre("play"));
    EXPECT_THAT(clicks, ElementsAre("play"));
}

TEST_F(WidgetPointerTest, CanvasesWithCamerasTakeThePointerByDepth) {
    SceneObject& scene = Build(R"(
children:
  - {name: far, Camera: {depth: 0}}
  - {name: near, Camera: {depth: 3}}
  - {name: room, Canvas: {worldCamera: near}, Button: {}}
  - {name: menu, Canvas: {worldCamera: far, sortingOrder: 50}, Button: {}})");
    // Camera depth is compared before sorting order: depth 3 beats depth 0 although the menu sorts
    // at 50. Once the near camera is inactive, its canvas no longer takes the pointer.
    EXPECT_EQ(Service<Interface>().TapReceiverAt(kCentre), scene.Find("room"));
    scene.Find("near")->SetActive(false);
    EXPECT_EQ(Service<Interface>().TapReceiverAt(kCentre), scene.Find("menu"));
}

TEST_F(WidgetPointerTest, OnlyAPressLiftedOnItsOwnLiveButtonClicks) {
    Show(R"(
  - {name: a, UiRect: {size: 100}, Button: {}}
  - {name: b, position: [200, 0], UiRect: {size: 100}, Button: {}})");
    // Starts on a and lifts on b, so neither is clicked.
    Swipe(kCentre, kCentre + Vec2(200, 0));

    Press(kCentre);
    Service<Input>().PostCancel();
    RunFrames(1);
    EXPECT_FALSE(Get<Button>("a").IsPressed());

    Press(kCentre + Vec2(200, 0));
    // The button goes away while it is held. The lift must cope with the missing target and must
    // not click.
    canvas->Find("b")->DestroyNow();
    Lift(kCentre + Vec2(200, 0));
    EXPECT_THAT(clicks, IsEmpty());

    // Two fingers on the same button give one click between them, not two.
    Press(kCentre, 1);
    Press(kCentre, 2);
    Lift(kCentre, 2);
    Lift(kCentre, 1);
    EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(WidgetPointerTest, AHandlerBoundByNameOutlastsTheListenersAndAMissingOneIsReported) {
    Show(R"(
  - {name: buy, UiRect: {size: 100}, Button: {onClick: Buy, argument: 7}}
  - {name: typo, position: [200, 0], UiRect: {size: 100}, Button: {onClick: Bye}})");
    // The component is added after the buttons exist, so the name is looked up later than the
    // build. It sits on the canvas, above the button, and the search reaches it there.
    const Shop& shop = canvas->AddComponent<Shop>();
    // Removes the listener added by Show; the handler bound by name is kept apart and still runs.
    Get<Button>("buy").onClick.Clear();
    Tap(*canvas->Find("buy"));
    EXPECT_THAT(shop.bought, ElementsAre(7));

    const LogCapture log;
    Tap(*canvas->Find("typo"));
    EXPECT_EQ(TakeEscapedExceptions(), 1);
    EXPECT_TRUE(log.Contains("Bye"));
}

class ScrollViewTest : public WidgetPointerTest {
protected:
    ScrollViewTest() {
        // The window is 400 high and the content 1400, which leaves 1000 to scroll. The first
        // button's centre lies 200 below the content's top and the last one's 200 above its
        // bottom, so at either end of the travel the matching button sits exactly at the centre of
        // the screen.
        Show(R"(
  - name: list
    UiRect: {size: 400}
    ClipMask: {}
    ScrollView: {content: content}
    children:
      - name: content
        UiRect: {anchor: fill-top, pivot: [0.5, 1], size: [0, 1400]}
        children:
          - {name: first, position: [0, -200], UiRect: {anchor: top, size: 300}, Button: {}}
          - {name: last, position: [0, 200], UiRect: {anchor: bottom, size: 300}, Button: {}})");
    }

    // Grows as the content moves up: 0 shows the top and 1000 the bottom.
    float Scrolled() const { return Get<UiRect>("content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonAndAFlickGlidesToTheEnd) {
    EXPECT_THAT(LiveNames(), ElementsAre("first"));
    Swipe(kCentre, kCentre + Vec2(0, 8));
    EXPECT_EQ(clicks.size(), 1u) << "a shaky tap is still a tap";

    // The drag covers 300 and the glide must supply the other 700. The sideways 50 has no effect,
    // and the button under the finger loses its press, so the click count stays at one.
    Swipe(kCentre, kCentre + Vec2(50, 300), 4);
    RunFor(3);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Get<UiRect>("content").AnchoredPosition(), Vec2(0, 1000));
    EXPECT_THAT(LiveNames(), ElementsAre("last"));
}

TEST_F(ScrollViewTest, AFingerThatRestsBeforeLiftingLeavesTheContentWhereItIs) {
    Press(kCentre);
    Move(kCentre + Vec2(0, 150));
    // The pause lets the finger's speed die away, so lifting starts no glide and the content stays
    // at the dragged 150.
    RunFor(0.4f);
    Lift(kCentre + Vec2(0, 150));
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 150, 1);
}

TEST_F(ScrollViewTest, ResistsAPullPastItsEndAndSpringsBackWhileTheGameIsStopped) {
    // With game time stopped, the spring can finish only if it runs on unscaled time.
    Time::SetScale(0);
    Press(kCentre);
    Move(kCentre - Vec2(0, 600));
    // A pull of 600 past the top moves the content by less than 200, though it must still give
    // visibly.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-200)));
    Lift(kCentre - Vec2(0, 600));
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds) {
    Deliver(WheelInput{kCentre, {0, 3}});
    EXPECT_EQ(Scrolled(), 0);
    Deliver(WheelInput{kCentre, {0, -50}});
    EXPECT_EQ(Scrolled(), 1000);
    // The normalized position runs the other way: 0 is the bottom end.
    EXPECT_EQ(Get<ScrollView>("list").NormalizedPosition().y, 0);
}

class InputFieldTest : public WidgetPointerTest {
protected:
    InputFieldTest() {
        Show("  - {name: field, prefab: prefabs/ui/input_field, InputField: {characterLimit: 4}}");
        field = Get<InputField>("field");
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    // The field has no keyboard yet, so this text is lost.
    Deliver(TextInput{"no"});
    Tap(kCentre);
    // The line break is dropped and the limit of four counts characters, not bytes, so the c no
    // longer fits.
    Deliver(TextInput{"aé\n漢bc"});
    EXPECT_EQ(field->Text(), "aé漢b");
    // Left puts the caret before b and Backspace removes 漢. After Home, Backspace has nothing to
    // remove and Delete takes the a, leaving éb with the caret in front. The paste then has room
    // for two characters, giving xyéb.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) Deliver(KeyInput{key});
    Clipboard::SetText("xyz");
    Deliver(KeyInput{Key::Paste});
    EXPECT_EQ(field->Text(), "xyéb");

    // Tapping outside gives up the keyboard, so the Backspace that follows changes nothing.
    Tap(Vec2(10));
    Deliver(KeyInput{Key::Backspace});
    EXPECT_EQ(Get<Label>("label").text, "xyéb");
    EXPECT_FALSE(Get<Label>("placeholder").Enabled());
}

TEST_F(InputFieldTest, FiltersWhatIsTypedAndHidesAPassword) {
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    // Returning a zero character rejects the typed one; another value replaces it.
    field->onValidateInput = [](const std::string&, int, char32_t c) { return c == U'a' ? U'A' : U'\0'; };
    field->password = true;
    field->Object().SetActive(false);
    // Activated while hidden, the field must still have the keyboard once shown, as no tap
    // follows.
    field->Activate();
    field->Object().SetActive(true);
    Deliver(TextInput{"a1a"});
    Deliver(TextInput{"2"});
    // One delivery makes one change however many characters it holds, and the rejected 2 makes
    // none.
    EXPECT_THAT(changes, ElementsAre("AA"));
    EXPECT_EQ(Get<Label>("label").text, "••");
}

}  // namespace
}  // namespace vantry
