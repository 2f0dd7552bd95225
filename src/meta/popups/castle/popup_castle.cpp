/*
 * Runs the castle screen, where coins are spent to build and upgrade castles spread over several
 * maps. Initialized stores the caller's actions, picks the saved map and hands each list entry a
 * set of functions bound to this popup. A press on an entry takes the coins and comes back through
 * BuildCastle, which records the star and saves, and then through CastBuild, which plays the
 * hammer before the new picture appears. currentMap_ selects the entries to refresh and their
 * prices, so it must be set before they are drawn.
 */
#include "meta/popups/castle/popup_castle.h"

#include <algorithm>
#include <functional>

#include "engine/core/screen.h"
#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/ui_rect.h"
#include "meta/popups/castle/castle_build_element.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/rewards/popup_shop.h"
#include "services/analytics/lumen_analytic.h"
#include "state/catalogue/castle_rules.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

// Serves both to start the animation and to recognise it in TrackingEvent, so the two stay in
// step.
constexpr std::string_view kStrike = "Bua dap";
constexpr float kWindUpPace = 3;
constexpr float kWindUpSeconds = 0.1f;
constexpr float kStrikePace = 2;
constexpr float kStrikeSeconds = 0.5f;
// With the wind-up, the hammering takes about 0.1 + 4 * 0.5 = 2.1 seconds.
constexpr int kStrikeCount = 4;

/// Activates the object of `map` and no other.
void ShowOnly(const PopupCastle::PerMap& objects, int map) {
    // An index outside the range matches nothing and hides them all.
    for (int each = 0; each < kCastleMapCount; ++each) objects[each]->SetActive(each == map);
}

}  // namespace

void PopupCastle::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("btnCloseBoard", btnCloseBoard);
    fields("btnBuild", btnBuild);
    fields("btnAds", btnAds);
    fields("btnMap", btnMap);
    fields("btnToShop", btnToShop);
    fields("txtCurrency", txtCurrency);
    fields("hammerSkeleton", hammerSkeleton);
    fields("effectBuild", effectBuild);
    fields("effectsmokehouse", effectsmokehouse);
    fields("buildBoard", buildBoard);
    fields("groupButton", groupButton);
    fields("selectMap", selectMap);
    fields("buildElements", buildElements);
    fields("elements", elements);
    fields("maps", maps);
    fields("groupBuildCastle", groupBuildCastle);
    fields("btnVisits", btnVisits);
    fields("locks", locks);
    fields("notiCastleMaps", notiCastleMaps);
    fields("notiCastleBuild", notiCastleBuild);
    fields("notiCastleMap", notiCastleMap);
    fields("mapContent", mapContent);
    fields("slotStarSprite", slotStarSprite);
    fields("lightStarSprite", lightStarSprite);
    fields("avaiableButtonBuildSprite", avaiableButtonBuildSprite);
    fields("unAvaiableButtonBuildSprite", unAvaiableButtonBuildSprite);
    fields("upgradeButtonSprite", upgradeButtonSprite);
    fields("enoughCostColor", enoughCostColor);
    fields("notEnoughtCostColor", notEnoughtCostColor);
    fields("valueWatchVideo", valueWatchVideo);
    fields("fetch", fetch);
    fields.Handler("SetActiveMap", [this](int index) { SetActiveMap(index); });
}

void PopupCastle::Initialized(Action actionBack, Action actionCloseBoard, Action actionBuild,
                              ToShopAction actionToShop) {
    actionBack_ = std::move(actionBack);
    actionCloseBoard_ = std::move(actionCloseBoard);
    actionBuild_ = std::move(actionBuild);
    actionToShop_ = std::move(actionToShop);
    // Must come before SetUpCastles, whose entries ask GetCostByStar for prices on the current
    // map.
    currentMap_ = Data::CastleCurrentMap();
    UpdateCurrencyDisplay();
    SetUpCastles();

    hammerSkeleton->Initialize();
    // The event's own name is ignored; TrackingEvent looks at the running animation instead.
    hammerEvents_ = hammerSkeleton->onEvent.Add([this](const std::string&) { TrackingEvent(); });

    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnCloseBoard->onClick.Set(*this, [this] { OnCloseBoardButtonPressed(); });
    btnBuild->onClick.Set(*this, [this] { OnBuildButtonPressed(); });
    btnAds->onClick.Set(*this, [this] { OnWatchAdsButtonPresed(); });
    btnMap->onClick.Set(*this, [this] { OnMapButtonPressed(); });
    btnToShop->onClick.Set(*this, [this] { OnToShopButtonPressed(); });
    if (const auto sound = SoundManager::Instance()) sound->PlayCastlebackgroundMusic();

    ShowOnly(maps, currentMap_);
    RefreshNotiCastle();
    FitScreen();
}

