#pragma once

#include "engine/render/sprite.h"
#include "meta/popups/skins/skin_cell.h"

namespace vantry {

/// One princess's cell in the skin shop.
class SkinShopPrincessItem final : public SkinCell {
public:
    /// The button of an Easter skin until Easter starts.
    Sprite lockSprite;
    /// Names the offers that have neither a price nor a video; it may be absent.
    Ref<Label> txtEvent;

    void Describe(Fields& fields) override;

    /// Called at each opening.
    void Initialized();
    /// Sets the offer up from the catalogue and the save.
    void Refresh();
    /// Shows the offer exactly while princess `id` is locked, and whether the player can afford it.
    void RefreshPrincess(const Info& heroInfo, int id);
    void TryInitChangeSkin();

    bool IsUnlocked() const override;
    void Unlock() override;
    void Click() override;

private:
    void RefreshEasterOffer();
};

}  // namespace vantry
