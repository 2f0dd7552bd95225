#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"

namespace vantry {

/// A new, empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    /// Writes a file, with the folders above it.
    void Write(const std::string& file, const std::string& text) const;

private:
    std::filesystem::path path_;
};

/// Takes the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture();

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;

private:
    std::vector<std::string> lines_;
    ScopedSubscription redirection_;
};

/// A test with a running engine and an empty scene, on a stepped clock. It fails if an exception escapes a callback.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another. Assets written by the test stay.
    void Restart(Environment environment = {});

    void RunFrames(int count, float secondsEach = kFrame);
    void RunFor(float seconds);
    /// Runs frames until `condition` holds, and says whether it did within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    /// Builds an object in the scene from template text.
    static SceneObject& Build(const std::string& yaml, SceneObject* parent = nullptr);

    /// Adds an asset for this test, or hides a shipped one: `WriteAsset("prefabs/crate.yaml", "...")`.
    void WriteAsset(const std::string& file, const std::string& text) const { assets_.Write(file, text); }

    /// How many exceptions have escaped callbacks since it was last asked. Those it counts no longer fail the test.
    int TakeEscapedExceptions();

private:
    TempFolder assets_;
    int forgiven_;

protected:
    std::optional<Engine> engine;
};

}  // namespace vantry