void PopupCastle::SetUpCastles() {
    // The bound functions hold a plain pointer to this popup, so it must live as long as the
    // entries can call them. starById is static and needs no object.
    const CastleBuildElement::Functions functions{
        .build = std::bind_front(&PopupCastle::BuildCastle, this),
        .costByStar = std::bind_front(&PopupCastle::GetCostByStar, this),
        .starById = GetStarById,
        .castBuild = std::bind_front(&PopupCastle::CastBuild, this),
        .starSprites = std::bind_front(&PopupCastle::GetStarSprite, this),
        .buttonSprites = std::bind_front(&PopupCastle::GetBuildButtonSprite, this),
        .costColors = std::bind_front(&PopupCastle::GetCostColor, this),
    };
    for (const auto& entry : buildElements) {
        entry->Initialized(functions);
        const auto [sprite, built, id] = entry->GetData();
        // The picture on the map is found by the entry's id, whereas RefreshEntries goes by the
        // position in buildElements, so the order of both lists matters.
        elements.at(id)->sprite = sprite;
        elements.at(id)->Object().SetActive(built);
    }
}

void PopupCastle::FitScreen() {
    if (!Screen::IsSquat()) return;
    // Anchored from 0 to 1 in height with no extra size, the map content is as tall as its parent.
    // The vertical offset is cleared and the horizontal one is kept.
    mapContent->SetAnchors({0.5f, 0}, {0.5f, 1});
    mapContent->SetPivot(Vec2(0.5f));
    mapContent->SetAnchoredPosition({mapContent->AnchoredPosition().x, 0});
    mapContent->sizeDelta.y = 0;
}

void PopupCastle::OnBackButtonPressed() {
    CallIfSet(actionBack_);
    if (const auto sound = SoundManager::Instance()) sound->PlayBackgroundMusic();
}

void PopupCastle::OnCloseBoardButtonPressed() {
    CallIfSet(actionCloseBoard_);
    buildBoard->SetActive(false);
}

void PopupCastle::OnBuildButtonPressed() {
    CallIfSet(actionBuild_);
    buildBoard->SetActive(true);
    ShowOnly(groupBuildCastle, currentMap_);
    RefreshEntries();
}

void PopupCastle::OnMapButtonPressed() {
    for (int map = 0; map < kCastleMapCount; ++map) {
        // A map shows either its visit button or its lock, and both are set before the panel
        // appears.
        btnVisits[map]->SetActive(IsCastleMapOpen(map));
        locks[map]->SetActive(!IsCastleMapOpen(map));
    }
    RefreshNotiCastleSelectMap();
    selectMap->SetActive(true);
}

void PopupCastle::OnWatchAdsButtonPresed() {
    OfferCoinsForVideo(*this, valueWatchVideo, [this] { RefreshAllItem(); });
}

void PopupCastle::OnToShopButtonPressed() {
    const Action refresh = WhileAlive(*this, [this] { RefreshAllItem(); });
    // The shop gets the coin label to update, through a callback that does nothing once this popup
    // is gone.
    CallIfSet(actionToShop_, WhileAlive(*this, [this] { UpdateCurrencyDisplay(); }), refresh, nullptr);
    // Must follow the action, which is what opens the shop. The full refresh is placed on the shop
    // itself, to run when it closes, and the pointer is checked because Copy can give null.
    if (auto* shop = GamePopup::Copy<PopupShop>(GamePopup::Instance()->popupShopHandler)) shop->OnClose = refresh;
}

void PopupCastle::SetActiveMap(int index) {
    selectMap->SetActive(false);
    ShowOnly(maps, index);
    // currentMap_ is used as an index elsewhere, so a value outside the range must be neither
    // stored nor saved.
    if (index < 0 || index >= kCastleMapCount) return;
    currentMap_ = index;
    Data::SetCastleCurrentMap(index);
    RefreshNotiCastle();
}

void PopupCastle::UpdateCurrencyDisplay() {
    txtCurrency->text = std::to_string(Utils::currentCoin);
}

void PopupCastle::RefreshNotiCastle() {
    const auto upgradable = DataController::instance->CheckCastleNotification();
    // The build badge concerns the current map, while the map badge lights if a castle on any map
    // can be upgraded.
    notiCastleBuild->SetActive(upgradable.at(currentMap_));
    notiCastleMap->SetActive(std::ranges::any_of(upgradable, std::identity()));
}

