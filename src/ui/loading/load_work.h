#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/async/future.h"

namespace vantry::Kestrune::Loading {

/// What a load waits for: nothing, actions to be started, or tasks that are under way.
///
/// Actions run on worker threads and must leave the scene alone; `PostToMainThread` is their way back. The load waits
/// for an action to return, not for work that it sets going.
class LoadWork {
public:
    LoadWork() = default;
    LoadWork(std::initializer_list<Action> actions) : actions_(actions) {}
    LoadWork(std::vector<Action> actions) : actions_(std::move(actions)) {}
    LoadWork(std::vector<Future<>> tasks) : tasks_(std::move(tasks)) {}

    /// Starts the actions, and ends once all the work has. It fails with the first piece that failed.
    static Routine Finish(LoadWork work);

private:
    std::vector<Action> actions_;
    std::vector<Future<>> tasks_;
};

}  // namespace vantry::Kestrune::Loading
