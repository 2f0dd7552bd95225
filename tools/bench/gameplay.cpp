#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>

#include <fmt/core.h>

#include "app/drive/level_player.h"
#include "bench.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/physics/body.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/liquid_surface.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/interface.h"
#include "level/flow/game_manager.h"
#include "no_textures.h"
#include "state/catalogue/config.h"
#include "state/data/limits.h"
#include "state/data/utils.h"

namespace vantry::bench {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kBytesPerMegabyte = 1024.0 * 1024;
constexpr double kKilobytesPerMegabyte = 1024;
constexpr int kFrameRates[] = {60, 144};
constexpr int kEarlyLoads = 20;
constexpr int kLateLoads = 200;

AppOptions InGameplay(int fps = 60) {
    AppOptions options;
    options.scene = "MainGame";
    options.environment.offline = true;
    options.fps = fps;
    return options;
}

/// One of the memory figures that the kernel keeps for this process.
double MemoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field + ":" && status >> kilobytes) return kilobytes / kKilobytesPerMegabyte;
    }
    throw std::runtime_error("the kernel does not report " + field);
}

/// What the program has taken from the heap and not given back, the allocator's own slack left out.
double HeapMb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

/// Draws the frame to the end. Offscreen, the driver would only queue the work until its pixels are asked for.
void Show(Pilot& pilot) {
    pilot.Eyes().Capture();
}

/// Runs frames until the attempt under way has given way to another with its level.
void AwaitNextAttempt(Pilot& pilot, Ref<GameManager> old) {
    if (!pilot.WaitUntil([&] { return !old && GameManager::instance && GameManager::instance->mapLevel; })) {
        throw PilotError("the next level did not come");
    }
}

/// The level with the most liquid particles and the one with the most other bodies (ropes, stones, figures): the
/// heaviest frames that the game ships.
std::vector<std::string> HeaviestLevels() {
    const App app(InGameplay());
    std::pair<std::size_t, std::string> mostDrops;
    std::pair<std::size_t, std::string> mostBodies;
    for (const std::string& name : Assets::List("levels")) {
        const std::string key = name.substr(name.find('/') + 1);
        const SceneObject& level = Templates::Load(key);
        const std::size_t drops = level.GetComponentsInChildren<LiquidDrop>().size();
        mostDrops = std::max(mostDrops, {drops, key});
        mostBodies = std::max(mostBodies, {level.GetComponentsInChildren<Body>().size() - drops, key});
        Templates::Unload(key);
    }
    if (mostDrops.second == mostBodies.second) return {mostDrops.second};
    return {mostDrops.second, mostBodies.second};
}

/// Splits each frame of the main thread into physics, the rest of the game's logic, and drawing.
class FrameMeter {
public:
    /// Before the first frame, so that the physics world's own step falls between this meter's marks. `draw` draws the
    /// frame and says how many draw calls and triangles it took.
    explicit FrameMeter(std::function<std::pair<int, int>()> draw)
        : draw_(std::move(draw)),
          subscriptions_{
              OnFrame(Phase::Input, [this] { frameStart_ = WorkedMs(), physics_ = 0; }),
              OnFrame(Phase::PhysicsStep, [this] { stepStart_ = WorkedMs(); }),
              OnFrame(Phase::AfterPhysicsStep, [this] { physics_ += WorkedMs() - stepStart_; }),
              OnFrame(Phase::Draw,
                      [this] {
                          const double start = WorkedMs();
                          const auto [calls, triangles] = draw_();
                          drawn_ = WorkedMs() - start;
                          drawCalls_ = std::max(drawCalls_, calls);
                          triangles_ = std::max(triangles_, triangles);
                      }),
              OnFrame(Phase::Commit, [this] { EndFrame(); }),
          } {}

    bool metering = false;

