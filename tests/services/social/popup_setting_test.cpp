/*
 * Drives the settings popup: its switches, the update button, and the backup and restore of the
 * player's data through an account on the server. Backup and restore sign the player in if needed,
 * show a dialog that compares both sides when there is something to replace, and end with a
 * notice. The tests read the dialog to learn what the server holds, and plant broken entries
 * through Backend to see how damage is handled.
 */
#include "services/social/popup_setting.h"

#include "engine/haptics/haptics.h"
#include "platform/backend/backend.h"
#include "services/backend/backup_record.h"
#include "services/backend/notices.h"
#include "services/backend/playfab_helper.h"
#include "services/online_fixture.h"
#include "services/social/facebook_manager.h"
#include "state/sound/sound_manager.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class PopupSettingTest : public OnlineTest {
protected:
    PopupSetting& Open() {
        GamePopup& hub = GamePopup::Instance() ? *GamePopup::Instance() : StartManagers();
        // Empty callbacks are passed, as the tests look at the popup itself and not at what its
        // owner does.
        hub.ShowSettingPopup({}, {}, {}, {});
        return *GamePopup::Copy<PopupSetting>(hub.popupSettingHandler);
    }

    /// Opens the popup, signs in and makes the account's first backup.
    void BackUp() {
        Open();
        // A new account has nothing to replace, so the notice follows without a dialog to confirm.
        Tap("btnBackupData");
        SignIn("ann");
        EXPECT_EQ(TakeNotice(), OnlineNotices::kBackupDone);
    }

    static std::string Arrow(const std::string& name) {
        const SceneObject* arrow = Scenes::FindActive(name);
        return arrow ? arrow->Require<Image>().sprite.Name() : "none";
    }
};

TEST_F(PopupSettingTest, SwitchesSlideAndTakeEffectAtOnce) {
    const PopupSetting& popup = Open();
    int pulses = 0;
    Haptics::Started().Add([&](const HapticPattern&) { ++pulses; });
    for (const bool again : {false, true}) {
        Tap("btnVibration");
        Tap("btnMusic");
        RunFor(0.5f);
        // The counter is not reset between the passes, so 1 after both means that just the first
        // pass made the device pulse.
        EXPECT_EQ(pulses, 1);
        // The first pass mutes the music and moves the handle left, the second undoes both. The
        // half second before lets the slide reach its end, as the position is compared exactly.
        EXPECT_EQ(SoundManager::Instance()->audioSouceBG->IsMuted(), !again);
        EXPECT_EQ(popup.musicHandle->Object().LocalPosition().x, again ? popup.rightPosX : popup.leftPosX);
        EXPECT_EQ(popup.txtMusicOn->Object().ActiveSelf(), again);
    }
}

TEST_F(PopupSettingTest, OffersAnUpdateOnlyToAnotherVersion) {
    StartManagers();
    Service<Environment>().version = "1.2";
    // The published v1_2 means the same version as 1.2, so it brings no offer. Neither does an
    // empty value, nor a newer version that the player has declined.
    for (const auto& [newest, declined, offered] :
         {std::tuple("", false, false), {"v1_2", false, false}, {"v1_3", false, true}, {"v1_3", true, false}}) {
        Data::currentVersion = newest;
        Data::SetDontShowUpdateAgain(declined);
        EXPECT_EQ(Open().btnUpdate->Object().ActiveSelf(), offered) << newest;
        Tap("PopupSetting/btnBack");
    }
}

TEST_F(PopupSettingTest, TheDialogShowsWhatEachDirectionWouldChange) {
    BackUp();
    EXPECT_EQ(Data::DataVersion(), 1);
    Utils::AddCoins(70);

    Tap("btnRestoreData");
    EXPECT_EQ(TextOf("left/txtHeading"), "Server Data");
    EXPECT_EQ(TextOf("right/txtCoin"), "70");
    // The left side is the source and the right side what would be overwritten. Restoring would
    // take the device from 70 coins to 0, so the arrow falls; the levels are equal and get no
    // arrow. For a backup the sides swap and the arrow rises.
    EXPECT_EQ(Arrow("arrowCoinRigth"), "ui/online#fall");
    EXPECT_EQ(Arrow("arrowLevelRigth"), "none");
    Tap("btnNo");
    EXPECT_EQ(Utils::currentCoin, 70);

    Tap("btnBackupData");
    EXPECT_EQ(TextOf("left/txtCoin"), "70");
    EXPECT_EQ(Arrow("arrowCoinRigth"), "ui/online#rise");
    // The device logs in meanwhile, as the leaderboard makes it, and the backup must still go to the account.
    PlayfabHelper::Instance()->RequestLogin();
    Tap("PopupOkCloseNotification/btnOk");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kBackupDone);
    // The dialog loads the account's data from the server again, so the 70 on the left proves
    // where the backup went.
    Tap("btnRestoreData");
    EXPECT_EQ(TextOf("left/txtCoin"), "70");
}

