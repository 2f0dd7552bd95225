/*
 * Starts a run, drives its frames and takes it down again. The constructor clears what came
 * before, then provides the services in an order that their destruction reverses. A frame goes
 * through input, starts, physics steps, updates, layout and drawing, and only then destroys
 * objects, changes scenes and commits. Changes of pause or focus are announced and committed at
 * once, outside any frame.
 */
#include "engine/engine.h"

#include "engine/animator/animator.h"
#include "engine/async/scheduler.h"
#include "engine/async/worker_pool.h"
#include "engine/audio/components.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/physics/components.h"
#include "engine/prefs/preferences.h"
#include "engine/render/components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/components.h"
#include "engine/widgets/components.h"

namespace vantry {
namespace {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);

    RegisterRenderComponents(registry);

    RegisterWidgetComponents(registry);

    RegisterSkeletonComponents(registry);

    RegisterAudioComponents(registry);
    registry.Add<Animator>("Animator");
}

}  // namespace

Engine::Engine(Environment environment) {
    // A service made before this point, such as the clock behind an early call to Time, would
    // otherwise live on into this run.
    detail::EndRun();
    Random::Reseed(environment.seed);
    // The environment is provided first, so it is destroyed last and the other services can still
    // find it in their destructors.
    OpenPreferences(Provide<Environment>(std::move(environment)).dataDir);
    // These come first: their work leads each phase, and workers must find their pool made.
    Provide<Stage>();
    Provide<Scheduler>();
    Provide<WorkerPool>();
    RegisterEngineComponents(Service<ComponentRegistry>());
}

Engine::~Engine() {
    Service<WorkerPool>().Stop();
    Service<Scheduler>().StopAll();
    Service<Stage>().DestroyAll();
    // Stopped a second time, for whatever was scheduled while the objects were being destroyed.
    Service<Scheduler>().StopAll();
    detail::EndRun();
}

void Engine::RunFrame(float seconds) {
    Stage& stage = Service<Stage>();
    Time::BeginFrame(seconds);
    RunPhase(Phase::Input);

    // What woke since the last frame starts before any contact can reach it.
    stage.RunStarts();
    while (Time::NextPhysicsStep()) {
        stage.RunFixedUpdates();
        RunPhase(Phase::PhysicsStep);
        RunPhase(Phase::AfterPhysicsStep);
        // What woke during this step starts before the next step's fixed updates and contacts.
        stage.RunStarts();
    }

    stage.RunUpdates();
    RunPhase(Phase::Update);
    stage.RunStarts();
    stage.RunLateUpdates();
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);

    RunPhase(Phase::EndOfFrame);
    stage.DestroyDoomed();
    Scenes::ApplyChanges();
    stage.ReleaseMemory();
    // Comes last, so that it also covers what is written during destruction and scene changes.
    RunPhase(Phase::Commit);
}

void Engine::SetPaused(bool paused) {
    // Repeating the current state does nothing, so components hear of real changes only.
    if (std::exchange(paused_, paused) == paused) return;
    Service<Stage>().AnnouncePause(paused);
    // The game may be closed or killed while it is away: its file alone should then hold everything.
    if (paused) Prefs().RequestCheckpoint();
    RunPhase(Phase::Commit);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Service<Stage>().AnnounceFocus(focused);
    RunPhase(Phase::Commit);
}

}  // namespace vantry
