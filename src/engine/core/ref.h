#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/entity.h"

namespace vantry {

namespace detail {
[[noreturn]] void ThrowDeadReference(bool wasSet);
}

/// A non-owning reference to a scene object, a component, or an interface that a component implements. It turns
/// false when its target is destroyed, and throws `DeadReferenceError` if dereferenced then. Anything kept past the
/// current call is held this way. `T` may be incomplete wherever the reference is only stored, tested or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), id_(target ? IdOf(*target) : EntityId{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), id_(other.Id()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return id_.IsLive() ? target_ : nullptr; }
    EntityId Id() const { return id_; }

    explicit operator bool() const { return id_.IsLive(); }
    T& operator*() const {
        if (!id_.IsLive()) detail::ThrowDeadReference(id_ != EntityId{});
        return *target_;
    }
    T* operator->() const { return &**this; }

    /// Two references are equal when they give the same target; all dead and empty ones are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static EntityId IdOf(const U& target) {
        if constexpr (std::derived_from<U, Entity>) {
            return target.Entity::Id();
        } else {
            return dynamic_cast<const Entity&>(target).Id();
        }
    }

    T* target_ = nullptr;
    EntityId id_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

/// Wraps `callback` so that calling it does nothing once `owner` has been destroyed.
template <class Callback>
auto WhileAlive(const Entity& owner, Callback callback) {
    return [id = owner.Id(), callback = std::move(callback)](auto&&... args) {
        if (id.IsLive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace vantry
