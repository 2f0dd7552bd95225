#pragma once

#include <string>

#include "engine/skeleton/skeleton_image.h"
#include "state/catalogue/hero_data.h"
#include "ui/controls/uni_button.h"

namespace vantry {

class PopupSkin;

/// What the hero's and the princess's cells of the skin shop share: a preview, and the offer that unlocks the skin.
class SkinCell : public Component {
public:
    /// The shop sets it as it opens.
    Ref<PopupSkin> popupSkin;
    Ref<SkeletonImage> skeleton;
    Ref<Kestrune::Panelkit::UniButton> btnPurchase;
    /// Sells an event skin for coins once the event is over.
    Ref<Kestrune::Panelkit::UniButton> btnPurchase1;
    /// The price. Its parent is the price badge.
    Ref<Label> txtCoinPurchase;
    Ref<SceneObject> objectVideo;
    Ref<SceneObject> effectSelect;
    /// The skin's place in its catalogue.
    int index = 0;

    void Describe(Fields& fields) override;

    virtual bool IsUnlocked() const = 0;
    /// Gives the player the skin and saves, unless it is owned already.
    virtual void Unlock() = 0;
    /// Previews the skin, and wears it if it is owned.
    virtual void Click() = 0;

    void OnBuyByCoinPressed();
    void OnBuyByVideoAdsPressed();
    void OnClickValentineEvent();

    /// Plays or freezes the preview.
    void Animate(bool playing);

protected:
    /// Shows and wires the offer of `info_`. `caption` names the offers that have neither a price nor a video, and
    /// may be absent. False for a kind of offer that the shop does not know.
    bool SetUpOffer(const Ref<Label>& caption, bool isHero);
    /// Shows the button that makes the offer while the skin is locked, and hides the other.
    void ShowOffer(bool locked);
    /// Shows whether the player can afford a skin that coins buy.
    void ShowCoinLook(const Info& info);
    void Dress(const std::string& skinName);

    Info info_;

private:
    bool onLateSale_ = false;
};

}  // namespace vantry
