/*
 * Keeps two lists of callbacks for the end of a run: destroyers, which run once, newest first, and
 * resets, which stay registered for every later run.
 */
#include "engine/core/service.h"

#include <vector>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace vantry::detail {
namespace {

std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

std::vector<std::function<void()>>& Resets() {
    // Made at first use, so a ResetEachRun at namespace scope can register whatever the order in
    // which files are initialised.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void AtRunEnd(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void AtEveryRunEnd(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ThrowMissingService(const std::type_info& type) {
    throw InvalidOperationError(fmt::format("no {} has been provided", TypeName(type)));
}

void EndRun() {
    for (const auto& reset : Resets()) reset();
    // A destructor may use, and so make, another service.
    while (!Destroyers().empty()) {
        // Taken off the list before it runs, since a service made meanwhile is pushed onto the
        // same vector and could move it.
        const auto destroy = std::move(Destroyers().back());
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace vantry::detail
