/*
 * Drives one castle's entry in the build list. Prices, star counts and shared pictures come from
 * the popup through the functions it hands over, so Initialized must run before the entry is
 * refreshed or pressed. Refresh redraws the entry from the star count and stores the price in
 * cost_. A press of the button spends that price, has the popup add the star, redraws the entry
 * and then starts the building scene.
 */
#include "meta/popups/castle/castle_build_element.h"

#include <algorithm>

#include "engine/core/text.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void CastleBuildElement::Describe(Fields& fields) {
    fields("idElement", idElement);
    fields("imgCurrentLevel", imgCurrentLevel);
    fields("imgNextLevel", imgNextLevel);
    fields("imgArrow", imgArrow);
    fields("txtCost", txtCost);
    fields("txtMax", txtMax);
    fields("groupInfo", groupInfo);
    fields("btnBuild", btnBuild);
    fields("slotStar", slotStar);
    fields("upgradeSprites", upgradeSprites);
    fields("positionMaxLevel", positionMaxLevel);
    fields("positionStart", positionStart);
}

void CastleBuildElement::Initialized(Functions functions) {
    // Stored before Refresh, which calls several of these functions.
    functions_ = std::move(functions);
    Refresh(false);
    btnBuild->onClick.Set(*this, [this] { OnBuildCastleButtonPressed(); });
}

// Star n uses index n - 1. The clamp lets star 0 show the first form, and it keeps the request for
// star + 1 in Refresh inside the array when the castle is complete.
const Sprite& CastleBuildElement::SpriteOf(int star) const {
    return upgradeSprites[std::clamp(star, 1, kMaxCastleStars) - 1];
}

void CastleBuildElement::Refresh(bool onAfterBuild) {
    const int star = functions_.starById(idElement);
    const bool complete = star >= kMaxCastleStars;
    // No star means the castle can be built, a number in between means it can be upgraded, and a
    // full count hides the price and the button.
    const bool upgrading = star > 0 && !complete;

    imgCurrentLevel->sprite = SpriteOf(star);
    imgCurrentLevel->Object().SetLocalPosition(upgrading ? positionStart : positionMaxLevel);
    imgNextLevel->sprite = SpriteOf(star + 1);
    imgNextLevel->Object().SetActive(upgrading);
    imgArrow->Object().SetActive(upgrading);
    txtMax->Object().SetActive(complete);
    groupInfo->SetActive(!complete);
    if (upgrading && onAfterBuild) Tweens::PunchScale(imgCurrentLevel->Object(), Vec2(kPunch), kPunchSeconds);

    ActiveStar(star);
    UpdateCost(star);

    // Must follow UpdateCost, which sets cost_ for this star.
    const bool affordable = Utils::currentCoin >= cost_;
    const auto [buildSprite, unavailableSprite, upgradeSprite] = functions_.buttonSprites();
    const auto [enough, notEnough] = functions_.costColors();
    btnBuild->interactable = affordable;
    btnBuild->TargetImage().sprite = !affordable ? unavailableSprite : upgrading ? upgradeSprite : buildSprite;
    // The button sits in groupInfo, which is hidden for a complete castle, so the search has to
    // include inactive objects.
    btnBuild->Object().GetComponentInChildren<Label>(Inactive::Include)->text = upgrading ? "Upgrade" : "Build";
    txtCost->color = affordable ? enough : notEnough;
}

void CastleBuildElement::UpdateCost(int star) {
    cost_ = functions_.costByStar(star);
    txtCost->text = star >= kMaxCastleStars ? "" : GroupThousands(std::to_string(cost_));
}

void CastleBuildElement::ActiveStar(int star) {
    const auto [lit, empty] = functions_.starSprites();
    const int litCount = star <= kMaxCastleStars ? star : 0;
    for (int slot = 0; slot < kMaxCastleStars; ++slot) slotStar[slot]->sprite = slot < litCount ? lit : empty;
}

void CastleBuildElement::OnBuildCastleButtonPressed() {
    if (functions_.starById(idElement) >= kMaxCastleStars || Utils::currentCoin < cost_) return;
    // Paid before build, because build saves the game and redraws the coin count.
    Utils::AddCoins(-cost_);
    const int star = functions_.build(idElement);
    Refresh(true);
    functions_.castBuild(idElement, SpriteOf(star));
}

CastleBuildElement::Standing CastleBuildElement::GetData() {
    SaveCastle& castle = DataController::instance->SaveCastle.at(idElement);
    // Changes the save record in memory without saving it; a castle with more than one star keeps
    // its count.
    if (castle.unlock) castle.star = std::max(castle.star, 1);
    return {SpriteOf(castle.star), castle.unlock, idElement};
}

}  // namespace vantry
