/*
 * Registers the skin shop and its two kinds of cell under the names by which templates refer to
 * them.
 */
#include "meta/popups/skins/components.h"

#include "engine/scene/component_registry.h"
#include "meta/popups/skins/popup_skin.h"
#include "meta/popups/skins/skin_shop_item.h"
#include "meta/popups/skins/skin_shop_princess_item.h"

namespace vantry {

void RegisterSkinShopComponents(ComponentRegistry& registry) {
    registry.Add<PopupSkin>("PopupSkin");
    registry.Add<SkinShopItem>("SkinShopItem");
    registry.Add<SkinShopPrincessItem>("SkinShopPrincessItem");
}

}  // namespace vantry
