#pragma once

#include <array>
#include <tuple>
#include <utility>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "meta/popups/popup_actions.h"
#include "state/data/limits.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

class CastleBuildElement;
class SkeletonImage;
class UiRect;

/// Where coins build castles and add stars to them, one map at a time. Castles are not on offer, so nothing opens it.
class PopupCastle final : public Kestrune::Panelkit::UniPopupBase {
public:
    using PerMap = std::array<Ref<SceneObject>, kCastleMapCount>;

    Ref<Kestrune::Panelkit::UniButton> btnBack, btnCloseBoard, btnBuild, btnAds, btnMap, btnToShop;
    Ref<Label> txtCurrency;
    Ref<SkeletonImage> hammerSkeleton;
    /// The sparks of the hammer, and the smoke from which a castle appears.
    Ref<SceneObject> effectBuild, effectsmokehouse;
    /// The list of what can be built, the popup's own buttons and the map chooser.
    Ref<SceneObject> buildBoard, groupButton, selectMap;
    /// By castle: its entry in the list, and its picture on the map.
    std::array<Ref<CastleBuildElement>, kCastleCount> buildElements;
    std::array<Ref<Image>, kCastleCount> elements;
    PerMap maps, groupBuildCastle, btnVisits, locks, notiCastleMaps;
    Ref<SceneObject> notiCastleBuild, notiCastleMap;
    Ref<UiRect> mapContent;
    Sprite slotStarSprite, lightStarSprite;
    Sprite avaiableButtonBuildSprite, unAvaiableButtonBuildSprite, upgradeButtonSprite;
    Color enoughCostColor, notEnoughtCostColor;
    int valueWatchVideo = 500;
    Ref<SceneObject> fetch;

    void Describe(Fields& fields) override;
    void OnDisable() override { hammerEvents_.Dispose(); }

    void Initialized(Action actionBack, Action actionCloseBoard, Action actionBuild, ToShopAction actionToShop);

    void OnBackButtonPressed();
    void OnCloseBoardButtonPressed();
    void OnBuildButtonPressed();
    void OnMapButtonPressed();
    void OnWatchAdsButtonPresed();
    void OnToShopButtonPressed();
    void SetActiveMap(int index);

    void UpdateCurrencyDisplay();
    /// Shows the badges of the build and map buttons.
    void RefreshNotiCastle();
    /// Shows the badges in the map chooser.
    void RefreshNotiCastleSelectMap();
    void RefreshAllItem();

    // For the entries of the list.

    /// Adds a star that has been paid for, and gives the castle's stars.
    int BuildCastle(int id);
    /// The price of the star after `star` on the current map.
    int GetCostByStar(int star) const;
    static int GetStarById(int id);
    /// Hammers at the castle, which then appears as `sprite`.
    void CastBuild(int id, Sprite sprite);
    std::pair<Sprite, Sprite> GetStarSprite() const { return {lightStarSprite, slotStarSprite}; }
    std::tuple<Sprite, Sprite, Sprite> GetBuildButtonSprite() const {
        return {avaiableButtonBuildSprite, unAvaiableButtonBuildSprite, upgradeButtonSprite};
    }
    std::pair<Color, Color> GetCostColor() const { return {enoughCostColor, notEnoughtCostColor}; }

private:
    void SetUpCastles();
    void FitScreen();
    void RefreshEntries();
    void TrackingEvent();
    Routine Hammer(int id, Sprite sprite);

    Action actionBack_, actionCloseBoard_, actionBuild_;
    ToShopAction actionToShop_;
    int currentMap_ = 0;
    ScopedSubscription hammerEvents_;
};

}  // namespace vantry
