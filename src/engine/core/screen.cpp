/*
 * Keeps the screen size as a service of the run, taken from the environment until Resize replaces
 * it.
 */
#include "engine/core/screen.h"

#include "engine/core/environment.h"
#include "engine/core/service.h"

namespace vantry::Screen {
namespace {

struct State {
    Vec2 size = Service<Environment>().screenSize;
};

}  // namespace

Vec2 Size() {
    return Service<State>().size;
}

void Resize(Vec2 size) {
    // Neither side drops below one pixel.
    Service<State>().size = glm::max(size, Vec2(1));
}

}  // namespace vantry::Screen