    void ReportAll() {
        for (auto& [name, values] : std::initializer_list<std::pair<const char*, std::vector<double>*>>{
                 {"frame", &frame_}, {"physics", &physicsMs_}, {"logic", &logicMs_}, {"draw", &drawMs_}}) {
            Report(fmt::format("{}_p50_ms", name), Percentile(*values, 0.5));
            Report(fmt::format("{}_p99_ms", name), Percentile(*values, 0.99));
        }
        Report("frames", static_cast<double>(frame_.size()));
        Report("draw_calls", drawCalls_);
        Report("triangles", triangles_);
    }

private:
    void EndFrame() {
        if (!metering) return;
        const double total = WorkedMs() - frameStart_;
        frame_.push_back(total);
        physicsMs_.push_back(physics_);
        drawMs_.push_back(drawn_);
        logicMs_.push_back(total - physics_ - drawn_);
    }

    std::function<std::pair<int, int>()> draw_;
    double frameStart_ = 0, stepStart_ = 0, physics_ = 0, drawn_ = 0;
    int drawCalls_ = 0;
    int triangles_ = 0;
    std::vector<double> frame_, physicsMs_, logicMs_, drawMs_;
    ScopedSubscription subscriptions_[5];
};

/// Plays a level's solution at a frame rate, drawing every frame: into an offscreen window with real textures, or, if
/// the third argument is "list", only into a draw list whose textures are discarded, which leaves the driver out.
void PlayLevel(const std::vector<std::string>& arguments) {
    Pilot pilot(InGameplay(std::stoi(arguments.at(1))));
    NoTextures textures;
    Atlas atlas(textures);
    DrawList list(atlas);
    const bool onlyList = arguments.at(2) == "list";
    FrameMeter meter([&]() -> std::pair<int, int> {
        if (!onlyList) {
            pilot.Eyes().Draw();
            return {pilot.Eyes().Stats().drawCalls, pilot.Eyes().Stats().triangles};
        }
        atlas.BeginFrame(false);
        list.Begin(Screen::Size());
        PaintScene(list);
        return {static_cast<int>(list.Batches().size()), static_cast<int>(list.Indices().size() / 3)};
    });
    ChooseLevel(arguments.at(0));
    LevelPlayer player(pilot);
    meter.metering = true;
    player.Play(player.Plan().solution);
    player.AwaitOutcome();
    meter.ReportAll();
}

void Frames() {
    for (const std::string& key : HeaviestLevels()) {
        for (const int fps : kFrameRates) {
            const std::string prefix = fmt::format("frames_{}_{}fps_", key, fps);
            for (const auto& [name, value] : RunPart("play-level", {key, std::to_string(fps), "display"}))
                Report(prefix + name, value);
            // The same frames again with the driver left out: the engine's own share of the main thread.
            const Figures engine = RunPart("play-level", {key, std::to_string(fps), "list"});
            for (const char* share : {"p50", "p99"}) {
                Report(fmt::format("{}engine_frame_{}_ms", prefix, share),
                       FigureOf(engine, fmt::format("frame_{}_ms", share)));
                Report(fmt::format("{}paint_{}_ms", prefix, share), FigureOf(engine, fmt::format("draw_{}_ms", share)));
            }
        }
    }
}

/// Goes from each level to the next as the Next button does, across every world, and times each until the next
/// level's first picture is finished.
void WalkLevels(const std::vector<std::string>&) {
    Pilot pilot(InGameplay());
    AwaitNextAttempt(pilot, nullptr);
    Show(pilot);
    std::vector<double> loads;
    std::vector<double> worldChanges;
    for (int level = 2; level <= Config::MaxLevelCanReach(); ++level) {
        Utils::SetCurrentLevel(level);
        const Ref<GameManager> old = GameManager::instance;
        const double wait = Milliseconds([&] {
            GameManager::instance->OnNextLevel();
            AwaitNextAttempt(pilot, old);
            Show(pilot);
        });
        ((level - 1) % kLevelsPerWorld == 0 ? worldChanges : loads).push_back(wait);
    }
    Report("next_level_median_ms", Percentile(loads, 0.5));
    Report("next_level_p99_ms", Percentile(loads, 0.99));
    Report("next_level_world_change_median_ms", Percentile(worldChanges, 0.5));
    Report("next_level_world_change_longest_ms", Percentile(worldChanges, 1));
}

