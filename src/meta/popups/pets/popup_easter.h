#pragma once

#include <array>
#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/image.h"
#include "meta/popups/popup_actions.h"
#include "state/data/limits.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The pets popup, where the player hatches eggs, raises the pets with coins and chooses which one follows the hero.
/// A hatching and a paid step are saved at once.
class PopupEaster final : public Kestrune::Panelkit::UniPopupBase {
public:
    using PopupButton = Ref<Kestrune::Panelkit::UniButton>;

    PopupButton btnClose, btnToShop;
    Ref<Label> txtCurrentCoin;
    /// The burst of a new level. It is a sibling of the pets' parents.
    Ref<ParticleEffect> effect;
    Sprite btnHatchAvaiable, btnHatchDisable;

    // One entry for each pet, by id.

    std::vector<Ref<SkeletonImage>> pets, eggs;
    /// The shard counts, each on a badge that is its parent.
    std::vector<Ref<Label>> txtValueUnlocks;
    std::vector<Ref<Label>> txtCostUnlocks, txtMaxs;
    /// The marks of the pet in use.
    std::vector<Ref<SceneObject>> effectUses;
    /// The hatch buttons; the parent of each comes and goes with it.
    std::vector<PopupButton> btnUnlocks;
    std::vector<Ref<Button>> btnSelects;
    std::vector<Ref<Image>> progresses;
    std::vector<PopupButton> btnUpgrades;
    std::vector<Ref<SceneObject>> groupUpgrades;

    // The panel in which a pet's level is chosen.

    Ref<SceneObject> petSelectPanel;
    std::array<Ref<SkeletonImage>, kMaxPetLevel> petSelects;
    std::array<Ref<Button>, kMaxPetLevel> btnSwitchPetsLevel;
    /// The marks of the levels, and last the mark of no pet.
    std::array<Ref<SceneObject>, kMaxPetLevel + 1> effectSelectUses;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Initialized(Action actionClose, ToShopAction actionToShop);

    void RefeshUI();
    /// Shows the coins, and each pet's next step.
    void RefreshUIPetUpgrade();
    void UpdateCurrencyDisplay();

    /// Hatches an egg, whatever its shards; the pet is chosen once the shell has broken.
    void OnClaimButtonPressed(int index);
    /// Buys a pet's next step. The last step of a level also chooses the pet at its new level.
    void OnUpgradeButtonPressed(int index);
    /// Opens the level panel.
    void OnSwitchButtonPressed(int index);
    void ClosePopupSwitchPet();
    /// Chooses a hatched pet at any level.
    void OnUseButtonPressed(int index, int level);
    void NoPetButtonPressed();
    void OnCloseButtonPressed();
    void OnTopShopButtonPressed();

private:
    void ShowHatched(int index, bool hatched);
    void ShowHatchButton(int index, bool shown);
    void ShowStep(int index);
    void SetUsable(Button& button, bool usable) const;
    void CelebrateLevel(int index, int level);
    void Choose(int index, int level);
    void MarkPetInUse();
    void MarkLevelChoice(int position);

    Action actionClose_;
    ToShopAction actionToShop_;
};

}  // namespace vantry
