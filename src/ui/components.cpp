#include "ui/components.h"

#include "engine/scene/component_registry.h"
#include "ui/controls/draggable_item.h"
#include "ui/controls/slotable.h"
#include "ui/controls/text_counter.h"
#include "ui/lists/scroller.h"
#include "ui/loading/image_clamp.h"
#include "ui/loading/loader.h"

namespace vantry {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Kestrune::Panelkit::DraggableItem>("DraggableItem");
    registry.Add<Kestrune::Panelkit::Slotable>("Slotable");
    registry.Add<Kestrune::Panelkit::TextCounter>("TextCounter");
    registry.Add<Vesk::UI::Scroller>("Scroller");
    registry.Add<Kestrune::Loading::Loader>("Loader");
    registry.Add<ImageClamp>("ImageClamp");
}

}  // namespace vantry
