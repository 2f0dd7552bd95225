/*
 * Checks random generators and the picking helpers built on them against fixed sequences.
 * Reseeding with 0 makes the draws known, so shuffles and picks can be worked out by hand. Many
 * tests also count the steps a call takes, because one step more or less would shift later results
 * for the same seed.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <map>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/subscription.h"
#include "foundation/random/picks.h"

namespace vantry {
namespace {

using Kestrune::Utility::RandomFaster;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace Common = Vesk::Common;
namespace Fast = Kestrune::Utility;

/// How many steps `action` takes from `generator`.
int StepsTaken(Xorshift128& generator, const Action& action) {
    // Copies the generator's state before the action, then draws once from the original and
    // advances the copy until it gives the same number. The misses are the steps taken. The
    // generator itself ends up one step further than the action left it.
    Xorshift128 reference = generator;
    action();
    const double next = generator.NextDouble();
    int steps = 0;
    while (reference.NextDouble() != next) ++steps;
    return steps;
}

TEST(Xorshift, FollowsTheKnownSequenceOfSeedZero) {
    RandomFaster random(0);
    EXPECT_EQ(random.Next(100), 12);
    EXPECT_EQ(random.Next(-100, 0), -77);
    // This range is 2^32 - 1 wide, which does not fit an int.
    EXPECT_EQ(random.Next(INT_MIN, INT_MAX), 935368659);
    random.Reinitialise(0);
    // This is about 0.127, the same first draw that gave 12 out of 100 above.
    EXPECT_EQ(random.NextDouble(), 273327012 * 0x1p-31);
}

TEST(Xorshift, EmptyRangesStepAndBadBoundsDoNot) {
    RandomFaster random(7);
    // An empty range returns its lower bound, 0 and 5 here, and still takes a step per call.
    EXPECT_EQ(StepsTaken(random, [&] { EXPECT_EQ(random.Next(0) + random.Next(5, 5), 5); }), 2);
    const auto badCalls = [&] {
        EXPECT_THAT([&] { random.Next(-1); }, ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr("must be >=0")));
        EXPECT_THAT([&] { random.Next(2, 1); }, ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr(">=lowerBound")));
    };
    EXPECT_EQ(StepsTaken(random, badCalls), 0);
}

TEST(CommonRandom, BytesBitsAndRealsComeFromWholeSteps) {
    Common::Random random(0);
    std::array<std::uint8_t, 5> bytes{};
    random.NextBytes({});
    random.NextBytes(bytes);
    // The first four bytes are the first step, 0x104aa3a4 (273327012), lowest byte first. The
    // fifth byte uses a second step, whose other bytes are dropped.
    EXPECT_THAT(bytes, ElementsAre(0xa4, 0xa3, 0x4a, 0x10, 0xdd));

    std::uint32_t word = 0;
    // The first bool ends up in the top bit, and true counts as 0. All 32 come from one step, so
    // the next bool needs a new one.
    for (int bit = 0; bit < 32; ++bit) word = word << 1 | !random.NextBool();
    EXPECT_EQ(word, 0xb7c097d4);
    EXPECT_EQ(StepsTaken(random, [&] { random.NextBool(); }), 1);

    random.Reinitialise(0);
    // 10 + 10 * 0.127278 gives 11.27278.
    EXPECT_NEAR(Common::Util::Next(random, 10.0f, 20.0f), 11.27278f, 1e-4);
    EXPECT_EQ(random.Next(), 0x1e8d5fdd);
}

TEST(ThreadGenerators, AreOnePerThreadAndRepeatWithTheSeedOfTheRun) {
    const auto firstDrawsOfARun = [](std::uint64_t seed) {
        // Both generators have to start afresh from the new seed, or the second run with seed 1
        // would continue the first instead of repeating it.
        detail::EndRun();
        Random::Reseed(seed);
        return std::array{Fast::RandomInstance::This().NextDouble(), Common::Rand::ThreadSafe().NextDouble()};
    };
    const auto first = firstDrawsOfARun(1);
    EXPECT_EQ(firstDrawsOfARun(1), first);
    EXPECT_NE(firstDrawsOfARun(2), first);

    const auto drawElsewhere = [] { std::thread([] { Fast::RandomInstance::This().NextDouble(); }).join(); };
    // The other thread draws from its own generator, so this thread's has not moved.
    EXPECT_EQ(StepsTaken(Fast::RandomInstance::This(), drawElsewhere), 0);
}

TEST(Picks, ShuffleSwapsFromTheEnd) {
    Fast::RandomInstance::This().Reinitialise(0);  // Draws 0.12, 0.23, 0.43, 0.89.
    std::vector list{0, 1, 2, 3, 4};
    Fast::Util::Shuffle(list);
    // From the last place down: 0.12 * 5 picks index 0, 0.23 * 4 picks 0, 0.43 * 3 picks 1 and
    // 0.89 * 2 picks 1, which stays put.
    EXPECT_THAT(list, ElementsAre(3, 2, 1, 4, 0));

    Common::Rand::ThreadSafe().Reinitialise(0);
    const std::map<int, char> dictionary{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    EXPECT_THAT(Common::Util::Shuffle(dictionary),
                ElementsAre(std::pair{2, 'b'}, std::pair{3, 'c'}, std::pair{1, 'a'}));
}

TEST(Picks, PopRemovesTheElementItReturns) {
    Common::Rand::ThreadSafe().Reinitialise(0);
    std::vector list{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'};
    // 0.127 * 9 gives index 1, "b". Eight elements remain, and 0.238 * 8 gives index 1 again, now
    // "c". Then 0.435 * 7 gives index 3, "f", which is picked but not removed.
    EXPECT_EQ(Common::Util::PopRandomWithIndex(list), (Picked<char>{'b', 1}));
    EXPECT_EQ(Common::Util::PopRandom(&list), 'c');
    EXPECT_EQ(Common::Util::PickRandom(list), 'f');
    EXPECT_THAT(list, ElementsAre('a', 'd', 'e', 'f', 'g', 'h', 'i'));
}

TEST(Picks, EmptyAndMissingCollections) {
    std::vector<int> none;
    auto& fast = Fast::RandomInstance::This();
    auto& common = Common::Rand::ThreadSafe();
    // Empty collections differ by helper: some take a step and report index -1, others take none.
    // Popping reports index 0 even though nothing was found, so that index alone does not prove a
    // hit.
    EXPECT_EQ(StepsTaken(fast, [&] { EXPECT_EQ(Fast::Util::PickRandom(none), 0); }), 0);
    EXPECT_EQ(StepsTaken(fast, [&] { EXPECT_EQ(UtilEx::PickRandomIncludeIndex(none).index, -1); }), 1);
    EXPECT_EQ(StepsTaken(common, [&] { EXPECT_EQ(Common::Util::PickRandomWithIndex(none).index, -1); }), 1);
    EXPECT_EQ(StepsTaken(common, [&] { EXPECT_EQ(Common::Util::PopRandomWithIndex(none).index, 0); }), 0);

    std::vector<int>* missing = nullptr;
    EXPECT_THAT([&] { Fast::Util::PickRandom(missing); }, ThrowsMessage<ArgumentNullError>("collection"));
    EXPECT_THAT([&] { Common::Util::PopRandom(missing); }, ThrowsMessage<ArgumentNullError>("collection"));
}

}  // namespace
}  // namespace vantry
