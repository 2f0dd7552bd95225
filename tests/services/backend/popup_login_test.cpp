/*
 * Drives the popup that asks for a player's name and country, by taps and typed text as a player
 * would. The name is saved and the follow-up called once the server has answered; until then the
 * popup can be left without effect.
 */
#include "services/backend/popup_login.h"

#include "services/online_fixture.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class PopupLoginTest : public OnlineTest {
protected:
    void Open() {
        StartManagers().ShowPopupLogin([this] { ++followUps; });
    }

    int followUps = 0;
};

TEST_F(PopupLoginTest, TakesSixteenCharactersAndNoSeparator) {
    Open();
    Tap("PopupLogin/btnOk");
    EXPECT_EQ(TextOf("waringName"), "Name can be empty!");

    // The underscore and both control characters are dropped, and typing takes the warning away.
    Type("Zoë_\t\u0085");
    EXPECT_FALSE(Scenes::FindActive("waringName"));
    Type("the_Magnificent One");
    EXPECT_EQ(TextOf("waringName"), "Name length cannot be longer than 16 characters");
    Tap("PopupLogin/btnOk");
    // Three characters of the first text and thirteen of the second make sixteen, with ë counted
    // as one although it takes two bytes in UTF-8.
    EXPECT_TRUE(RunUntil([] { return Data::UserName() == "ZoëtheMagnificen"; }));
    EXPECT_EQ(followUps, 1);
    EXPECT_FALSE(Scenes::FindActive("PopupLogin"));
}

TEST_F(PopupLoginTest, AFlagCountsOnlyOnceConfirmed) {
    Open();
    const std::string first = TextOf("countryName");
    Tap("btnFlag");
    Tap("flagCells/txtNameCountry");
    // Leaving by the back button drops the choice, while btnOk further down keeps it and stores
    // the country code.
    Tap("PopupFlag/btnBack");
    EXPECT_EQ(TextOf("countryName"), first);

    Tap("btnFlag");
    Tap("flagCells/txtNameCountry");
    const std::string picked = TextOf("flagCells/txtNameCountry");
    EXPECT_TRUE(Scenes::FindActive("flagCells/checkmark"));
    Tap("PopupFlag/btnOk");
    EXPECT_EQ(TextOf("countryName"), picked);
    EXPECT_EQ(Data::UserCountryCode(), "AF");
}

TEST_F(PopupLoginTest, StaysOpenWithoutAServerAndMayBeLeftWhileItWaits) {
    const SilentWebServer silent;
    Connect({.serverUrl = silent.Url()}, {});
    Open();
    Type("Ann");
    Tap("PopupLogin/btnOk");
    EXPECT_EQ(TextOf("waringName"), "Check your network connection again!");

    Tap("PopupLogin/btnOk");
    Tap("PopupLogin/btnBack");
    // Long enough for the abandoned request to end, which must neither save the name nor call the
    // follow-up.
    RunFor(15);
    EXPECT_EQ(followUps, 0);
    EXPECT_EQ(Data::UserName(), "");
}

}  // namespace
}  // namespace vantry
