/*
 * Implements the shared test fixture: an engine that can be restarted, files laid over the game's
 * assets, and frames run on request. It also counts exceptions that escape from callbacks, so a
 * test fails at its end over any it did not take.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

#include "engine/async/worker_pool.h"
#include "engine/scene/templates.h"

namespace vantry {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantry-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Passing an error code keeps `remove_all` from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << text;
}

LogCapture::LogCapture()
    : redirection_(Log::Redirect([this](Log::Level, std::string_view line) { lines_.emplace_back(line); })) {}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Starts from the present count, so exceptions left by earlier tests are not charged to this one.
EngineTest::EngineTest() : forgiven_(EscapedExceptionCount()) {
    Restart();
}

EngineTest::~EngineTest() {
    // Shut down first, so that exceptions thrown during shutdown are counted too.
    engine.reset();
    EXPECT_EQ(TakeEscapedExceptions(), 0) << "an exception escaped a callback: see the log";
}

void EngineTest::Restart(Environment environment) {
    engine.emplace(std::move(environment));
    // Repeated for each new engine, so files a test has written stay in force across restarts.
    Assets::Overlay(assets_.Path());
}

void EngineTest::RunFrames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        // Background work is finished before each frame, so its results don't depend on thread
        // timing.
        Service<WorkerPool>().WaitUntilIdle();
        engine->RunFrame(secondsEach);
    }
}

void EngineTest::RunFor(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    const double limit = Time::UnscaledNow() + limitSeconds;
    // Tested before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (Time::UnscaledNow() > limit) return false;
        RunFrames(1);
    }
    return true;
}

SceneObject& EngineTest::Build(const std::string& yaml, SceneObject* parent) {
    return Templates::Build(Node::Parse(yaml, "test"), parent);
}

int EngineTest::TakeEscapedExceptions() {
    // Returns what was added since the last call and moves the mark up: with 3 counted and 2
    // forgiven it gives 1, then 0.
    return EscapedExceptionCount() - std::exchange(forgiven_, EscapedExceptionCount());
}

}  // namespace vantry
