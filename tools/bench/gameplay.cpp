#include <algorithm>
#include <ctime>
#include <fstream>

#include "app/drive/level_player.h"
#include "bench.h"
#include "engine/core/screen.h"
#include "engine/physics/body.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/interface.h"
#include "level/flow/game_manager.h"
#include "no_textures.h"
#include "state/catalogue/config.h"
#include "state/data/utils.h"

namespace vantry::bench {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kKilobytesPerMegabyte = 1024;
/// The levels before the first room item, which go straight on to the next.
constexpr int kPlainLevels = 4;
constexpr int kEarlyLoads = 20;
constexpr int kLateLoads = 200;

AppOptions InGameplay() {
    AppOptions options;
    options.scene = "MainGame";
    options.environment.offline = true;
    return options;
}

/// The time that this thread has worked, which other programs on the machine do not lengthen.
double WorkedMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration<double, std::milli>(std::chrono::seconds(now.tv_sec) +
                                                     std::chrono::nanoseconds(now.tv_nsec))
        .count();
}

/// One of the memory figures that the kernel keeps for this process.
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field + ":" && status >> kilobytes) return kilobytes / kKilobytesPerMegabyte;
    }
    throw std::runtime_error("the kernel does not report " + field);
}

/// The key of the level with the most bodies.
std::string HeaviestLevel() {
    const App app(InGameplay());
    std::pair<std::size_t, std::string> heaviest;
    for (const std::string& name : Assets::List("levels")) {
        const std::string key = name.substr(name.find('/') + 1);
        heaviest = std::max(heaviest, {Templates::Load(key).GetComponentsInChildren<Body>().size(), key});
        Templates::Unload(key);
    }
    return heaviest.second;
}

/// Builds the draw list of every frame, and notes what each frame cost.
struct FrameMeter {
    NoTextures textures;
    Atlas atlas{textures};
    DrawList list{atlas};
    std::vector<double> frameMs;
    std::size_t mostDrawCalls = 0;

    void Paint() {
        atlas.BeginFrame(false);
        list.Begin(Screen::Size());
        PaintScene(list);
        mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
    }

    Routine Run() {
        // The first picture belongs to the load.
        Paint();
        for (double last = WorkedMs();;) {
            co_await EndOfFrame();
            Paint();
            const double now = WorkedMs();
            frameMs.push_back(now - std::exchange(last, now));
        }
    }
};

/// Plays the heaviest level's solution.
void Frames() {
    const std::string key = HeaviestLevel();
    Pilot pilot(InGameplay());
    ChooseLevel(key);
    LevelPlayer player(pilot);

    FrameMeter meter;
    const ScopedSubscription metering = Spawn(meter.Run());
    player.Play(player.Plan().solution);
    player.AwaitOutcome();

    std::ranges::sort(meter.frameMs);
    Report("frame_p99_ms", meter.frameMs.at(meter.frameMs.size() * 99 / 100));
    Report("draw_calls", static_cast<double>(meter.mostDrawCalls));
}

/// Draws the frame to the end. Offscreen, the driver would only queue the work until its pixels are asked for.
void Show(Pilot& pilot) {
    pilot.Eyes().Capture();
}

/// Runs frames until the attempt under way has given way to another with its level, and draws that.
void DrawNextAttempt(Pilot& pilot, Ref<GameManager> old) {
    if (!pilot.WaitUntil([&] { return !old && GameManager::instance && GameManager::instance->mapLevel; })) {
        throw PilotError("the next level did not come");
    }
    Show(pilot);
}

/// The longest of the first few waits from the tap on Next to the next level's first picture.
void NextLevel() {
    Pilot pilot(InGameplay());
    DrawNextAttempt(pilot, nullptr);
    double longest = 0;
    for (int level = 0; level < kPlainLevels; ++level) {
        LevelPlayer player(pilot);
        player.Play(player.Plan().solution);
        const SceneObject& next = pilot.Until("btnTabNext");
        pilot.Wait(1);
        Show(pilot);

        const Ref<GameManager> old = GameManager::instance;
        const Vec2 position = Service<Interface>().TapPositionOf(next).value();
        const double wait = Milliseconds([&] {
            pilot.Tap(position);
            DrawNextAttempt(pilot, old);
        });
        longest = std::max(longest, wait);
    }
    Report("next_level_ms", longest);
}

/// From nothing until Play can be tapped. A frame counts as long as a display would hold it, at the least.
void StartUp() {
    std::optional<Pilot> pilot;
    double total = Milliseconds([&] { pilot.emplace(AppOptions()).Eyes(); });
    const auto ready = [] {
        const SceneObject* play = Scenes::FindActive("btnStartLevel");
        return play && Service<Interface>().TapPositionOf(*play);
    };
    while (!ready()) {
        if (Time::UnscaledNow() > Pilot::kPatience) throw PilotError("the menu did not come");
        const double frame = Milliseconds([&] {
            pilot->Step();
            Show(*pilot);
        });
        total += std::max(frame, kFrameMs);
    }
    Report("start_to_menu_ms", total);
}

/// Loads and draws one level after another.
void Memory() {
    Pilot pilot(InGameplay());
    DrawNextAttempt(pilot, nullptr);
    double early = 0;
    for (int load = 1; load <= kLateLoads; ++load) {
        Utils::SetCurrentLevel(load % Config::MaxLevelCanReach());
        GameManager::instance->OnNextLevel();
        DrawNextAttempt(pilot, GameManager::instance);
        pilot.Wait(0.1f);
        if (load == kEarlyLoads) early = MemoryMb("VmRSS");
    }
    Report("rss_growth", MemoryMb("VmRSS") / early);
    Report("peak_rss_mb", MemoryMb("VmHWM"));
}

const Benchmark frames("frames", Frames);
const Benchmark nextLevel("next_level", NextLevel);
const Benchmark startUp("start_up", StartUp);
const Benchmark memory("memory", Memory);

}  // namespace
}  // namespace vantry::bench
