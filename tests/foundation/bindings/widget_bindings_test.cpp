/*
 * Drives real widgets on a canvas through their bindings, with posted taps, drags and typed text,
 * and compares widget state with the bound source. The constructor builds the widgets and runs a
 * frame before the test body starts. Reactive sources show up in the widget as soon as they are
 * bound or set, whereas function sources and plain collections are noticed when frames run. Input
 * is queued first and takes effect in the frames that follow it.
 */
#include "foundation/bindings/widget_bindings.h"

#include "engine/widgets/interface.h"
#include "foundation/bindings/dropdown_bindings.h"
#include "support/engine_test.h"

namespace vantry::Fluxtide::Bindings {
namespace {

using namespace std::chrono_literals;
using enum BindingTypes;
using testing::ElementsAre;

class WidgetBindingsTest : public EngineTest {
protected:
    WidgetBindingsTest() { RunFrames(1); }

    template <class T>
    T& Find(const char* name) {
        // The search also reaches nested objects such as "typed". Its result is used without a
        // check, so the name must exist on the canvas.
        return canvas.Find(name)->Require<T>();
    }

    /// The screen position at a fraction of a widget's width.
    static Vec2 Along(const Component& widget, float fraction = 0.5f) {
        // On a widget 400 wide, a fraction of 0.25 is 100 to the right of its left edge, at mid
        // height.
        const Rect rect = WorldRectOf(widget.Object());
        return {rect.min.x + rect.Width() * fraction, rect.Center().y};
    }

    void Tap(Vec2 position) {
        // The tap is only posted here; the widgets react to it during the frames that follow.
        Service<Input>().PostTap(position);
        RunFrames(4);
    }

    std::vector<std::string> OptionTexts() const {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.options) texts.push_back(option->text);
        return texts;
    }