TEST_F(PopupSettingTest, ADamagedBackupIsReportedAndChangesNothing) {
    BackUp();
    Utils::AddCoins(70);
    const PlayerData before = BackupRecord::Write();

    // The dialog does not depend on this entry, so it still opens and the damage is reported after
    // the player agrees. With data_part1 spoilt, further down, there is nothing to compare and the
    // notice comes at once.
    Service<Backend>().SetPlayerData({{"data_part4", "0_x"}}, {}, {});
    Tap("btnRestoreData");
    Tap("PopupOkCloseNotification/btnOk");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kDamagedBackup);

    Service<Backend>().SetPlayerData({{"data_part1", "rubbish"}}, {}, {});
    Tap("btnRestoreData");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kDamagedBackup);
    EXPECT_EQ(BackupRecord::Write(), before);
}

TEST_F(PopupSettingTest, ADamagedBackupCanBeReplacedOnceThePlayerAgrees) {
    BackUp();
    Service<Backend>().SetPlayerData({{"data_part1", "rubbish"}}, {}, {});
    Utils::currentCoin = 70;

    Tap("btnBackupData");
    // Declining must leave the damaged backup as it is, so the next attempt gives the same
    // warning.
    Tap("PopupOkCloseNotification/btnNo");
    Tap("btnBackupData");
    EXPECT_TRUE(TextOf("PopupOkCloseNotification/txtMessage").starts_with("The backup on the server is damaged"));
    Tap("PopupOkCloseNotification/btnOk");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kBackupDone);

    Tap("btnRestoreData");
    EXPECT_EQ(TextOf("left/txtCoin"), "70");
}

TEST_F(PopupSettingTest, SuccessIsNeverClaimedForWhatDidNotHappen) {
    Open();
    Tap("btnRestoreData");
    SignIn("ann");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kNothingToRestore);

    const LogCapture log;
    Tap("btnBackupData");
    // Waits for the dialog, so that the server is still there for loading the data and gone when
    // the backup is sent.
    TextOf("left/txtCoin");
    server.reset();
    Tap("PopupOkCloseNotification/btnOk");
    // Gives a notice that should not come the time to appear before its absence is checked.
    RunFor(1);
    EXPECT_TRUE(log.Contains("ERROR:"));
    EXPECT_FALSE(Scenes::FindActive("PopupNotification"));
    EXPECT_EQ(Data::DataVersion(), 1);
}

TEST_F(PopupSettingTest, EveryFailedLoginLiftsTheBlock) {
    // Accepts the social login and answers anything else with 401, so the login fails at its
    // second stage. The first stage must then be undone as well, which IsLoggedIn shows.
    const FakeWebServer refusing([](const WebRequest& request) {
        const bool signsIn = request.url == "/social/login";
        return WebResponse{.status = signsIn ? 200 : 401, .body = R"({"userId": "u", "accessToken": "stale"})"};
    });
    Connect({.serverUrl = refusing.Url()});
    Open();
    Tap("btnBackupData");
    Tap("btnSheetCancel");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kLoginCancelled);

    Tap("btnBackupData");
    SignIn("ann");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kLoginError);
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());

    Service<Environment>().offline = true;
    Tap("btnRestoreData");
    EXPECT_EQ(TakeNotice(), OnlineNotices::kCheckConnection);
    // Tap throws if it cannot reach its object, so this tap, like those after the earlier
    // failures, proves that input is no longer blocked.
    Tap("PopupSetting/btnBack");
}

}  // namespace
}  // namespace vantry
