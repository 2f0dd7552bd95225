#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>

#include "engine/core/errors.h"

namespace vantry::Vesk::Common::GUID {

/// Reads the present time in UTC.
using IdClock = std::function<std::chrono::system_clock::time_point()>;

/// The game's clock, which the generators read unless they are given another.
std::chrono::system_clock::time_point GameClock();

/// A source of unique ids. It is also an endless range, each step of which makes one id.
template <class T>
class IIdGenerator {
public:
    /// A position in the endless range.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(IIdGenerator& generator) : generator_(&generator), current_(generator.GenerateId()) {}

        const T& operator*() const { return current_; }
        Iterator& operator++() {
            current_ = generator_->GenerateId();
            return *this;
        }
        void operator++(int) { ++*this; }

        /// Always throws: ids cannot be made again.
        [[noreturn]] void Reset() const { throw NotSupportedError("An id sequence cannot be restarted"); }

    private:
        IIdGenerator* generator_;
        T current_;
    };

    virtual ~IIdGenerator() = default;

    /// Makes the next id.
    virtual T GenerateId() = 0;

    Iterator begin() { return Iterator(*this); }
    std::unreachable_sentinel_t end() const { return {}; }
};

/// Marks a stored field as holding a time-ordered id. It carries no data.
struct TimeOrderedIdAttribute {};

}  // namespace vantry::Vesk::Common::GUID
