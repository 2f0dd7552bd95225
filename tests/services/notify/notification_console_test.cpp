/*
 * Checks the series of sixty reminders that the console schedules when it starts and again when
 * the player returns to the game.
 */
#include "services/notify/notification_console.h"

#include "engine/core/data_file.h"
#include "state/state_fixture.h"

namespace vantry {
namespace {

using namespace std::chrono_literals;
using NotificationConsoleTest = StateTest;

constexpr DateTime kEvening = std::chrono::local_days(2022y / 3 / 1) + 20h + 15min + 42s;

TEST_F(NotificationConsoleTest, SchedulesOneReminderADayForSixtyDays) {
    const TempFolder folder;
    // The extra 700 ms must not show up in the delivery times, which are cut to whole seconds.
    Relaunch({.dataDir = folder.Path(), .date = kEvening + 700ms});
    Build("NotificationConsole: {title: Hello, message: Come back}");
    RunFrames(1);

    const auto& scheduled = Service<Notifications>().Scheduled();
    ASSERT_EQ(scheduled.size(), 60u);
    EXPECT_EQ(scheduled.front().deliveryTime, kEvening + 24h);
    EXPECT_EQ(scheduled.back().deliveryTime, kEvening + 60 * 24h);
    // Groups are numbered from 0, so the sixtieth ends in 59.
    EXPECT_EQ(scheduled.back().group, "notification_chanel59");
    EXPECT_THAT(ReadDataFile("notifications.json"), testing::HasSubstr("2022-03-02T20:15:42"));
    Restart();
}

TEST_F(NotificationConsoleTest, AReturnClearsWhatWasShownAndMovesTheSeriesOn) {
    Relaunch({.date = kEvening});
    Build("NotificationConsole: {isDebug: true}");
    const auto& service = Service<Notifications>();
    engine->SetFocused(false);
    // Debug mode spaces the reminders a minute apart. These frames last 90.5 seconds, so the one
    // due at 60 has been shown and the one due at 120 has not. The new series counts from second
    // 90.
    RunFrames(905, 0.1f);
    EXPECT_EQ(service.Shown().size(), 1u);

    engine->SetFocused(true);
    EXPECT_TRUE(service.Shown().empty());
    ASSERT_EQ(service.Scheduled().size(), 60u);
    EXPECT_EQ(service.Scheduled().front().deliveryTime, kEvening + 90s + 1min);
}

}  // namespace
}  // namespace vantry
