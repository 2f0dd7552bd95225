/*
 * Checks logging in and out through the account sheet, with the three callbacks of Login noted
 * down in one string. Game time stands still while the sheet is up and runs again once the login
 * has ended.
 */
#include "services/social/facebook_manager.h"

#include "services/online_fixture.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class FacebookManagerTest : public OnlineTest {
protected:
    void Login() {
        if (!FacebookManager::Instance()) Build("FacebookManager: {}");
        outcome.clear();
        // The callbacks append to the text, so one that is called twice, or two for one login,
        // would show in the comparison.
        FacebookManager::Instance()->Login([this] { outcome += "complete"; }, [this] { outcome += "cancelled"; },
                                           [this] { outcome += "error"; });
    }

    std::string outcome;
};

TEST_F(FacebookManagerTest, LogsInWithTheRightPassphraseWhileTimeStandsStill) {
    Login();
    EXPECT_EQ(Time::Scale(), 0);
    SignIn("ann");
    EXPECT_EQ(outcome, "complete");
    EXPECT_EQ(Time::Scale(), 1);
    const auto manager = FacebookManager::Instance();
    const std::string userId = manager->UserId();
    EXPECT_NE(manager->Token(), "");

    manager->Logout([this] { outcome = "out"; });
    EXPECT_EQ(outcome, "out");
    EXPECT_EQ(manager->Token(), "");

    Login();
    SignIn("ann", "open barley");
    // A wrong passphrase ends nothing: no callback runs and the sheet stays up with its problem
    // shown.
    EXPECT_EQ(outcome, "");
    EXPECT_NE(TextOf("txtSheetProblem"), "");
    // No field is tapped first, so this goes to the passphrase field, which must have been emptied
    // for the login to succeed.
    Type("open sesame");
    Tap("btnSheetOk");
    EXPECT_EQ(outcome, "complete");
    EXPECT_EQ(manager->UserId(), userId);
}

TEST_F(FacebookManagerTest, TellsACancelFromAFailure) {
    // Cancelling needs no server, whereas signing in runs into the refused connection.
    Connect({.serverUrl = RefusingUrl()});
    Login();
    Tap("btnSheetCancel");
    EXPECT_EQ(outcome, "cancelled");
    Login();
    SignIn("ann");
    EXPECT_EQ(outcome, "error");
    EXPECT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vantry
