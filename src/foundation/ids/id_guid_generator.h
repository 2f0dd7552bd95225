#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>

#include "foundation/ids/id_generator.h"

namespace vantry::Vesk::Common::GUID {

/// A 128-bit identifier.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// The usual groups of 8, 4, 4, 4 and 12 hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

/// The failure of an `IdGuidGenerator`.
struct ApplicationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes time-ordered 128-bit ids: 64 bits of microseconds since an epoch, a 48-bit identifier and a 16-bit
/// sequence within the microsecond. May be shared between threads.
class IdGuidGenerator final : public IIdGenerator<Guid> {
public:
    static constexpr int IDENTIFIER_MAX_BYTES = 6;
    static constexpr int SEQUENCE_BITS = 16;
    static constexpr int SEQUENCE_BIT_MASK = (1 << SEQUENCE_BITS) - 1;

    /// The instant that timestamps count from. The default, and the calendar's very first day, mean 1970-01-01.
    using Epoch = std::chrono::sys_time<std::chrono::microseconds>;

    /// Takes the low 48 bits of `identifier`.
    explicit IdGuidGenerator(std::int64_t identifier = 0, Epoch epoch = {}, IdClock clock = GameClock);

    /// Takes up to six bytes, least significant first; more throw.
    explicit IdGuidGenerator(std::span<const std::uint8_t> identifier, Epoch epoch = {}, IdClock clock = GameClock);

    /// Throws, and changes nothing, when the clock is behind the last id.
    Guid GenerateId() override;

private:
    IdClock clock_;
    Epoch epoch_;
    std::uint64_t identifier_;

    std::mutex mutex_;
    std::uint64_t lastTimestamp_ = 0;
    std::uint64_t sequence_ = 0;
};

}  // namespace vantry::Vesk::Common::GUID
