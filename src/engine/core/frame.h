#pragma once

#include "engine/core/subscription.h"

namespace vantry {

/// The points of a frame at which the engine's systems run, in order. The components' own calls are shown between.
enum class Phase {
    /// Device events and finished outside work are delivered.
    Input,
    // Component::FixedUpdate, then the next two phases: once for each physics step, so perhaps not at all.
    /// The world steps and contacts are reported.
    PhysicsStep,
    /// What waits for a physics step goes on.
    AfterPhysicsStep,
    // Component::Start, Component::Update
    /// Routines, timers and per-frame streams go on.
    Update,
    // Component::LateUpdate
    /// The interface is laid out.
    Layout,
    /// The picture is made. No rule of the game may depend on this.
    Draw,
    /// What waits for the end of the frame goes on.
    EndOfFrame,
    // Deferred destroys, scene changes
    /// What the frame wrote is stored.
    Commit,
};

/// Calls `callback` at `phase` of every frame, after the callbacks added before it, until disposed or the run ends.
Subscription OnFrame(Phase phase, Action callback);

/// For the frame loop: calls what was added for `phase`.
void RunPhase(Phase phase);

}  // namespace vantry
