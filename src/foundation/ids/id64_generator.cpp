/*
 * Packs a millisecond count, a data centre, a worker and a sequence into one 64-bit number.
 * `GenerateId` does all its work under one mutex, including the wait for a new millisecond when
 * the sequence is used up. Every clock reading goes through `Milliseconds`, which adds the
 * borrowed time, so readings stay comparable with `lastTimestamp_`.
 */
#include "foundation/ids/id64_generator.h"

#include <fmt/core.h>

#include <string_view>
#include <thread>
#include <utility>

namespace vantry::Vesk::Common::GUID {
namespace {

int InRange(std::string_view name, int id, int max) {
    if (id < 0 || id > max) {
        throw InvalidOperationError(fmt::format("{} Id can't be greater than {} or less than 0", name, max));
    }
    return id;
}

}  // namespace

// The masks keep both parts in range, so only the check in the body can reject an id such as 1024.
// An id of 33 gives worker 1 and data centre 1.
Id64Generator::Id64Generator(int generatorId, int sequence, IdClock clock)
    : Id64Generator(generatorId & MAX_WORKER_ID, (generatorId >> WORKER_ID_BITS) & MAX_DATACENTER_ID, sequence,
                    std::move(clock)) {
    InRange("Generator", generatorId, MAX_GENERATOR_ID);
}

Id64Generator::Id64Generator(int workerId, int datacenterId, int sequence, IdClock clock)
    : clock_(std::move(clock)),
      workerId_(InRange("Worker", workerId, MAX_WORKER_ID)),
      datacenterId_(InRange("Datacenter", datacenterId, MAX_DATACENTER_ID)),
      sequence_(sequence) {}

std::int64_t Id64Generator::GenerateId() {
    const std::scoped_lock lock(mutex_);
    std::int64_t now = Milliseconds();
    if (now < lastTimestamp_) {
        throw InvalidOperationError(
            fmt::format("Clock moved backwards. Refusing to generate id for {} milliseconds", lastTimestamp_ - now));
    }
    if (now == lastTimestamp_) {
        // After 4095 the mask wraps the sequence to 0, which would repeat an id unless the
        // millisecond moves on.
        sequence_ = (sequence_ + 1) & SEQUENCE_MASK;
        if (sequence_ == 0) now = WaitForNextMillisecond();
    } else {
        sequence_ = 0;
    }
    lastTimestamp_ = now;
    // The shifts are 22, 17 and 12: one millisecond after `EPOCH`, data centre 1, worker 1 and
    // sequence 0 give 4194304 + 131072 + 4096 = 4329472.
    return (now - EPOCH) << TIMESTAMP_LEFT_SHIFT | datacenterId_ << DATACENTER_ID_SHIFT | workerId_ << WORKER_ID_SHIFT |
           sequence_;
}

std::int64_t Id64Generator::Milliseconds() const {
    return std::chrono::floor<std::chrono::milliseconds>(clock_() - Jan1St1970).count() + borrowedMilliseconds_;
}

std::int64_t Id64Generator::WaitForNextMillisecond() {
    // A stepped clock moves only between frames, so waiting for it alone would never end.
    constexpr std::chrono::milliseconds kPatience{20};
    const auto deadline = std::chrono::steady_clock::now() + kPatience;

    ++NextMillisecondWait;
    for (;;) {
        // Read before the clock, so a millisecond is borrowed only if a reading taken after the
        // deadline still equals the last timestamp.
        const bool overdue = std::chrono::steady_clock::now() > deadline;
        const std::int64_t now = Milliseconds();
        if (now > lastTimestamp_) return now;
        if (overdue && now == lastTimestamp_) ++borrowedMilliseconds_;
        std::this_thread::yield();
    }
}

}  // namespace vantry::Vesk::Common::GUID
