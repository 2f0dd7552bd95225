#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace vantry {

/// A started routine, with the chain of tasks that it is awaiting.
struct Scheduler::Fiber {
    Routine root;
    Subscription lifetime;
    std::string name;
    std::coroutine_handle<> innermost{};
    Wait wait{};
    double dueTime = 0;
    std::int64_t parkedFrame = 0;
};

namespace {

double NowFor(const Wait& wait) {
    return wait.unscaled ? Time::UnscaledNow() : Time::Now();
}

}  // namespace

Scheduler::Scheduler() {
    for (const Phase phase : {Phase::AfterPhysicsStep, Phase::Update, Phase::EndOfFrame}) {
        hooks_.emplace_back(OnFrame(phase, [this, phase] { Step(phase); }));
    }
}

Scheduler::~Scheduler() {
    StopAll();
}

Subscription Scheduler::Start(Routine routine, Entity* owner, Subscription lifetime) {
    if (owner) owner->Own(lifetime);
    if (lifetime.IsDisposed()) return lifetime;
    std::string name = owner ? "a routine of " + owner->Path() : "a routine";
    Fiber& fiber = *fibers_.emplace_back(new Fiber{std::move(routine), lifetime, std::move(name)});
    fiber.innermost = fiber.root.handle_;
    Resume(fiber);
    return lifetime;
}

void Scheduler::Suspend(std::coroutine_handle<> task, const Wait& wait) {
    running_->innermost = task;
    running_->wait = wait;
    running_->dueTime = NowFor(wait) + wait.seconds;
    running_->parkedFrame = Time::FrameCount();
}

void Scheduler::StopAll() {
    while (!fibers_.empty()) {
        for (const auto& fiber : std::exchange(fibers_, {})) fiber->lifetime.Dispose();
    }
}

void Scheduler::Step(Phase phase) {
    // By index, because a routine may start others; those wait for a later pass.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        if (!fiber.lifetime.IsDisposed() && fiber.wait.phase == phase && IsDue(fiber)) Resume(fiber);
    }

    // Freed only here, where none is running, and after the list is whole again: a routine may stop itself, and the
    // destructors of its variables may start others.
    std::vector<std::unique_ptr<Fiber>> ended;
    for (auto& fiber : fibers_) {
        if (fiber->lifetime.IsDisposed()) ended.push_back(std::move(fiber));
    }
    std::erase(fibers_, nullptr);
}

bool Scheduler::IsDue(Fiber& fiber) {
    // Frame steps are rounded, so thirty sixtieths can fall just short of half a second.
    constexpr double kRounding = 1e-6;
    const Wait& wait = fiber.wait;
    if (wait.token.IsCancelled()) return true;
    if (wait.condition) {
        bool holds = false;
        if (!Guarded(fiber.name, [&] { holds = wait.condition(); })) fiber.lifetime.Dispose();
        return holds && !fiber.lifetime.IsDisposed();
    }
    if (wait.phase != Phase::Update) return true;
    return Time::FrameCount() > fiber.parkedFrame && NowFor(wait) + kRounding >= fiber.dueTime;
}

void Scheduler::Resume(Fiber& fiber) {
    Fiber* const outer = std::exchange(running_, &fiber);
    fiber.innermost.resume();
    running_ = outer;
    if (!fiber.root.handle_.done()) return;

    fiber.lifetime.Dispose();
    try {
        fiber.root.await_resume();
    } catch (const CancelledError&) {
        // Whoever cancelled it knows.
    } catch (...) {
        ReportEscapedException(fiber.name);
    }
}

}  // namespace vantry
