/*
 * Runs the pets popup, where shards hatch eggs, coins buy growth in segments, and a pet is chosen
 * together with the level it is shown at. Progress lives in the pet records, and the choice in
 * Data::currentPet and Data::petLevel; the views are redrawn from these. RefeshUI redraws
 * everything, while RefreshUIPetUpgrade covers only coins, bars and prices. Every choice goes
 * through Choose, which also updates the menu's room. The per-pet arrays are parallel: one index
 * means the same pet in all of them.
 */
#include "meta/popups/pets/popup_easter.h"

#include "meta/popups/game_popup.h"
#include "meta/popups/rewards/popup_shop.h"
#include "meta/rooms/base_room.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kHatchSeconds = 0.8f;
constexpr float kFillSeconds = 0.5f;
// The marks at 0 to kMaxPetLevel - 1 stand for levels 1 to kMaxPetLevel, so the next position is
// the one for no pet.
constexpr int kNoPetMark = kMaxPetLevel;
// Matches no position, so MarkLevelChoice switches every mark off.
constexpr int kNoMark = -1;

PetDataController& Records() {
    return *DataController::instance->petDataController;
}

float FillOf(int segment) {
    // Without the cast this would be an integer division, giving 0 for every segment short of a
    // full level.
    return static_cast<float>(segment) / kSegmentsPerPetLevel;
}

void Dress(SkeletonImage& pet, int level) {
    DressOrRetry(pet, [&pet, level] { SkeletonExtension::ChangeSkin(pet, PetCollection::SkinOfLevel(level)); });
}

}  // namespace

void PopupEaster::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnClose", btnClose);
    fields("btnToShop", btnToShop);
    fields("txtCurrentCoin", txtCurrentCoin);
    fields("effect", effect);
    fields("btnHatchAvaiable", btnHatchAvaiable);
    fields("btnHatchDisable", btnHatchDisable);
    fields("pets", pets);
    fields("eggs", eggs);
    fields("txtValueUnlocks", txtValueUnlocks);
    fields("txtCostUnlocks", txtCostUnlocks);
    fields("txtMaxs", txtMaxs);
    fields("effectUses", effectUses);
    fields("btnUnlocks", btnUnlocks);
    fields("btnSelects", btnSelects);
    fields("progresses", progresses);
    fields("btnUpgrades", btnUpgrades);
    fields("groupUpgrades", groupUpgrades);
    fields("petSelectPanel", petSelectPanel);
    fields("petSelects", petSelects);
    fields("btnSwitchPetsLevel", btnSwitchPetsLevel);
    fields("effectSelectUses", effectSelectUses);
    fields.Handler("OnClaimButtonPressed", [this](int index) { OnClaimButtonPressed(index); });
    fields.Handler("OnUpgradeButtonPressed", [this](int index) { OnUpgradeButtonPressed(index); });
    fields.Handler("OnSwitchButtonPressed", [this](int index) { OnSwitchButtonPressed(index); });
    fields.Handler("ClosePopupSwitchPet", [this] { ClosePopupSwitchPet(); });
    fields.Handler("NoPetButtonPressed", [this] { NoPetButtonPressed(); });
}

void PopupEaster::OnDisable() {
    effect->Object().SetActive(false);
}

void PopupEaster::Initialized(Action actionClose, ToShopAction actionToShop) {
    // The same copy is used at every show, so the level chooser may still be open from the last
    // time.
    petSelectPanel->SetActive(false);
    actionClose_ = std::move(actionClose);
    actionToShop_ = std::move(actionToShop);
    RefeshUI();
    btnClose->onClick.Set(*this, [this] { OnCloseButtonPressed(); });
    btnToShop->onClick.Set(*this, [this] { OnTopShopButtonPressed(); });
    MarkPetInUse();
}

void PopupEaster::RefeshUI() {
    for (int id = 0; id < std::ssize(pets); ++id) {
        const bool hatched = Records().IsUnlocked(id);
        ShowHatched(id, hatched);
        ShowHatchButton(id, !hatched);
        if (hatched) {
            // The pet in use wears the level the player chose, the others the highest they have
            // reached. A pet grown to level 3 but used at level 1 therefore appears here as level
            // 1.
            Dress(*pets[id], id == Data::currentPet ? Data::petLevel : Records().GetLevel(id));
            continue;
        }
        Label& shards = *txtValueUnlocks.at(id);
        shards.Object().Parent()->SetActive(true);
        // Reads as held/needed, for example "3/10" with 3 shards of 10.
        shards.text = std::to_string(Records().CurrentNumberShard(id)) + '/' +
                      std::to_string(PetCollection::GetNumberShardNeedToBreak(id));
        SetUsable(*btnUnlocks.at(id), Records().IsAvaiableClaim(id));
    }
    RefreshUIPetUpgrade();
}

