/*
 * Runs the game in a window in real time. Play sets up the app and its devices, then loops: it
 * sleeps until the next start, runs a frame with the time measured since the last one, and polls
 * the devices. Quit, focus and pause arrive through callbacks during that poll, while a stop
 * signal only sets a flag that the loop tests.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "engine/audio/speakers.h"
#include "engine/core/assets.h"
#include "engine/core/frame.h"
#include "engine/haptics/haptics.h"
#include "engine/input/device_input.h"
#include "engine/render/display.h"
#include "engine/web/browser.h"

namespace vantry {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

// The loop keeps polling at about this pace while minimised, so it still notices a restore or a
// quit.
constexpr Duration kRestWhileMinimised{0.1f};
/// The first frame follows none, yet the loading bar takes its pace from it. It counts as an ordinary one.
constexpr std::chrono::milliseconds kFirstFrame{17};

// Written inside a signal handler, where very little may be touched; a lock-free atomic is
// allowed.
std::atomic<bool> stopAsked = false;

/// SIGINT and SIGTERM close the game as its window's close button does, so that it saves. Taken before anything else
/// starts, so that one that comes while the game is starting is not lost.
void CloseOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { stopAsked = true; };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int Play(const AppOptions& options, const std::string& /*file*/) {
    CloseOnSignals();
    App app(options);
    const std::filesystem::path& data = options.environment.dataDir;
    // Declared after the app, so it is destroyed first and the app closes last. A frame rate given
    // in the options turns vsync off and leaves the pace to the pacer.
    Display display({.title = "Vantry",
                     .size = options.environment.screenSize,
                     .sizeGiven = options.sizeGiven,
                     .vsync = !options.fps,
                     .placementFile = data.empty() ? std::filesystem::path() : data / "window.txt",
                     .icon = Assets::PathOf("art/ui/icon.svg"),
                     .windowClass = VANTRY_APP_ID});
    Speakers::Open();
    Haptics::UseControllers();
    UseSystemBrowser();
    // Captures the display by reference, so it must be declared after it and end before it.
    const ScopedSubscription drawing = OnFrame(Phase::Draw, [&] { display.Draw(); });

    bool open = true;
    bool minimised = false;
    DeviceInput devices;
    devices.onQuit.Add([&] { open = false; });
    devices.onFocus.Add([&](bool focused) { app.SetFocused(focused); });
    devices.onPause.Add([&](bool paused) { app.SetPaused(minimised = paused); });

    FramePacer pacer(options.fps.value_or(display.RefreshRate()));
    const Clock::time_point origin = Clock::now();
    // Polling sits in the loop's step, so the continue below still reaches it.
    for (Clock::time_point last = origin - kFirstFrame; open && !stopAsked; devices.Poll()) {
        const Clock::time_point now = Clock::now();
        if (minimised) {
            // If the rest is already over, the duration is negative and the sleep returns at once.
            std::this_thread::sleep_for(kRestWhileMinimised - (now - last));
        } else {
            const FramePacer::Seconds start = pacer.NextStart(now - origin);
            std::this_thread::sleep_until(origin + std::chrono::duration_cast<Clock::duration>(start));
        }
        const Duration elapsed = Clock::now() - last;
        // Moves by the time the game is told, not to a new clock reading, so what rounding drops
        // is counted in the next frame. It also moves while minimised, so the game gets no huge
        // step on return.
        last += std::chrono::duration_cast<Clock::duration>(elapsed);
        if (minimised) continue;
        display.SyncScreenSize();
        app.RunFrame(elapsed.count());
    }
    return 0;
}

}  // namespace
}  // namespace vantry

int main(int argc, char** argv) {
    const vantry::Program program{.name = "vantry",
                                  .summary = "Pull the pins, cut the ropes, save the princess.",
                                  .seed = std::random_device()()};
    return vantry::RunProgram(program, argc, argv, vantry::Play);
}
