/*
 * Ties UI component classes to the strings that templates use for them. The strings are written
 * out by hand and match the class names without their namespaces.
 */
#include "ui/components.h"

#include "engine/scene/component_registry.h"
#include "ui/controls/draggable_item.h"
#include "ui/controls/screen_cover.h"
#include "ui/controls/slotable.h"
#include "ui/controls/text_counter.h"
#include "ui/controls/uni_button.h"
#include "ui/controls/uni_tap.h"
#include "ui/lists/scroller.h"
#include "ui/loading/image_clamp.h"
#include "ui/loading/loader.h"
#include "ui/popup/uni_popup.h"
#include "ui/progress/uni_progress_bar.h"

namespace vantry {

void RegisterUiComponents(ComponentRegistry& registry) {
    // The string stands apart from the C++ type: renaming a class leaves templates as they are,
    // while changing its string breaks those that use the old one. The press motions are no
    // components, so they are absent here and carry a `kName` of their own.
    registry.Add<Kestrune::Panelkit::DraggableItem>("DraggableItem");
    registry.Add<ImageClamp>("ImageClamp");
    registry.Add<Kestrune::Loading::Loader>("Loader");
    registry.Add<ScreenCover>("ScreenCover");
    registry.Add<Vesk::UI::Scroller>("Scroller");
    registry.Add<Kestrune::Panelkit::Slotable>("Slotable");
    registry.Add<Kestrune::Panelkit::TextCounter>("TextCounter");
    registry.Add<Kestrune::Panelkit::UniButton>("UniButton");
    registry.Add<Kestrune::Panelkit::UniButtonText>("UniButtonText");
    registry.Add<Kestrune::Panelkit::UniPopupBase>("UniPopupBase");
    registry.Add<Kestrune::Panelkit::UniProgressBar>("UniProgressBar");
    registry.Add<Kestrune::Panelkit::UniProgressBarText>("UniProgressBarText");
    registry.Add<Kestrune::Panelkit::UniTap>("UniTap");
    registry.Add<Kestrune::Panelkit::UniTapText>("UniTapText");
}

}  // namespace vantry
