#pragma once

#include "app/drive/pilot.h"
#include "support/engine_test.h"

namespace vantry {

/// A test of the whole game, played by a pilot. It fails if an exception escapes a callback.
class GameTest : public testing::Test {
protected:
    GameTest() {
        options.environment.dataDir = dataDir.Path();
        options.environment.offline = true;
        options.assetOverlay = assets.Path();
    }

    ~GameTest() override {
        pilot.reset();
        EXPECT_EQ(EscapedExceptionCount(), escapedBefore_) << "an exception escaped a callback: see the log";
    }

    /// Closes the running game, if any, and opens one with `options` on the same saves. It starts at its first frame,
    /// so preferences may be set before that.
    void Open(std::string scene = "") {
        options.scene = std::move(scene);
        pilot.emplace(options);
    }

    TempFolder dataDir;
    /// Files written here stand in for shipped assets.
    TempFolder assets;
    AppOptions options;
    std::optional<Pilot> pilot;

private:
    int escapedBefore_ = EscapedExceptionCount();
};

}  // namespace vantry
