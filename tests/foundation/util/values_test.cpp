/*
 * Checks helpers for numbers, number texts, collections, enums and colours. They work on plain
 * values, so no engine is started. Most cases sit at an edge: zero counts, halves, empty lists,
 * wrapped ends and ranges the wrong way round. Where a helper refuses its input, the exception
 * type is checked, and in places its message too.
 */
#include <gmock/gmock.h>

#include <climits>

#include "foundation/util/collections.h"
#include "foundation/util/colors.h"
#include "foundation/util/enums.h"
#include "foundation/util/number_text.h"
#include "foundation/util/numbers.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
namespace Util = Vesk::Common::Util;

TEST(Numbers, WrapSnapAndBounce) {
    // C++ leaves a negative remainder for a negative value: -7 % 3 is -1, which must become 2. A
    // count of 0 gives 0 instead of a division by zero.
    for (const auto& [value, count, wrapped] :
         {std::tuple{-1, 5, 4}, {10, 5, 0}, {3, 0, 0}, {-7, 3, 2}, {INT_MIN, 3, 1}}) {
        EXPECT_EQ(ObjectUtils::Repeat(value, count), wrapped) << value;
    }
    // Three stops lie at 0, 5 and 10. A value exactly between two goes to the even stop number:
    // 2.5 is 0.5 steps and gives stop 0, 7.5 is 1.5 steps and gives stop 2. Values past the end
    // stay at 10.
    for (const auto& [value, snapped] : {std::pair{2.4f, 0.f}, {2.5f, 0}, {2.6f, 5}, {7.5f, 10}, {12, 10}}) {
        EXPECT_EQ(Util::StepSnap(0, 10, value, 3), snapped) << value;
    }
    // A single stop is the minimum, with no step to divide by.
    EXPECT_EQ(Util::StepSnap(4, 10, 7, 1), 4);
    // Rises to 2 and falls back to 0 at 4, then repeats. Negative values mirror the positive ones.
    for (const auto& [value, height] : {std::pair{0.f, 0.f}, {2, 2}, {2.5f, 1.5f}, {4, 0}, {5, 1}, {-1, 1}}) {
        EXPECT_EQ(Util::PingPong(value, 2), height) << value;
    }
    EXPECT_EQ(Util::PingPong(3, 0), 0);
    // Fits a parabola with its peak at one half: 8 * 4 * 0.25 * 0.75 = 6.
    EXPECT_EQ(Util::GetNormalizedBellHeight(8, 0.25f), 6);
    // 1 - exp(-2 * ln 2) = 1 - 1/4 = 0.75.
    EXPECT_FLOAT_EQ(Util::DampenFactor(2, std::log(2.0f)), 0.75f);
    // An empty range is not caught: -1 / 0 is minus infinity in floating point.
    EXPECT_EQ(Util::InverseLerpUnclamped(1, 1, 0), -INFINITY);
}

TEST(Numbers, ClampRemapChecksTheValueAndThenBothRanges) {
    using Failure = ArgumentOutOfRangeError;
    EXPECT_EQ(Util::ClampRemap(5, 0, 10, 100, 200), 150);
    // The target range 1..0 is wrong as well, but the value is checked first. Despite the name, a
    // value outside the range is refused and not clamped.
    EXPECT_THAT([] { Util::ClampRemap(11, 0, 10, 1, 0); }, ThrowsMessage<Failure>("value out of range [0..10]"));
    // The value 2 passes, then the empty source range is reported before the bad target range.
    EXPECT_THAT([] { Util::ClampRemap(2, 2, 2, 1, 0); }, ThrowsMessage<Failure>("[2..2] range not correct!"));
    EXPECT_THAT([] { Util::ClampRemap(5, 0, 10, 10, 0); }, ThrowsMessage<Failure>("[10..0] range not correct!"));
}

