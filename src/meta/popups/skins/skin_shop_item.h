#pragma once

#include "meta/popups/skins/skin_cell.h"

namespace vantry {

/// One hero's cell in the skin shop.
class SkinShopItem final : public SkinCell {
public:
    /// Names the offers that have neither a price nor a video.
    Ref<Label> txtLabel;
    /// For a cell of the hero group, the group's last variant.
    int lastIndexGroup = 0;

    void Describe(Fields& fields) override;

    /// Reads the skin's offer, once for the shop's lifetime. A kind that no hero may have is an error.
    void FirstInitialized();
    /// Called at each opening.
    void Initialized();
    /// Withdraws the offer of a skin that is owned by now, and shows whether the player can afford one that is not.
    void Refresh(const Info& heroInfo);
    void TryInitChangeSkin();
    /// Makes this the only preview that moves, if its skin is owned.
    void UpdateAnimationItem();

    bool IsUnlocked() const override;
    void Unlock() override;
    void Click() override;

private:
    void Preview();
};

}  // namespace vantry
