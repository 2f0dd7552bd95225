#pragma once

#include "engine/widgets/label.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// Offers a video for `coins`. If it is earned they are paid and saved, and `onPaid` is called.
void OfferCoinsForVideo(const Entity& caller, int coins, Action onPaid);

/// The coin shop, which gives coins for watching a video.
class PopupShop final : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Kestrune::Panelkit::UniButton> btnClose, btnAdsFree;
    Ref<Label> txtCurrency, txtValueFreeAds;
    /// Shown while no video is ready.
    Ref<SceneObject> fetch;
    int valueWatchVideo = 500;
    /// For another popup to set. It runs after the close action, at this and every later closing.
    Action OnClose;

    void Describe(Fields& fields) override;
    void Update() override;

    void Initialized(Action actionClose, Action actionUpdateCurrency);
    /// Shows the coins here and in whatever opened the shop.
    void UpdateCurrencyDisplay();
    void OnCloseButtonPressed();
    void OnAdsFreeButtonPressed();

private:
    Action actionClose_, actionUpdateCurreny_;
};

}  // namespace vantry
