#include "app/frame_pacer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vantry {
namespace {

constexpr int kRefreshRate = 60;
/// How much longer than asked a sleep lasts, and what the loop does between a frame and the next sleep.
constexpr double kOversleep = 0.0003;
constexpr double kPolling = 0.0002;
constexpr int kFrames = 5000;

struct Played {
    double framesPerSecond = 0;
    /// Refreshes that showed no new frame, although each frame took less than a refresh.
    int missed = 0;
};

/// Plays frames that take `work` seconds each. Where `refreshesPerSecond` is given, the driver waits for the screen,
/// whose real rate may differ a little from the one the system tells.
Played Play(double work, std::optional<double> refreshesPerSecond = std::nullopt) {
    FramePacer pacer(kRefreshRate);
    Played played;
    double now = 0.0047;  // the first frame starts anywhere between two refreshes
    long lastRefresh = -1;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = pacer.NextStart(FramePacer::Seconds(now)).count();
        if (start > now) now = start + kOversleep;
        now += work;
        if (refreshesPerSecond) {
            const long refresh = static_cast<long>(std::floor(now * *refreshesPerSecond)) + 1;
            now = static_cast<double>(refresh) / *refreshesPerSecond;
            if (lastRefresh >= 0 && refresh > lastRefresh + 1) ++played.missed;
            lastRefresh = refresh;
        }
        now += kPolling;
    }
    played.framesPerSecond = kFrames / now;
    return played;
}

TEST(FramePacerTest, WithoutADriverThatWaitsTheGameDrawsAtTheScreensRate) {
    for (const double work : {0.001, 0.008, 0.015}) {
        EXPECT_NEAR(Play(work).framesPerSecond, kRefreshRate, 1) << work;
    }
    // Frames that take longer than a refresh follow one another at once.
    EXPECT_NEAR(Play(0.025).framesPerSecond, 1 / (0.025 + kPolling), 0.5);
}

TEST(FramePacerTest, WithADriverThatWaitsNoRefreshIsMissed) {
    for (const double screen : {59.94, 60.0, 60.02}) {
        for (const double work : {0.001, 0.005, 0.012, 0.016}) {
            const Played played = Play(work, screen);
            EXPECT_EQ(played.missed, 0) << screen << " " << work;
            EXPECT_NEAR(played.framesPerSecond, screen, 0.1) << screen << " " << work;
        }
    }
}

}  // namespace
}  // namespace vantry