void PopupEaster::RefreshUIPetUpgrade() {
    UpdateCurrencyDisplay();
    for (int id = 0; id < std::ssize(pets); ++id) {
        progresses.at(id)->fillAmount = FillOf(Records().GetSegment(id));
        ShowStep(id);
    }
}

void PopupEaster::UpdateCurrencyDisplay() {
    txtCurrentCoin->text = std::to_string(Utils::currentCoin);
}

void PopupEaster::ShowHatched(int index, bool hatched) {
    eggs.at(index)->Object().SetActive(!hatched);
    pets.at(index)->Object().SetActive(hatched);
    groupUpgrades.at(index)->SetActive(hatched);
    btnSelects.at(index)->Object().SetActive(hatched);
}

void PopupEaster::ShowHatchButton(int index, bool shown) {
    SceneObject& button = btnUnlocks.at(index)->Object();
    button.SetActive(shown);
    button.Parent()->SetActive(shown);
}

// Must run after ShowHatched, which shows the upgrade group of any hatched pet; this hides it
// again for a full-grown one.
void PopupEaster::ShowStep(int index) {
    const auto [level, segment] = Records().GetLevelAndSegement(index);
    const int price = PetCollection::GetCostUpgrade(level, segment);
    const bool fullGrown = level >= kMaxPetLevel;
    txtCostUnlocks.at(index)->text = std::to_string(price);
    txtMaxs.at(index)->Object().SetActive(fullGrown);
    SetUsable(*btnUpgrades.at(index), fullGrown || Utils::currentCoin >= price);
    // SetUsable has just enabled the button, since fullGrown counts as usable there, so these
    // lines have to follow it.
    if (fullGrown) {
        btnUpgrades.at(index)->interactable = false;
        groupUpgrades.at(index)->SetActive(false);
    }
}

void PopupEaster::SetUsable(Button& button, bool usable) const {
    button.interactable = usable;
    button.TargetImage().sprite = usable ? btnHatchAvaiable : btnHatchDisable;
}

void PopupEaster::OnClaimButtonPressed(int index) {
    // Hidden at once, so a second press cannot claim the egg again while it breaks.
    ShowHatchButton(index, false);
    eggs.at(index)->SetAnimation(0, "Break", false);
    Records().UnlockPet(index);
    // The unlock is saved before the animation, so it does not depend on the delayed step below
    // being reached.
    DataController::instance->SaveData();
    After(*this, kHatchSeconds, [this, index] {
        ShowHatched(index, true);
        RefreshUIPetUpgrade();
        // A new pet is put to use at level 1. OnUseButtonPressed ignores pets that are still
        // locked, so UnlockPet has to come earlier.
        OnUseButtonPressed(index, 1);
        DataController::instance->SaveData();
    });
}

void PopupEaster::OnUpgradeButtonPressed(int index) {
    const auto [level, segment] = Records().GetLevelAndSegement(index);
    const int price = PetCollection::GetCostUpgrade(level, segment);
    // Checked again from the records at the press, so neither a full-grown pet nor too few coins
    // gets past, whatever the button shows.
    if (level >= kMaxPetLevel || Utils::currentCoin < price) return;

    Utils::AddCoins(-price);
    // The last segment of a level rolls over: with 4 segments to a level, segment 3 becomes
    // segment 0 of the next level, and segment 1 just becomes 2.
    const bool grows = segment + 1 >= kSegmentsPerPetLevel;
    const int nextSegment = grows ? 0 : segment + 1;
    Records().SetLevelAndSegement(index, grows ? level + 1 : level, nextSegment);
    if (grows) CelebrateLevel(index, level + 1);
    // One save after the payment, the new step and any new choice, so that the coins are not saved
    // as spent without the growth they bought.
    DataController::instance->SaveData();

    UpdateCurrencyDisplay();
    // The other pets' steps may have gone out of reach too.
    for (int id = 0; id < std::ssize(pets); ++id) ShowStep(id);

    Image& bar = *progresses.at(index);
    // A quick second upgrade would otherwise leave two tweens driving the same bar.
    Tweens::Stop(bar);
    const float fill = FillOf(nextSegment);
    // On a new level the bar fills to 1 and then drops to 0, the start of the next level;
    // otherwise it ends where the tween does.
    Tweens::Fill(bar, grows ? 1 : fill, kFillSeconds).Then([&bar, fill] { bar.fillAmount = fill; });
}