    // The upper five widgets are 100 high and placed 150 apart, so a tap on one cannot hit its
    // neighbour. The object named label carries both a Label and an Image. The row template is
    // inactive and sits one height below the dropdown, which fixes where the opened rows appear.
    SceneObject& canvas = Build(R"(
Canvas: {}
children:
  - {name: label, position: [0, 800], UiRect: {size: [400, 100]}, Label: {text: old}, Image: {}}
  - {name: toggle, position: [0, 650], UiRect: {size: [100, 100]}, Toggle: {}}
  - name: slider
    position: [0, 500]
    UiRect: {size: [400, 100]}
    Slider: {maxValue: 10, handle: knob}
    children: [{name: knob, UiRect: {size: [40, 0]}}]
  - name: bar
    position: [0, 350]
    UiRect: {size: [400, 100]}
    ScrollBar: {handle: thumb}
    children: [{name: thumb, UiRect: {}}]
  - name: field
    position: [0, 200]
    UiRect: {size: [400, 100]}
    InputField: {textLabel: typed}
    children: [{name: typed, Label: {}}]
  - name: dropdown
    UiRect: {size: [400, 100]}
    Dropdown: {options: [stale], captionLabel: caption, rowTemplate: row}
    children:
      - {name: caption, Label: {}}
      - {name: row, active: false, position: [0, -100], UiRect: {size: [400, 100]}, Button: {}, Label: {}}
)");
    // These lookups use the canvas, so they must be declared after it.
    Label& label = Find<Label>("label");
    Dropdown& dropdown = Find<Dropdown>("dropdown");
};

TEST_F(WidgetBindingsTest, ALabelShowsEveryKindOfSource) {
    using TextExtensions::BindTextTo;
    // Disposes the binding before reading the text. The value must therefore have been written
    // during binding and must stay afterwards, and no earlier binding competes with the next one.
    const auto shown = [&](Subscription binding) { return binding.Dispose(), label.text; };
    EXPECT_EQ(shown(BindTextTo(label, ReactiveProperty<std::string>("hi"))), "hi");
    EXPECT_EQ(shown(BindTextTo(label, ReactiveProperty<int>(42))), "42");
    EXPECT_EQ(shown(BindTextTo(label, ReactiveProperty<double>(0.1))), "0.1");
    EXPECT_EQ(shown(BindTextTo(label, ReactiveProperty<TimeSpan>(90s))), "00:01:30");
    EXPECT_EQ(shown(BindTextTo(label, ReactiveProperty<DateTime>(), "yyyy")), "1970");

    BindTextTo(
        label, [] { return 7; }, std::make_shared<Converters::TextToIntConverter>());
    TextExtensions::BindFontSizeTo(label, [] { return 20; });
    ImageExtensions::BindFillAmountTo(Find<Image>("label"), ReactiveProperty<double>(0.1));
    // The function source is read when a frame runs, so the label still shows the text of the last
    // disposed binding.
    EXPECT_EQ(label.text, "1970");
    RunFrames(2);
    EXPECT_EQ(label.text, "7");
    EXPECT_EQ(label.style.size, 20);
    EXPECT_EQ(Find<Image>("label").fillAmount, 0.1f);
}

TEST_F(WidgetBindingsTest, ABindingEndsWithItsWidget) {
    const ReactiveProperty<Color> color(Color::Black());
    const Ref<Label> kept = label;
    const Subscription binding = TextExtensions::BindColorTo(label, color, Default);
    const Subscription nested = InputFieldExtensions::BindColorTo(Find<InputField>("field"), color, OneWay);
    // Colour bound to an input field lands on its text label, so destroying that label alone is
    // enough to end the binding, although the field lives on.
    EXPECT_EQ(Find<Label>("typed").color, Color::Black());

    label.Object().DestroyNow();
    canvas.Find("typed")->DestroyNow();
    color.SetValue(Color::Clear());
    RunFrames(3);

    EXPECT_TRUE(binding.IsDisposed());
    EXPECT_TRUE(nested.IsDisposed());
    // Binding to a label that is already destroyed yields a subscription that has ended from the
    // start.
    EXPECT_TRUE(TextExtensions::BindColorTo(kept, color.AsReadOnly()).IsDisposed());
}

TEST_F(WidgetBindingsTest, ATapOnAToggleIsWrittenBackOnlyWhenBoundBothWays) {
    Toggle& toggle = Find<Toggle>("toggle");
    const ReactiveProperty<bool> oneWay(true), twoWay(true);
    ToggleExtensions::BindToggleTo(toggle, oneWay, OneWay);
    ToggleExtensions::BindToggleTo(toggle, twoWay, Default);
    EXPECT_TRUE(toggle.IsOn());
    // Both sources turned the toggle on, so this tap turns it off.
    Tap(Along(toggle));
    EXPECT_TRUE(oneWay.Value());
    EXPECT_FALSE(twoWay.Value());
}

TEST_F(WidgetBindingsTest, ASliderFollowsItsSourceAndADrag) {
    Slider& slider = Find<Slider>("slider");
    const ReactiveProperty<float> fraction(0.25f), most(10);
    SliderExtensions::BindNormalizedValueTo(slider, fraction, TwoWay);
    SliderExtensions::BindMaxValueTo(slider, most, OneWay);
    // A fraction of 0.25 with a maximum of 10 gives 2.5.
    EXPECT_EQ(slider.Value(), 2.5f);

    Service<Input>().Post(PointerInput{PointerAction::Down, Along(slider, 0.25f)});
    // The press gets a frame of its own, so the slider is already held when the move arrives.
    RunFrames(1);
    Service<Input>().Post(PointerInput{PointerAction::Move, Along(slider, 0.75f)});
    RunFrames(3);
    EXPECT_FLOAT_EQ(fraction.Value(), 0.75f);
    EXPECT_NEAR(canvas.Find("knob")->Position().x, Along(slider, 0.75f).x, 0.01f);

    most.SetValue(5);
    // The drag left the value at 7.5, and lowering the maximum to 5 pulls it down at once.
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(WidgetBindingsTest, AScrollBarKeepsToItsSteps) {
    ScrollBar& bar = Find<ScrollBar>("bar");
    float value = 0;
    ScrollBarExtensions::BindStepsTo(bar, ReactiveProperty<int>(3), OneWay);
    ScrollBarExtensions::BindSizeTo(bar, ReactiveProperty<float>(0.5f), OneWay);
    ScrollBarExtensions::BindValueTo(
        bar, [&] { return value; }, [&](float next) { value = next; }, TwoWay);
    RunFrames(2);
    Tap(Along(bar, 0.45f));
    // Three steps allow 0, 0.5 and 1, so a tap at 0.45 settles on 0.5.
    EXPECT_EQ(value, 0.5f);
    // The thumb covers half the bar, which leaves the other half to travel. At value 0.5 it has
    // gone half of that, so its left edge is at 0.25.
    EXPECT_NEAR(WorldRectOf(*canvas.Find("thumb")).min.x, Along(bar, 0.25f).x, 0.01f);
}

TEST_F(WidgetBindingsTest, TypingWritesANumberBackAndNonsenseBecomesZero) {
    InputField& field = Find<InputField>("field");
    const ReactiveProperty<int> number(42);
    InputFieldExtensions::BindTextTo(field, number, TwoWay);
    Tap(Along(field));
    // The tap focused the field, so "7" is appended to "42" and gives 427. Then "427x" is no
    // number: the source becomes 0, and that 0 replaces the typed text in the field.
    for (const auto& [typed, expected] : {std::pair{"7", 427}, {"x", 0}}) {
        Service<Input>().Post(TextInput{typed});
        RunFrames(2);
        EXPECT_EQ(number.Value(), expected);
        EXPECT_EQ(field.Text(), std::to_string(expected));
    }
}

TEST_F(WidgetBindingsTest, ADropdownMirrorsACollectionAndATappedRowReachesTheSource) {
    const ReactiveCollection<std::string> names({"a", "c", "gone"});
    DropdownExtensions::BindOptionsTo(dropdown, names);
    const auto record = dropdown.options[0];
    names.Insert(1, "b");
    names.Replace(0, "z");
    names.RemoveAt(3);
    EXPECT_THAT(OptionTexts(), ElementsAre("z", "b", "c"));
    // Replacing "a" by "z" changes the text of the existing option; the option object stays the
    // same.
    EXPECT_EQ(dropdown.options[0], record);

    const ReactiveProperty<std::string> choice("b");
    DropdownExtensions::BindValueTo(dropdown, choice, TwoWay);
    EXPECT_EQ(dropdown.Value(), 1);
    Tap(Along(dropdown));
    // Rows are 100 high and start one height below the dropdown, so three heights down is the
    // third row, "c".
    Tap(Along(dropdown) - Vec2(0, 3 * WorldRectOf(dropdown.Object()).Height()));
    EXPECT_EQ(choice.Value(), "c");
    EXPECT_EQ(Find<Label>("caption").text, "c");
    EXPECT_FALSE(dropdown.IsOpen());

    choice.SetValue("unknown");
    // A text without a matching option selects index 0, but that fallback is not written back: the
    // source still holds "unknown" after the frames below.
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.options.clear();
    RunFrames(2);
    EXPECT_EQ(choice.Value(), "unknown");
    // The collection still has three names, so index 0 is valid there. The error comes from
    // mirroring the removal into the options, which were emptied by hand.
    EXPECT_THROW(names.RemoveAt(0), ArgumentOutOfRangeError);
}

TEST_F(WidgetBindingsTest, APlainCollectionRebuildsTheOptionsOnlyWhenItsSizeChanges) {
    // Parentheses make this one element of value 5, not the two elements 1 and 5.
    const auto numbers = std::make_shared<std::vector<int>>(1, 5);
    DropdownExtensions::BindOptionsTo(dropdown, numbers, [](int number) { return std::to_string(number); });
    RunFrames(2);
    // One number against one existing option means equal sizes, so "stale" is kept.
    EXPECT_THAT(OptionTexts(), ElementsAre("stale"));
    numbers->push_back(6);
    RunFrames(1);
    // The size stays 2, so this change goes unnoticed and the first option still reads "5".
    numbers->front() = 9;
    RunFrames(1);
    EXPECT_THAT(OptionTexts(), ElementsAre("5", "6"));
}

}  // namespace
}  // namespace vantry::Fluxtide::Bindings
