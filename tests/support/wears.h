#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace vantry {

/// Whether a figure shows the body of that skin. The game dresses figures in copies, so their skin's name cannot tell.
inline bool Wears(const Skeleton& figure, std::string_view skin) {
    Skeleton model;
    model.SetAsset(figure.Asset());
    model.SetSkin(skin);
    return figure.SlotSprite("body") == model.SlotSprite("body");
}

}  // namespace vantry