TEST(Numbers, IdealCountKeepsCellsWithinTheirSizes) {
    const auto ideal = [](float space, float minSize, int wanted) {
        // Starting at -1 shows that both results are also written when the answer is false.
        int count = -1;
        float size = -1;
        const bool fits = UtilEx::CalculateIdealCount(space, minSize, 30, wanted, count, size);
        return std::tuple(fits, count, size);
    };
    EXPECT_EQ(ideal(100, 10, 5), std::tuple(true, 5, 20.f));
    // 100 / 20 = 5 is below the minimum of 10, so the count falls to 100 / 10.
    EXPECT_EQ(ideal(100, 10, 20), std::tuple(false, 10, 10.f));
    // One cell of 120 is over the maximum of 30, so the count rises to 120 / 30 = 4.
    EXPECT_EQ(ideal(120, 10, 1), std::tuple(false, 4, 30.f));
    // A minimum of 0 sets no upper limit on the count.
    EXPECT_EQ(ideal(100, 0, 50), std::tuple(true, 50, 2.f));
    EXPECT_EQ(ideal(0, 10, 5), std::tuple(false, 0, 0.f));
}

TEST(NumberText, AbbreviatesByCuttingDigits) {
    // Digits are cut and not rounded, so 1239 gives 1.23K and 999999 does not turn into 1M. Zeros
    // at the end of the fraction are dropped. From 10^15 on the suffix is a pair of letters that
    // moves on with every three digits.
    const std::pair<long long, const char*> integers[] = {{0, "0"},
                                                          {-999, "-999"},
                                                          {1239, "1.23K"},
                                                          {-1234, "-1.23K"},
                                                          {999999, "999.99K"},
                                                          {1500000, "1.5M"},
                                                          {12'000'000'000, "12B"},
                                                          {1'000'000'000'000'000, "1AA"},
                                                          {1'000'000'000'000'000'000, "1AB"}};
    for (const auto& [number, text] : integers) EXPECT_EQ(Util::ToAlphabet(number), text);

    EXPECT_EQ(Util::ToAlphabet("999.99"), "999");
    // Texts are abbreviated by a rule of their own: this one comes back whole, although the number
    // -1234 gives -1.23K.
    EXPECT_EQ(Util::ToAlphabet("-1234"), "-1234");
    EXPECT_EQ(Util::ToAlphabet("12345.6"), "12.34K");
    // 10^93 is far beyond a long long, so only the text form gets here. It is 26 groups of three
    // digits after AA, which moves the first letter on to B.
    EXPECT_EQ(Util::ToAlphabet("7" + std::string(93, '0')), "7BA");
    EXPECT_THROW(Util::ToAlphabet(""), InvalidArgumentError);
    EXPECT_THROW(Util::ToAlphabet("12x45"), InvalidArgumentError);
}

TEST(Collections, ReadsWrapClampOrThrow) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(ObjectUtils::GetRepeat(list, -1), 3);
    EXPECT_EQ(UtilEx::GetClamped(list, -3), 1);
    EXPECT_EQ(UtilEx::GetClamped(list, 9), 3);
    // Takes a start and a count. In the next check 2 + 2 runs past the three elements.
    EXPECT_THAT(Util::Sub(list, 1, 2), ElementsAre(2, 3));
    EXPECT_THROW(Util::Sub(list, 2, 2), std::out_of_range);
    const std::vector<int> none;
    // An empty list has no element to wrap or clamp to, so both readers throw.
    EXPECT_THROW(ObjectUtils::GetRepeat(none, 0), std::out_of_range);
    EXPECT_THROW(UtilEx::GetClamped(none, 0), std::out_of_range);
}

TEST(Collections, MissingOnesAreEmptyButCannotBeSearched) {
    using namespace Kestrune::Utility::Util;
    const std::vector<std::string> tags{"Water", "Lava"};
    const std::vector<std::string>* missing = nullptr;
    EXPECT_TRUE(Exists(tags, "Lava"));
    EXPECT_FALSE(Exists(&tags, "Gas"));
    EXPECT_TRUE(IsNullOrEmpty(missing));
    EXPECT_FALSE(IsNullOrEmpty(&tags));
    // A null collection counts as empty, but searching it throws, and the message is the bare
    // parameter name.
    EXPECT_THAT([&] { Exists(missing, "Gas"); }, ThrowsMessage<ArgumentNullError>("collection"));
}

TEST(Collections, ChunksReadTheSourceWhenTheyAreReached) {
    std::vector list{1, 2, 3};
    auto pairs = UtilEx::Split(list, 2);
    // May move the elements to new memory. Split must therefore keep hold of the vector itself and
    // not of its iterators, and the added 4 and 5 turn up in the chunks.
    list.insert(list.end(), {4, 5});
    std::vector<std::vector<int>> chunks;
    for (const auto chunk : pairs) chunks.emplace_back(chunk.begin(), chunk.end());
    EXPECT_THAT(chunks, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
    // A chunk size of 0 yields nothing instead of looping without end.
    EXPECT_EQ(std::ranges::distance(UtilEx::Split(list, 0)), 0);
}

TEST(Collections, DictionariesNeverOverwriteAKey) {
    auto made = Util::MakeDictionary(std::vector{1, 2}, std::array{'a', 'b'});
    // Returns false and keeps 'a', as the next check shows.
    EXPECT_FALSE(Util::Add(made, 1, 'z'));
    EXPECT_EQ(Util::GetOrDefault(made, 1, '?'), 'a');
    EXPECT_EQ(Util::GetOrDefault(made, 3, '?'), '?');
    // A repeated key is an error here, not a quiet skip as with Add.
    EXPECT_THROW(Util::MakeDictionary(std::array{1, 1}, std::array{2, 3}), InvalidArgumentError);
    EXPECT_THAT(
        [] {
            Util::MakeDictionary(std::array{1}, std::array{2, 3});
        },
        ThrowsMessage<InvalidArgumentError>("Size keys and size values diffirent!"));
}

TEST(Enums, NextSkipsGapsAndWraps) {
    // The gap between 2 and 20 means the next value cannot be found by adding one.
    enum class Gappy { A = 1, B = 2, C = 20 };
    Gappy value = Gappy::B;
    Util::ShiftEnum(value);
    EXPECT_EQ(value, Gappy::C);
    EXPECT_EQ(Util::GetNextEnum(value), Gappy::A);
}

TEST(Colors, SurviveTheRoundTripThroughHsv) {
    using namespace ColorUtils;
    for (const Color color : {pink, orange, gold, lightGreen, lightBlue, niceBlue, Color::Black(), Color::White()}) {
        // Tags hold 8 bits a channel, which hides the small float errors of the conversion. Black
        // and white are the delicate cases, as they have no hue to recover.
        EXPECT_EQ(RichTextTag(ShiftHSV(color.WithAlpha(0.2f), 0, 0, 0)), RichTextTag(color.WithAlpha(0.2f)));
    }
    EXPECT_EQ(RichTextTag(FromHSVVector({1.0f / 3, 1, 1})), "#00FF00FF");
    // Channels are clamped first: 2 gives FF, -1 gives 00, and 0.2 * 255 = 51 gives 33.
    EXPECT_EQ(RichTextTag({2, -1, 0.2f, 1}), "#FF0033FF");
}

TEST(Colors, EveryShiftedComponentWraps) {
    using namespace ColorUtils;
    const Color color = FromHSVVector({0.9f, 0.9f, 0.5f});
    // 0.9 + 0.2 = 1.1 wraps to 0.1, and below, 0.9 - 0.95 = -0.05 wraps to 0.95.
    EXPECT_NEAR(GetHSVValue(ShiftHSV(color, 0.2f, 0, 0), HSVValueType::Hue), 0.1f, 1e-5);
    EXPECT_NEAR(GetHSVValue(ShiftHSV(color, -0.95f, 0, 0), HSVValueType::Hue), 0.95f, 1e-5);
    EXPECT_NEAR(GetHSVValue(ShiftHSV(color, 0, 0.2f, 0), HSVValueType::Saturation), 0.1f, 1e-5);
    // 0.5 + 0.5 = 1 wraps to 0, so the colour turns black. With a shift of 0 a full value stays
    // full, as white shows in the round trip above.
    EXPECT_EQ(GetHSVValue(ShiftHSV(color, 0, 0, 0.5f), HSVValueType::Value), 0);
}

}  // namespace
}  // namespace vantry
