/*
 * Ties pairs of values together and checks which side wins at first, which way later changes
 * travel, and how converters and filters alter them on the way. In a binding the first argument is
 * the target and the second the source. Properties push their changes at once, while plain getters
 * are polled and need frames to run. Dropping the returned subscription does not end a binding;
 * Dispose does.
 */
#include "foundation/bindings/generic_bindings.h"

#include "support/engine_test.h"
#include "support/record.h"

namespace vantry::Fluxtide::Bindings {
namespace {

using namespace std::chrono_literals;
using namespace Converters;
using GenericBindings::Bind;
using testing::ElementsAre;
using BindingCoreTest = EngineTest;

/// Appends one letter on the way in and another on the way out.
struct Mark final : Filters::IFilter<std::string> {
    Mark(char in, char out) : in_(in), out_(out) {}
    Observable<std::string> InputFilter(const Observable<std::string>& stream) const override {
        // The letter is copied into the stream, which therefore does not depend on the filter
        // staying alive.
        return stream.Map([letter = in_](const std::string& text) { return text + letter; });
    }
    Observable<std::string> OutputFilter(const Observable<std::string>& stream) const override {
        return stream.Map([letter = out_](const std::string& text) { return text + letter; });
    }
    char in_, out_;
};

TEST_F(BindingCoreTest, TwoPropertiesSettleOnTheSourceAndFollowEachOtherUntilDisposed) {
    const ReactiveProperty<int> a(1), b(2), follower(0);
    const Subscription binding = Bind(a, b, BindingTypes::Default);
    Bind(follower, b.AsReadOnly());
    // Both sides held a value, and the source's 2 replaced the target's 1.
    EXPECT_EQ(a.Value(), 2);

    a.SetValue(3);
    EXPECT_EQ(follower.Value(), 3);
    // Bound to a read-only view, the follower has no way back, so its 9 stays local.
    follower.SetValue(9);
    binding.Dispose();
    a.SetValue(4);
    EXPECT_EQ(b.Value(), 3);
    b.SetValue(5);
    EXPECT_EQ(a.Value(), 4);
}

TEST_F(BindingCoreTest, PolledSidesWaitForAFrameAndTheForwardDirectionGoesFirst) {
    std::string a = "old";
    int b = 2;
    const auto bind = [&](Setter<int> setB, BindingTypes type) {
        return Bind<std::string, int>([&] { return a; }, [&](const std::string& text) { a = text; }, [&] { return b; },
                                      setB, std::make_shared<TextToIntConverter>(), type);
    };
    // The default type also writes to the source, so a missing setter is refused when binding. One
    // way does without it.
    EXPECT_THROW(bind({}, BindingTypes::Default), Exceptions::SetterNotProvidedException);
    bind({}, BindingTypes::OneWay).Dispose();

    bind([&](int value) { b = value; }, BindingTypes::TwoWay);
    EXPECT_EQ(a, "old");
    // The forward direction runs first and turns old into 2. The other way round, old would be
    // read as 0 and overwrite the source.
    RunFrames(2);
    EXPECT_EQ(a, "2");
    a = " +7 ";
    RunFrames(2);
    EXPECT_EQ(b, 7);
    // The 7 travels back through the converter, which drops the spaces and the plus sign.
    EXPECT_EQ(a, "7");
}

TEST_F(BindingCoreTest, AConverterRewritesTheSourceInItsOwnForm) {
    const ReactiveProperty<float> number;
    const ReactiveProperty<std::string> text("1.50");
    Bind(number, text, std::make_shared<TextToFloatConverter>(), BindingTypes::TwoWay);
    EXPECT_EQ(number.Value(), 1.5f);
    // The value returns to the source as the converter writes it, so 1.50 loses its trailing zero.
    EXPECT_EQ(text.Value(), "1.5");
}

TEST_F(BindingCoreTest, FiltersApplyInListOrderOnTheirOwnSide) {
    const FilterList<std::string> filters = {std::make_shared<Mark>('a', 'A'), std::make_shared<Mark>('b', 'B')};
    std::string shown;
    Bind([&](const std::string& text) { shown = text; }, ReactiveProperty<std::string>("x"), filters);
    EXPECT_EQ(shown, "xab");

    const auto source = Streams::Just<std::string>("x");
    // Output filters also run in list order, not reversed: A comes before B.
    EXPECT_EQ(Record(Extensions::ApplyOutputFilters(source, filters)).OnNextLastValue(), "xAB");
    EXPECT_TRUE(Extensions::ApplyInputFilters(source, {}).IsSameAs(source));
}

TEST_F(BindingCoreTest, SamplingPassesTheLatestValueOfAPeriodThatCanChange) {
    const Subject<int> source;
    const Filters::DynamicSampleFilter<int> dynamic(1s);
    const auto fixed = Record(Filters::SampleFilter<int>(100ms).InputFilter(source));
    const auto changing = Record(dynamic.OutputFilter(source));

    for (const int value : {1, 2, 3}) source.OnNext(value);
    RunFor(0.5f);
    // Several periods pass in half a second, yet the 3 comes once: a sample without a new value is
    // silent.
    EXPECT_THAT(fixed.OnNextValues(), ElementsAre(3));

    // The new period counts from this change, not from the first value, so 100ms means six more
    // frames. Disposing the filter does not stop a stream it has already made.
    dynamic.SampleRate.SetValue(100ms);
    dynamic.Dispose();
    RunFrames(5);
    EXPECT_EQ(changing.OnNextCount(), 0);
    RunFrames(1);
    EXPECT_THAT(changing.OnNextValues(), ElementsAre(3));
}

TEST(ConvertersTest, TextsReadBackAndBadOnesGiveZero) {
    const TextToTimeSpanConverter spans;
    // Whole days come first: 26 hours are 1 day and 2 hours. A fraction is written with seven
    // digits, and the sign applies to the whole span.
    const std::pair<TimeSpan, std::string> cases[] = {
        {26h + 3min + 4s, "1.02:03:04"}, {90s, "00:01:30"}, {-49h - 50ms, "-2.01:00:00.0500000"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(spans.From(span), text);
        EXPECT_EQ(spans.From(text), span);
    }

    const DateTime date = std::chrono::local_days(2022y / 3 / 4) + 15h + 6min + 7s + 80ms;
    const TextToDateConverter dates("ddd d MMMM yy 'at' h:mm:ss.ff tt");
    EXPECT_EQ(dates.From(date), "Fri 4 March 22 at 3:06:07.08 PM");
    // This text carries whole seconds, so reading it back loses the 80ms.
    EXPECT_EQ(dates.From(TextToDateConverter("").From(date)), date - 80ms);

    // Among these are a doubled sign, a number too large for an int and an hour beyond 23. Reading
    // them gives the fallback value and does not throw.
    for (const std::string bad : {"", " ", "abc", "+-1", "99999999999", "25:00:00"}) {
        EXPECT_EQ(TextToIntConverter().From(bad), 0) << bad;
        EXPECT_EQ(spans.From(bad), TimeSpan()) << bad;
        EXPECT_EQ(dates.From(bad), TextToDateConverter::kEarliest) << bad;
    }
}

}  // namespace
}  // namespace vantry::Fluxtide::Bindings
