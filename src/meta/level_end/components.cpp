/*
 * Ties each level-end component class to the string that templates use for it. The base PopupOffer
 * is not listed because it is abstract; its two concrete popups are.
 */
#include "meta/level_end/components.h"

#include "engine/scene/component_registry.h"
#include "meta/level_end/coin_generation.h"
#include "meta/level_end/offers.h"
#include "meta/level_end/panel_win_handle.h"
#include "meta/level_end/win_progress_handle.h"

namespace vantry {

void RegisterLevelEndComponents(ComponentRegistry& registry) {
    registry.Add<CoinGeneration>("CoinGeneration");
    registry.Add<PanelWinHandle>("PanelWinHandle");
    registry.Add<PopupGift>("PopupGift");
    registry.Add<PopupNewSkin>("PopupNewSkin");
    registry.Add<WinProgressHandle>("WinProgressHandle");
}

}  // namespace vantry
