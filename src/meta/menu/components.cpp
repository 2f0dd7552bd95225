/*
 * Fills a component registry with the types that the menu side of the game uses, each under a
 * string name. The fixed types are added one by one, while the numbered world rooms are generated
 * at compile time from kWorldCount. The registry belongs to the caller and is passed on by
 * reference to the helper that adds the rooms.
 */
#include "meta/menu/components.h"

#include <utility>

#include "engine/scene/component_registry.h"
#include "meta/effects/dissolve.h"
#include "meta/effects/event_popup_done.h"
#include "meta/effects/image_display.h"
#include "meta/effects/screenshot.h"
#include "meta/effects/zoomer.h"
#include "meta/map/chapter_handle.h"
#include "meta/map/plane_travel.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/popup_choose_level.h"
#include "meta/popups/popup_debug.h"
#include "meta/popups/popup_gift_code.h"
#include "meta/popups/popup_gift_code_complete.h"
#include "meta/popups/popup_hard_mode.h"
#include "meta/popups/popup_hard_mode_noti.h"
#include "meta/popups/popup_notification.h"
#include "meta/popups/popup_update.h"
#include "meta/popups/save_notices.h"
#include "meta/rooms/base_room.h"
#include "meta/rooms/open_item.h"

namespace vantry {
namespace {

// Expands to one Add call for each number in the sequence, in ascending order, since a fold over
// the comma operator runs from left to right. The sequence counts from 0 but the types and names
// count from 1, so worlds = 0 adds WorldRoom<1> as "Room1".
template <int... worlds>
void RegisterRooms(ComponentRegistry& registry, std::integer_sequence<int, worlds...>) {
    (registry.Add<WorldRoom<worlds + 1>>("Room" + std::to_string(worlds + 1)), ...);
}

}  // namespace

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<ChapterHandle>("ChapterHandle");
    registry.Add<Dissolve>("Dissolve");
    registry.Add<EventPopupDone>("EventPopupDone");
    registry.Add<GamePopup>("GamePopup");
    registry.Add<ImageDisplay>("ImageDisplay");
    registry.Add<MenuController>("MenuController");
    registry.Add<OpenItem>("OpenItem");
    registry.Add<PlaneTravel>("PlaneTravel");
    registry.Add<PopupChooseLevel>("PopupChooseLevel");
    registry.Add<PopupDebug>("PopupDebug");
    registry.Add<PopupGiftCode>("PopupGiftCode");
    registry.Add<PopupGiftCodeComplete>("PopupGiftCodeComplete");
    registry.Add<PopupHardMode>("PopupHardMode");
    registry.Add<PopupHardModeNoti>("PopupHardModeNoti");
    registry.Add<PopupNotification>("PopupNotification");
    registry.Add<PopupUpdate>("PopupUpdate");
    registry.Add<SaveNotices>("SaveNotices");
    registry.Add<Screenshot>("Screenshot");
    registry.Add<Zoomer>("Zoomer");
    // A larger kWorldCount adds rooms with no new line here, but WorldRoom must compile for each
    // new number.
    RegisterRooms(registry, std::make_integer_sequence<int, kWorldCount>());
}

}  // namespace vantry
