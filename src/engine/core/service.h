#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>

namespace vantry {

namespace detail {

template <class T>
inline T* service = nullptr;

void AtRunEnd(std::function<void()> destroy);
void AtEveryRunEnd(std::function<void()> reset);
[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// Puts back the variables listed in a `ResetEachRun`, then destroys the services, newest first.
void EndRun();

}  // namespace detail

/// The run's one `T`, or null if it has not been made.
template <class T>
T* FindService() {
    return detail::service<T>;
}

/// Makes the run's one `T`, in place of any earlier one. It is destroyed when the run ends, after every scene object
/// and before the services that were made ahead of it.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args) {
    auto* made = new Implementation(std::forward<Args>(args)...);
    detail::service<T> = made;
    detail::AtRunEnd([made] {
        if (detail::service<T> == made) detail::service<T> = nullptr;
        delete made;
    });
    return *made;
}

/// The run's one `T`. It is made at first use when it needs no arguments; otherwise it must have been provided.
/// Main thread only.
template <class T>
T& Service() {
    if (T* existing = FindService<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>();
    } else {
        detail::ThrowMissingService(typeid(T));
    }
}

/// Gives namespace-scope variables their first values back whenever a run ends. Define it after them, in their file:
///
///     int currentHero = 0;
///     const ResetEachRun reset{currentHero};
class ResetEachRun {
public:
    template <class... Variables>
    explicit ResetEachRun(Variables&... variables) {
        detail::AtEveryRunEnd([&variables..., first = std::tuple(variables...)] { std::tie(variables...) = first; });
    }
};

}  // namespace vantry