void PopupCastle::RefreshNotiCastleSelectMap() {
    const auto upgradable = DataController::instance->CheckCastleNotification();
    for (int map = 0; map < kCastleMapCount; ++map) notiCastleMaps[map]->SetActive(upgradable[map]);
}

void PopupCastle::RefreshAllItem() {
    RefreshNotiCastle();
    UpdateCurrencyDisplay();
    RefreshNotiCastleSelectMap();
    RefreshEntries();
}

void PopupCastle::RefreshEntries() {
    for (int castle = 0; castle < kCastlesPerMap; ++castle) {
        // Entries are grouped by map: map 0 has indices 0 to kCastlesPerMap - 1, and map 1 starts
        // at kCastlesPerMap. Other maps are left out because GetCostByStar prices by currentMap_,
        // so their entries are redrawn when the board is opened on their map.
        buildElements.at(currentMap_ * kCastlesPerMap + castle)->Refresh(false);
    }
}

int PopupCastle::BuildCastle(int id) {
    std::vector<SaveCastle>& castles = DataController::instance->SaveCastle;
    SaveCastle& castle = castles.at(id);
    // A full castle returns here, so nothing is saved or logged for it.
    if (castle.star >= kMaxCastleStars) return castle.star = kMaxCastleStars;

    castle.unlock = true;
    ++castle.star;
    // The entry has already taken the coins, so the payment and the new star are saved together.
    DataController::instance->SaveData();
    UpdateCurrencyDisplay();
    LumenAnalytic::LogEventBuildCastle(Utils::currentCoin, Utils::CurrentLevel(), id, castle.star);
    // Looks at the castles of all maps. As a full castle has returned early, this is true just
    // when the new star completes the last one.
    if (std::ranges::all_of(castles, [](const SaveCastle& each) { return each.star >= kMaxCastleStars; })) {
        LumenAnalytic::LogEventAllCastleBuilded(Utils::currentCoin, Utils::CurrentLevel());
    }
    RefreshNotiCastle();
    return castle.star;
}

int PopupCastle::GetCostByStar(int star) const {
    // A full castle costs 0, which also keeps CastleStarPrice from being asked for a star beyond
    // the last.
    return star >= kMaxCastleStars ? 0 : CastleStarPrice(currentMap_, star);
}

int PopupCastle::GetStarById(int id) {
    return DataController::instance->SaveCastle.at(id).star;
}

void PopupCastle::CastBuild(int id, Sprite sprite) {
    // The buttons are hidden so that no other build is started during the animation. Hammer brings
    // groupButton back, while the board stays closed. Turning the smoke off here lets Hammer
    // switch it on afresh.
    for (const auto& object : {groupButton, buildBoard, effectsmokehouse}) object->SetActive(false);
    hammerSkeleton->Object().SetActive(true);
    hammerSkeleton->Object().SetPosition(elements.at(id)->Object().Position());
    PlayClip(&SoundManager::hammerBuildClip);
    StartRoutine(Hammer(id, sprite));
}

Routine PopupCastle::Hammer(int id, Sprite sprite) {
    hammerSkeleton->timeScale = kWindUpPace;
    hammerSkeleton->SetAnimation(0, kStrike, false);
    co_await Seconds(kWindUpSeconds);
    hammerSkeleton->timeScale = kStrikePace;
    for (int strike = 0; strike < kStrikeCount; ++strike) {
        // Set again for each strike: the wait below, and not the end of the animation, decides
        // when the next one begins.
        hammerSkeleton->SetAnimation(0, kStrike, false);
        co_await Seconds(kStrikeSeconds);
    }

    Image& castle = *elements.at(id);
    hammerSkeleton->Object().SetActive(false);
    effectsmokehouse->SetPosition(castle.Object().Position());
    effectsmokehouse->SetActive(true);
    effectBuild->SetActive(false);
    // The picture changes as the smoke comes on. Activating the object matters for a first build,
    // since SetUpCastles hides castles that are not yet built.
    castle.sprite = sprite;
    castle.Object().SetActive(true);
    groupButton->SetActive(true);
}

void PopupCastle::TrackingEvent() {
    // Shows the effect at the moment marked by an event of the strike; Hammer turns it off after
    // the last one.
    if (hammerSkeleton->AnimationName() == kStrike) effectBuild->SetActive(true);
}

}  // namespace vantry
