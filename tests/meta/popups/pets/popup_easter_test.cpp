/*
 * Checks the pet popup's cards, upgrades and level panel, and the motion of an object that follows
 * another. The popup tests start from OpenPets, which fixes levels and coins and then opens the
 * popup with its button. They compare what is on screen with the pet controller in the saves, the
 * coin count and Data::currentPet. The follower test needs no menu: it runs two bare scene objects
 * for set times and measures speed.
 */
#include "meta/popups/pets/popup_easter.h"

#include "meta/menu/menu_fixture.h"
#include "meta/popups/pets/pet_follower_dance.h"
#include "meta/rooms/base_room.h"
#include "state/catalogue/pet_collection.h"
#include "support/wears.h"

namespace vantry {
namespace {

constexpr int kKitten = 0;
constexpr int kOwl = 1;

class PopupEasterTest : public MenuFixture {
protected:
    /// Opens the popup with a hatched kitten that has come this far, and a newly hatched owl.
    void OpenPets(int level, int segment, int coins) {
        // Coins and pets are set before btnPet is tapped, so the popup opens on their final state.
        OpenMenu();
        Utils::AddCoins(coins);
        Pets().UnlockPet(kKitten);
        Pets().UnlockPet(kOwl);
        Pets().SetLevelAndSegement(kKitten, level, segment);
        pilot->Tap("btnPet");
    }

    static PetDataController& Pets() { return *Saves().petDataController; }
    static PopupEaster& Popup() { return *GamePopup::Copy<PopupEaster>(Hub().popupEasterHandler); }
};

TEST_F(PopupEasterTest, EveryPetHasItsCardItsLevelsAndTheAnimationsThatTheGamePlays) {
    OpenPets(1, 0, 0);
    // Fatal on a mismatch, because the loop below indexes the popup's pets by every catalogue id.
    ASSERT_EQ(std::ssize(Popup().pets), PetCollection::Length());
    for (int id = 0; id < PetCollection::Length(); ++id) {
        SkeletonImage& pet = *Popup().pets[id];
        SCOPED_TRACE(pet.Asset());
        EXPECT_EQ(pet.Asset(), PetCollection::GetSkeletonAsset(id));
        EXPECT_EQ(Popup().eggs[id]->SkinName(), PetCollection::Instance().infos[id].name);
        for (const char* animation : {"Idle", "Run", "Win", "Lose", "Dance"}) EXPECT_GT(pet.Duration(animation), 0);
        for (int level = 1; level <= kMaxPetLevel; ++level) {
            EXPECT_NO_THROW(pet.SkinNamed("Level" + std::to_string(level)));
        }
    }
}

TEST_F(PopupEasterTest, TheTenthStepRaisesAndChoosesThePetAndItsBarFillsThenEmpties) {
    // The kitten stands at level 2 with 9 segments and has exactly the price of the tenth. One tap
    // therefore leaves no coins and carries it to level 3, segment 0.
    OpenPets(2, 9, PetCollection::Instance().costUpgradeLevel3[9]);
    pilot->Tap("kitten/btnUpgrade");
    EXPECT_EQ(Pets().GetLevelAndSegement(kKitten), std::pair(3, 0));
    EXPECT_EQ(Data::currentPet, kKitten);
    EXPECT_TRUE(Wears(*Hub().menuRoom->cutePet, "Level3"));
    EXPECT_EQ(TextOf("txtCurrentCoin"), "0");
    EXPECT_FALSE(Popup().btnUpgrades[kOwl]->interactable);

    // The bar lags behind the data: the saved segment is already 0, yet the bar first runs up past
    // 0.9 and drops to 0 only afterwards.
    pilot->Wait(0.3f);
    EXPECT_GT(Popup().progresses[kKitten]->fillAmount, 0.9f);
    pilot->Wait(0.3f);
    EXPECT_EQ(Popup().progresses[kKitten]->fillAmount, 0);

    // Calling the handler directly goes round the button's own state. With no coins left it must
    // refuse by itself and leave the kitten at (3, 0).
    Popup().OnUpgradeButtonPressed(kKitten);
    EXPECT_EQ(Pets().GetLevelAndSegement(kKitten), std::pair(3, 0));
}

TEST_F(PopupEasterTest, AFullGrownPetTakesNoMoreCoins) {
    OpenPets(4, 9, 9000);
    pilot->Tap("kitten/btnUpgrade");
    EXPECT_TRUE(IsActive("kitten/txtMax"));
    EXPECT_FALSE(IsActive("kitten/btnUpgrade"));

    // Taken after the upgrade to level 5, so any later change would come from the refused press
    // alone.
    const int coins = Utils::currentCoin;
    Popup().OnUpgradeButtonPressed(kKitten);
    EXPECT_EQ(Utils::currentCoin, coins);
    EXPECT_EQ(Pets().GetLevelAndSegement(kKitten), std::pair(5, 0));
}

TEST_F(PopupEasterTest, ThePanelOffersTheLevelsReachedAndNoPet) {
    OpenPets(2, 0, 0);
    pilot->Tap("kitten/btnSelect");
    EXPECT_TRUE(IsActive("btnNoPet/mark"));
    // The kitten has reached level 2. Index 2 is the third level, which it has not reached.
    EXPECT_FALSE(Popup().btnSwitchPetsLevel[2]->interactable);
    pilot->Tap("level1");
    EXPECT_TRUE(IsActive("level1/mark") && !IsActive("btnNoPet/mark"));
    pilot->Tap("btnClosePanel");
    EXPECT_TRUE(Wears(*Popup().pets[kKitten], "Level1"));

    // One panel serves both pets, so opening it for the owl has to drop the kitten's mark and swap
    // the pictures.
    pilot->Tap("owl/btnSelect");
    EXPECT_FALSE(IsActive("level1/mark"));
    EXPECT_EQ(Popup().petSelects[4]->Asset(), "pets/owl");
    pilot->Tap("btnNoPet");
    EXPECT_EQ(Data::currentPet, Data::kNoPet);
    EXPECT_FALSE(IsActive("cutePet") || IsActive("effectUse"));
}

using PetFollowerDanceTest = EngineTest;

TEST_F(PetFollowerDanceTest, ItBacksOffThenTurnsToFollowAndWalksFasterLeftward) {
    SceneObject& target = SceneObject::Create("target");
    SceneObject& pet = SceneObject::Create("pet");
    pet.AddComponent<PetFollowerDance>([&](PetFollowerDance& follower) {
        follower.target = &target;
        follower.idleTime = 0.5f;
    });
    // Gives the mean signed speed, distance moved along x divided by time, so a negative result
    // means leftward.
    const auto speedOver = [&](float seconds) {
        const float from = pet.LocalPosition().x;
        RunFor(seconds);
        return (pet.LocalPosition().x - from) / seconds;
    };
    EXPECT_NEAR(speedOver(1), 100, 5);

    // Mirroring the target makes it face left. For the first 0.4 s, within the idleTime of 0.5,
    // the pet already moves left but still faces right; by 0.6 s it has turned. Its steady pace is
    // then 180 leftward, against 100 rightward before.
    target.SetLocalScale({-1, 1});
    EXPECT_LT(speedOver(0.4f), -80);
    EXPECT_EQ(pet.LocalScale().x, 1);
    RunFor(0.2f);
    EXPECT_EQ(pet.LocalScale().x, -1);
    EXPECT_NEAR(speedOver(1), -180, 5);
}

}  // namespace
}  // namespace vantry
