/*
 * Buys a star in the castle popup and checks which map cards can be visited. The tests seed map,
 * coins or level before OpenCastle shows the popup, because the checks rely on what it draws from
 * that state. From there the pilot taps named buttons, and the results are read from widgets,
 * Utils, Data and the saves.
 */
#include "meta/menu/menu_fixture.h"
#include "meta/popups/castle/popup_castle.h"

namespace vantry {
namespace {

class CastleTest : public MenuFixture {
protected:
    PopupCastle& OpenCastle() {
        auto& popup = Place<PopupCastle>("popups/PopupCastle");
        popup.Initialized({}, {}, {}, Menu().ToShop());
        Hub().Popup().Show(popup);
        return popup;
    }
};

TEST_F(CastleTest, AStarIsPaidForAtItsMapsPriceAndHammeredIntoPlace) {
    OpenMenu([] { Data::SetCastleCurrentMap(2); });
    constexpr int kKeep = 14;
    Saves().SaveCastle[kKeep] = {.unlock = true, .star = 4};
    Utils::currentCoin = 1600;
    const PopupCastle& popup = OpenCastle();
    EXPECT_EQ(popup.elements[kKeep]->sprite, Sprite("castle/castles#keep4"));
    EXPECT_FALSE(IsActive("map2/inn"));

    pilot->Tap("btnBuild");
    EXPECT_EQ(TextOf("list2/keep/txtCost"), "1,500");
    EXPECT_EQ(TextOf("list2/inn/txtCost"), "600");
    pilot->Tap("list2/keep/btnBuildCastle");
    // 1600 - 1500 leaves 100, less than the 600 asked for the inn, which is why the inn's button
    // is not interactable further down.
    EXPECT_EQ(Utils::currentCoin, 100);
    EXPECT_FALSE(IsActive("groupButton"));
    pilot->Until("effectBuild");

    pilot->Tap("btnBuild");
    EXPECT_EQ(popup.elements[kKeep]->sprite, Sprite("castle/castles#keep5"));
    EXPECT_TRUE(IsActive("list2/keep/txtMax"));
    EXPECT_FALSE(pilot->Until("list2/inn/btnBuildCastle").Require<Button>().interactable);
    // Loading again shows that the fifth star was stored and not just set in memory.
    Saves().LoadData();
    EXPECT_EQ(Saves().SaveCastle[kKeep].star, 5);
}

TEST_F(CastleTest, MapsOpenAtTheirLevels) {
    OpenMenu();
    Utils::SetCurrentLevel(499);
    OpenCastle();
    pilot->Tap("btnMap");
    EXPECT_TRUE(IsActive("card2/lock"));
    EXPECT_FALSE(IsActive("card2/btnVisit"));

    pilot->Tap("card1/btnVisit");
    EXPECT_EQ(Data::CastleCurrentMap(), 1);
    EXPECT_TRUE(IsActive("map1"));
    EXPECT_FALSE(IsActive("map0"));
}

}  // namespace
}  // namespace vantry
