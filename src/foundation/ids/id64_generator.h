#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "foundation/ids/id_generator.h"

namespace vantry::Vesk::Common::GUID {

/// Makes strictly increasing 64-bit ids. From the top down they hold the milliseconds since `EPOCH`, the data
/// centre, the worker and a sequence within the millisecond. May be shared between threads.
class Id64Generator final : public IIdGenerator<std::int64_t> {
public:
    static constexpr std::chrono::system_clock::time_point Jan1St1970{};
    /// 2012-10-30 14:18:30.465 UTC, in milliseconds since 1970.
    static constexpr std::int64_t EPOCH = 1351606710465;

    static constexpr int WORKER_ID_BITS = 5;
    static constexpr int DATACENTER_ID_BITS = 5;
    static constexpr int GENERATOR_ID_BITS = WORKER_ID_BITS + DATACENTER_ID_BITS;
    static constexpr int SEQUENCE_BITS = 12;

    static constexpr int MAX_WORKER_ID = (1 << WORKER_ID_BITS) - 1;
    static constexpr int MAX_DATACENTER_ID = (1 << DATACENTER_ID_BITS) - 1;
    static constexpr int MAX_GENERATOR_ID = (1 << GENERATOR_ID_BITS) - 1;
    static constexpr int SEQUENCE_MASK = (1 << SEQUENCE_BITS) - 1;

    static constexpr int WORKER_ID_SHIFT = SEQUENCE_BITS;
    static constexpr int DATACENTER_ID_SHIFT = WORKER_ID_SHIFT + WORKER_ID_BITS;
    static constexpr int TIMESTAMP_LEFT_SHIFT = DATACENTER_ID_SHIFT + DATACENTER_ID_BITS;

    /// How often a millisecond's ids ran out, so that the generator had to wait for the next.
    std::atomic<int> NextMillisecondWait = 0;

    /// The low five bits of `generatorId` are the worker, the high five the data centre.
    Id64Generator(int generatorId, int sequence, IdClock clock = GameClock);
    Id64Generator(int workerId, int datacenterId, int sequence, IdClock clock = GameClock);

    std::int64_t WorkerId() const { return workerId_; }
    std::int64_t DatacenterId() const { return datacenterId_; }

    /// Throws, and changes nothing, when the clock is behind the last id.
    std::int64_t GenerateId() override;

private:
    std::int64_t Milliseconds() const;
    std::int64_t WaitForNextMillisecond();

    IdClock clock_;
    std::int64_t workerId_;
    std::int64_t datacenterId_;

    std::mutex mutex_;
    std::int64_t lastTimestamp_ = -1;
    std::int64_t sequence_;
    /// How far the generator runs ahead of a clock that stood still while it waited.
    std::int64_t borrowedMilliseconds_ = 0;
};

}  // namespace vantry::Vesk::Common::GUID
