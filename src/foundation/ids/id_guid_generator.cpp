/*
 * Builds 128-bit ids with the microseconds since the epoch in the high half and the identifier and
 * sequence in the low half. The mutex keeps the clock reading and the update of the shared
 * timestamp and sequence together.
 */
#include "foundation/ids/id_guid_generator.h"

#include <fmt/core.h>

#include <climits>
#include <utility>

namespace vantry::Vesk::Common::GUID {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year{1} / std::chrono::January / 1;

std::int64_t IdentifierFrom(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > IdGuidGenerator::IDENTIFIER_MAX_BYTES) throw ApplicationError("Identifier too long");
    std::int64_t identifier = 0;
    // Each byte is widened before the shift, which reaches 40 bits and would overflow an `int`.
    // The bytes 0x01, 0x02 give 0x0201, or 513.
    for (std::size_t i = 0; i < bytes.size(); ++i) identifier |= std::int64_t{bytes[i]} << (i * CHAR_BIT);
    return identifier;
}

}  // namespace

std::string Guid::ToString() const {
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    // Inserting from the back keeps the earlier positions valid; the 32 digits become 36
    // characters.
    for (const std::size_t groupStart : {20u, 16u, 12u, 8u}) text.insert(groupStart, 1, '-');
    return text;
}

IdGuidGenerator::IdGuidGenerator(std::int64_t identifier, Epoch epoch, IdClock clock)
    : clock_(std::move(clock)),
      epoch_(epoch == kFirstDay ? Epoch{} : epoch),
      identifier_(static_cast<std::uint64_t>(identifier)) {}

IdGuidGenerator::IdGuidGenerator(std::span<const std::uint8_t> identifier, Epoch epoch, IdClock clock)
    : IdGuidGenerator(IdentifierFrom(identifier), epoch, std::move(clock)) {}

Guid IdGuidGenerator::GenerateId() {
    const std::scoped_lock lock(mutex_);
    const auto sinceEpoch = std::chrono::floor<std::chrono::microseconds>(clock_()) - epoch_;
    const auto now = static_cast<std::uint64_t>(sinceEpoch.count());
    if (now < lastTimestamp_) throw ApplicationError("Clock is running backwards");
    sequence_ = now == lastTimestamp_ ? sequence_ + 1 : 0;
    lastTimestamp_ = now;
    // The shift pushes out the identifier's top 16 bits. Identifier 1 with sequence 2 gives a low
    // half of 65538.
    return {now, identifier_ << SEQUENCE_BITS | (sequence_ & SEQUENCE_BIT_MASK)};
}

}  // namespace vantry::Vesk::Common::GUID
