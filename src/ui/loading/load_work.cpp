#include "ui/loading/load_work.h"

namespace vantry::Kestrune::Loading {

Routine LoadWork::Finish(LoadWork work) {
    for (const Action& action : work.actions_) work.tasks_.push_back(RunOnWorker(action));
    // However quick the workers are, their results count from the next frame, so that a run repeats.
    if (!work.actions_.empty()) co_await NextFrame();
    for (const Future<>& task : work.tasks_) co_await task;
}

}  // namespace vantry::Kestrune::Loading