void PopupEaster::CelebrateLevel(int index, int level) {
    // All pets share one effect, so it is moved to the place of the pet that grew before it plays.
    effect->Object().SetLocalPosition(pets.at(index)->Object().Parent()->LocalPosition());
    effect->Object().SetActive(true);
    effect->Play();
    Dress(*pets.at(index), level);
    // Growing a level also puts the pet to use at that level, even if another pet was in use.
    Choose(index, level);
}

void PopupEaster::OnSwitchButtonPressed(int index) {
    petSelectPanel->SetActive(true);
    // With this pet in use at level 2 the mark goes to position 1. If another pet is in use no
    // level is marked, and with no pet at all the no-pet mark is lit.
    const int mark = index == Data::currentPet ? Data::petLevel - 1 : kNoMark;
    MarkLevelChoice(Data::currentPet == Data::kNoPet ? kNoPetMark : mark);
    for (int level = 1; level <= kMaxPetLevel; ++level) {
        const bool reached = Records().GetLevel(index) >= level;
        SkeletonImage& preview = *petSelects[level - 1];
        // The previews are shared by all pets, so each opening gives them this pet's skeleton
        // before the skin is put on.
        preview.SetAsset(pets.at(index)->Asset());
        // Levels not yet reached appear as black silhouettes, and their buttons are disabled.
        preview.color = reached ? Color::White() : Color{0, 0, 0, 1};
        Dress(preview, level);
        Button& button = *btnSwitchPetsLevel[level - 1];
        button.interactable = reached;
        // The handler captures the pet's index, so the buttons must be bound again whenever the
        // chooser opens for another pet.
        button.onClick.Set(*this, [this, index, level] { OnUseButtonPressed(index, level); });
    }
}

void PopupEaster::ClosePopupSwitchPet() {
    petSelectPanel->SetActive(false);
    // The choice may have changed the level that the pet in the list should wear, so everything is
    // redrawn.
    RefeshUI();
}

void PopupEaster::OnUseButtonPressed(int index, int level) {
    if (!Records().IsUnlocked(index)) return;
    Choose(index, level);
    MarkLevelChoice(level - 1);
}

void PopupEaster::NoPetButtonPressed() {
    Choose(Data::kNoPet, 1);
    MarkLevelChoice(kNoPetMark);
}

// Sets pet and level together before anything reads them. The menu's room may not exist yet, in
// which case only the data and the marks change.
void PopupEaster::Choose(int index, int level) {
    Data::currentPet = index;
    Data::petLevel = level;
    MarkPetInUse();
    if (const Ref<BaseRoom> room = GamePopup::Instance()->menuRoom) room->UpdateSkinPet();
}

void PopupEaster::MarkPetInUse() {
    for (int id = 0; id < std::ssize(effectUses); ++id) effectUses[id]->SetActive(id == Data::currentPet);
}

void PopupEaster::MarkLevelChoice(int position) {
    for (int i = 0; i < std::ssize(effectSelectUses); ++i) effectSelectUses[i]->SetActive(i == position);
}

void PopupEaster::OnCloseButtonPressed() {
    CallIfSet(actionClose_);
    RefreshUIPetUpgrade();
}

void PopupEaster::OnTopShopButtonPressed() {
    // Coins from the shop can bring upgrades within reach, so this refresh redoes the prices and
    // buttons as well as the coin count.
    const Action refresh = WhileAlive(*this, [this] { RefreshUIPetUpgrade(); });
    CallIfSet(actionToShop_, WhileAlive(*this, [this] { UpdateCurrencyDisplay(); }), refresh, Action());
    // The shop has no copy before its first show, so this comes after the call that may open it,
    // and does nothing if there is still none.
    if (auto* shop = GamePopup::Copy<PopupShop>(GamePopup::Instance()->popupShopHandler)) shop->OnClose = refresh;
}

}  // namespace vantry
