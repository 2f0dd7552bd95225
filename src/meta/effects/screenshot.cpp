/*
 * Turns a flag or a key press into a request that carries a time-stamped file path and an
 * enlargement.
 */
#include "meta/effects/screenshot.h"

#include <fmt/core.h>

#include "engine/core/environment.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace vantry {
namespace {

constexpr int kEnlargement = 2;

}  // namespace

void Screenshot::Update() {
    // Reading the flag also clears it, so setting it gives one shot.
    if (!std::exchange(TakeAShot, false) && !Service<Input>().KeyDown(Key::Space)) return;
    const auto file = Service<Environment>().dataDir / fmt::format("shot_{:.2f}.png", Time::Now());
    Service<ScreenshotRequests>().requested(file, kEnlargement);
}

}  // namespace vantry