void NextLevel() {
    for (const auto& [name, value] : RunPart("walk-levels")) Report(name, value);
}

/// From the process's start until Play can be tapped. `arguments` holds when the parent started it.
void StartUpPart(const std::vector<std::string>& arguments) {
    const double launched =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch() -
                                                  std::chrono::nanoseconds(std::stoll(arguments.at(0))))
            .count();
    Report("launch_ms", launched);

    std::optional<Pilot> pilot;
    double work = Milliseconds([&] { pilot.emplace(AppOptions()).Eyes(); });
    double shown = work;
    const auto ready = [] {
        const SceneObject* play = Scenes::FindActive("btnStartLevel");
        return play && Service<Interface>().TapPositionOf(*play);
    };
    int frames = 0;
    while (!ready()) {
        if (Time::UnscaledNow() > Pilot::kPatience) throw PilotError("the menu did not come");
        const double frame = Milliseconds([&] {
            pilot->Step();
            Show(*pilot);
        });
        work += frame;
        shown += std::max(frame, kFrameMs);
        ++frames;
    }
    Report("work_ms", work);
    Report("frames", frames);
    Report("shown_ms", shown);
}

void StartUp() {
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    const Figures figures =
        RunPart("start-up", {std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(started).count())});
    const double launch = FigureOf(figures, "launch_ms");
    Report("start_up_launch_ms", launch);
    Report("start_up_work_ms", FigureOf(figures, "work_ms"));
    Report("start_up_frames", FigureOf(figures, "frames"));
    Report("start_up_to_menu_ms", launch + FigureOf(figures, "shown_ms"));
}

/// Loads and draws one level after another, with real textures or none. `arguments` says which.
void LoadMany(const std::vector<std::string>& arguments) {
    const bool display = arguments.at(0) == "display";
    Pilot pilot(InGameplay());
    NoTextures textures;
    Atlas atlas(textures);
    DrawList list(atlas);
    const auto draw = [&] {
        if (display) return Show(pilot);
        atlas.BeginFrame(true);
        list.Begin(Screen::Size());
        PaintScene(list);
    };
    AwaitNextAttempt(pilot, nullptr);
    draw();
    double early = 0;
    for (int load = 1; load <= kLateLoads; ++load) {
        Utils::SetCurrentLevel(load % Config::MaxLevelCanReach() + 1);
        GameManager::instance->OnNextLevel();
        AwaitNextAttempt(pilot, GameManager::instance);
        draw();
        pilot.Wait(0.1f);
        if (load == kEarlyLoads) early = HeapMb();
    }
    Report("heap_mb", HeapMb());
    Report("heap_growth", HeapMb() / early);
    Report("rss_mb", MemoryMb("VmRSS"));
    Report("peak_rss_mb", MemoryMb("VmHWM"));
}

void Memory() {
    const Figures game = RunPart("load-many", {"no-display"});
    const Figures whole = RunPart("load-many", {"display"});
    Report("memory_game_heap_mb", FigureOf(game, "heap_mb"));
    Report("memory_game_heap_growth", FigureOf(game, "heap_growth"));
    Report("memory_driver_heap_mb", FigureOf(whole, "heap_mb") - FigureOf(game, "heap_mb"));
    Report("memory_rss_mb", FigureOf(whole, "rss_mb"));
    Report("memory_peak_rss_mb", FigureOf(whole, "peak_rss_mb"));
}

const Part playLevel("play-level", PlayLevel);
const Part walkLevels("walk-levels", WalkLevels);
const Part startUpPart("start-up", StartUpPart);
const Part loadMany("load-many", LoadMany);
const Benchmark frames("frames", Frames);
const Benchmark nextLevel("next_level", NextLevel);
const Benchmark startUp("start_up", StartUp);
const Benchmark memory("memory", Memory);

}  // namespace
}  // namespace vantry::bench
