/*
 * Plays a game in frames of one fixed length, so that its clock counts frames and not real time.
 * Waits, searches and gestures all come down to Step, which lets background work catch up and then
 * runs one frame. A gesture posts its events and steps until the input queue is empty, while a tap
 * by name first polls until the target has a steady position.
 */
#include "app/drive/pilot.h"

#include <fmt/core.h>

#include "engine/async/worker_pool.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/web/web_client.h"
#include "engine/widgets/interface.h"
#include "engine/widgets/ui_rect.h"
#include "server/server.h"

namespace vantry {
namespace {

constexpr int kDefaultFps = 60;

// A world object has no tap position without a main camera, off the screen or under the interface,
// which would take the tap instead.
std::optional<Vec2> TapPositionOf(const SceneObject& object) {
    if (object.GetComponent<UiRect>()) return Service<Interface>().TapPositionOf(object);
    const auto camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec2 position = camera->WorldToScreen(object.Position());
    if (!Rect{Vec2(0), Screen::Size()}.Contains(position)) return std::nullopt;
    return Service<Input>().IsOverInterface(position) ? std::nullopt : std::optional(position);
}

}  // namespace

Pilot::Pilot(const AppOptions& options)
    : app_(options), frameSeconds_(1.0f / static_cast<float>(options.fps.value_or(kDefaultFps))) {}

// Defined here because the header only declares Display, and destroying the unique_ptr needs the
// complete type.
Pilot::~Pilot() = default;

void Pilot::Step() {
    Service<WorkerPool>().WaitUntilIdle();
    if (auto* web = FindService<WebClient>()) {
        // The game's own server, in this process, works for the game as its workers do: what it is still answering is
        // waited for, however busy the machine.
        const Server* own = FindService<Server>();
        web->WaitForNewRequests(std::chrono::seconds(1), own ? std::function<bool()>([own] { return own->Answering(); })
                                                             : std::function<bool()>());
    }
    app_.RunFrame(frameSeconds_);
}

void Pilot::Wait(float seconds) {
    // Also refuses what is not a number, which fails every comparison.
    if (!(seconds >= 0 && seconds <= kLongestWait)) {
        throw PilotError(fmt::format("cannot wait {} seconds: the most is {}", seconds, kLongestWait));
    }
    // Rounds to whole frames: at 60 frames a second 0.5 s is 30 frames, while 0.008 s is none.
    for (long frames = std::lround(seconds / frameSeconds_); frames > 0; --frames) Step();
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame. The default 30 s at 60 frames a second allows 1800.
    for (long frames = std::lround(limitSeconds / frameSeconds_); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

SceneObject& Pilot::Until(std::string_view name) {
    SceneObject* found = nullptr;
    if (!WaitUntil([&] { return (found = Scenes::FindActive(name)) != nullptr; })) {
        throw PilotError(fmt::format("'{}' did not become active", name));
    }
    // No frame has run since the test that found the object.
    return *found;
}

void Pilot::Tap(Vec2 position) {
    Service<Input>().PostTap(position);
    DeliverInput();
}

void Pilot::Tap(std::string_view name) {
    // Several objects may bear the name, as the close buttons of stacked popups do. A control that is still sliding
    // in could leave the finger between press and release, so it must stay put for a frame.
    constexpr float kStill = 2;
    std::optional<Vec2> position;
    const bool reachable = WaitUntil([&] {
        // Clears the position each time, so a frame in which nothing can be tapped restarts the
        // comparison. At least two tests in a row must find one.
        const std::optional<Vec2> before = std::exchange(position, std::nullopt);
        for (const SceneObject* object : Scenes::FindAllActive(name)) {
            if (!position) position = TapPositionOf(*object);
        }
        // A move from x 100 to 101 counts as still; one to 102 does not, as the distance must be
        // below 2.
        return position && before && glm::distance(*position, *before) < kStill;
    });
    if (!reachable) {
        throw PilotError(fmt::format("'{}' {}", name, Scenes::FindActive(name) ? "cannot be tapped" : "is not active"));
    }
    Tap(*position);
}

void Pilot::Swipe(Vec2 from, Vec2 to, float seconds) {
    Input& input = Service<Input>();
    input.Post(PointerInput{PointerAction::Down, from});
    DeliverInput();
    // The default 0.2 s at 60 frames a second makes 12 moves. At least one is made, so even a
    // swipe shorter than a frame reaches its end before the release.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds_)));
    for (int i = 1; i <= moves; ++i) {
        input.Post(
            PointerInput{PointerAction::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves))});
        DeliverInput();
    }
    input.Post(PointerInput{PointerAction::Up, to});
    DeliverInput();
}

void Pilot::Type(const std::string& text) {
    Service<Input>().Post(TextInput{text});
    DeliverInput();
}

Display& Pilot::Eyes() {
    // The display takes the size that the screen has at the first call.
    if (!display_) display_ = std::make_unique<Display>(DisplayOptions{.size = Screen::Size(), .offscreen = true});
    return *display_;
}

void Pilot::DeliverInput() {
    while (Service<Input>().HasPendingEvents()) Step();
}

}  // namespace vantry
