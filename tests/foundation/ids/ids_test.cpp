/*
 * Pins the exact bit layout and text form of ids from the 64-bit, text and GUID generators, along
 * with their errors. The fixture's clock stands still unless a test moves it, so ids are
 * predictable down to the sequence number. Text ids wrap a shared 64-bit generator and so advance
 * its sequence.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "foundation/ids/id64_generator.h"
#include "foundation/ids/id_guid_generator.h"
#include "foundation/ids/id_string_generator_wrapper.h"

namespace vantry::Vesk::Common::GUID {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class IdsTest : public testing::Test {
protected:
    // Starts 1000 ms after the epoch, so the time part of a 64-bit id is 1000.
    std::chrono::system_clock::time_point now{std::chrono::milliseconds{Id64Generator::EPOCH + 1000}};
    IdClock clock = [this] { return now; };
};

TEST_F(IdsTest, Id64PacksTimeDataCentreWorkerAndSequence) {
    // Generator id 103 splits into data centre 3 (upper five bits) and worker 7 (lower five bits).
    // The 99 leaves no trace: the first id has 0 in its twelve sequence bits.
    Id64Generator generator(3 << 5 | 7, 99, clock);
    const std::int64_t first = 1000LL << 22 | 3 << 17 | 7 << 12;
    EXPECT_EQ(generator.GenerateId(), first);
    EXPECT_EQ(generator.GenerateId(), first + 1);
    now += 1ms;
    EXPECT_EQ(generator.GenerateId(), first + (1 << 22));
}

TEST_F(IdsTest, Id64MovesToTheNextMillisecondWhenTheSequenceRunsOutEvenIfTheClockStands) {
    Id64Generator generator(0, 0, clock);
    // Uses up sequence numbers 0 to 4095, the full twelve bits of millisecond 1000.
    for (int i = 0; i < 4096; ++i) generator.GenerateId();
    EXPECT_EQ(generator.NextMillisecondWait, 0);
    EXPECT_EQ(generator.GenerateId(), 1001LL << 22);
    // The generator is now a millisecond ahead of the standing clock. That lead of its own making
    // is not treated as a clock that went back.
    EXPECT_EQ(generator.GenerateId(), (1001LL << 22) + 1);
    EXPECT_EQ(generator.NextMillisecondWait, 1);
}

TEST_F(IdsTest, Id64RefusesAClockThatWentBackAndThenCarriesOn) {
    Id64Generator generator(1, 0, clock);
    const std::int64_t first = generator.GenerateId();
    now -= 5ms;
    EXPECT_THAT(
        [&] { generator.GenerateId(); },
        ThrowsMessage<InvalidOperationError>("Clock moved backwards. Refusing to generate id for 5 milliseconds"));
    now += 5ms;
    // The refused call used up no sequence number, so the next id follows the first directly.
    EXPECT_EQ(generator.GenerateId(), first + 1);
}

TEST_F(IdsTest, Id64NamesTheNumberThatIsOutOfRange) {
    const auto fails = [](const char* message) { return ThrowsMessage<InvalidOperationError>(HasSubstr(message)); };
    EXPECT_THAT([] { Id64Generator(1024, 0); }, fails("Generator Id can't be greater than 1023 or less than 0"));
    // Worker and data centre are both out of range here, and the worker is the one reported.
    EXPECT_THAT([] { Id64Generator(-1, 32, 0); }, fails("Worker Id can't be greater than 31"));
    EXPECT_THAT([] { Id64Generator(0, 32, 0); }, fails("Datacenter Id can't be greater than 31"));
}

TEST_F(IdsTest, ThreadsSharingAGeneratorNeverGetTheSameId) {
    Id64Generator generator(1, 0, clock);
    std::vector<std::int64_t> ids[2];
    const auto draw = [&](std::vector<std::int64_t>* into) {
        // The generator is iterated without an end of its own here, so the break decides how many
        // ids are drawn. The 10000 ids of both threads exceed two full sequences of 4096, so the
        // rollover is exercised under contention too.
        for (const std::int64_t id : generator) {
            into->push_back(id);
            if (into->size() == 5000) break;
        }
    };
    std::thread other(draw, &ids[0]);
    draw(&ids[1]);
    // Joining first makes the other thread's vector complete before it is read.
    other.join();
    std::set<std::int64_t> distinct(ids[0].begin(), ids[0].end());
    distinct.insert(ids[1].begin(), ids[1].end());
    EXPECT_EQ(distinct.size(), 10000u);
}

TEST_F(IdsTest, Base32Hex) {
    EXPECT_EQ(Encoder::Encode32(0, false), "0");
    EXPECT_EQ(Encoder::Encode32(32, false), "10");
    // Padding fills up to 13 digits, since twelve digits of five bits hold just 60 of the 64 bits.
    EXPECT_EQ(Encoder::Encode32(31, true), "000000000000V");
    // Twelve digits cover 60 bits, leaving four for the first. It is V and not F, so the sign bit
    // is repeated into the fifth.
    EXPECT_EQ(Encoder::Encode32(-2, false), "VVVVVVVVVVVVU");
}

TEST_F(IdsTest, TextIdsJoinThePrefixAndTheConvertedId) {
    using Wrapper = IdStringGeneratorWrapper;
    const auto base = std::make_shared<Id64Generator>(10, 0, clock);
    // 1000 << 22 is 0xfa000000 and worker 10 << 12 adds 0xa000. The next two wrappers share the
    // base, so their ids end one and two higher.
    EXPECT_EQ(Wrapper(base, Wrapper::LowerHex).GenerateId(), "fa00a000");
    EXPECT_EQ(Wrapper(base, Wrapper::UpperHex, "id-").GenerateId(), "id-FA00A001");
    EXPECT_EQ(Wrapper(base, "n").GenerateId(), "n4194344962");
    EXPECT_THAT([] { Wrapper(nullptr, "n"); }, ThrowsMessage<InvalidArgumentError>("base generator must be provided"));
    EXPECT_THAT([&] { Wrapper(base, Wrapper::Converter{}); },
                ThrowsMessage<InvalidArgumentError>("converter must be provided"));
}

TEST_F(IdsTest, GuidsReadTimestampIdentifierSequence) {
    const auto epoch = std::chrono::floor<std::chrono::microseconds>(now) - 0x123456789ABus;
    IdGuidGenerator fromNumber(0x7777A1A2A3A4A5A6, epoch, clock);
    // The elapsed microseconds fill the first 16 hex digits, the low six bytes of the number the
    // next twelve, and the sequence the last four. The upper 7777 is dropped.
    EXPECT_EQ(fromNumber.GenerateId().ToString(), "00000123-4567-89ab-a1a2-a3a4a5a60000");
    EXPECT_EQ(fromNumber.GenerateId().ToString(), "00000123-4567-89ab-a1a2-a3a4a5a60001");

    const std::vector<std::uint8_t> bytes{1, 2, 3};
    // The first byte is the lowest, so 1, 2, 3 reads as 030201 with zeros in front.
    EXPECT_EQ(IdGuidGenerator(bytes, epoch, clock).GenerateId().ToString(), "00000123-4567-89ab-0000-000302010000");

    now -= 1us;
    EXPECT_THAT([&] { fromNumber.GenerateId(); }, ThrowsMessage<ApplicationError>("Clock is running backwards"));
    EXPECT_THAT([] { IdGuidGenerator(std::vector<std::uint8_t>(7)); },
                ThrowsMessage<ApplicationError>("Identifier too long"));
}

}  // namespace
}  // namespace vantry::Vesk::Common::GUID
