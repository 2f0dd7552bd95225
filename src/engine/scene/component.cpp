/*
 * Moves a component through waking, enabling, disabling and destruction. SetEnabled and SayGoodbye
 * change a flag and leave it to Reconcile to compare the flags with the object's state and make
 * the calls that follow from them.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/async/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/type_name.h"
#include "engine/scene/stage.h"

namespace vantry {

std::string Component::Path() const {
    return fmt::format("{} ({})", object_->Path(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_) Reconcile();
}

void Component::Destroy() {
    Service<Stage>().DestroyAtEndOfFrame(*this);
}

void Component::DestroyNow() {
    if (dying_ || IsDestroyed()) return;
    SayGoodbye();
    Retire();
    auto& siblings = object_->components_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Service<Stage>().Bury(std::move(*place));
    siblings.erase(place);
}

Subscription Component::StartRoutine(Routine routine) {
    if (!object_->ActiveInHierarchy()) return {};
    // Listed before it starts, because its first step may be what deactivates the object.
    if (!routines_) routines_ = std::make_unique<std::vector<Subscription>>();
    // Finished routines are dropped whenever a new one starts, which keeps the list from growing
    // without end.
    std::erase_if(*routines_, [](const Subscription& running) { return running.IsDisposed(); });
    return Service<Scheduler>().Start(std::move(routine), this, routines_->emplace_back(Action()));
}

void Component::StopAllRoutines() {
    if (!routines_) return;
    for (const Subscription& routine : *routines_) routine.Dispose();
    routines_->clear();
}

void Component::Reconcile() {
    if (IsDestroyed()) return;
    if (!awake_ && !dying_ && object_->ActiveInHierarchy()) {
        awake_ = true;
        Call(&Component::Awake);
    }
    // Read only now: waking may have changed any of them.
    const bool shouldRun = enabled_ && !dying_ && object_->ActiveInHierarchy();
    // The new state is stored before the call, so a handler that calls SetEnabled re-enters here
    // with running_ already up to date.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (running_) Service<Stage>().Enlist(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::SayGoodbye() {
    if (std::exchange(dying_, true)) return;
    // With dying_ set this can only disable, so a running component gets OnDisable before
    // OnDestroy.
    Reconcile();
    Call(&Component::OnDestroy);
}

}  // namespace vantry
