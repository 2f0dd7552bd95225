/*
 * Registers the widget components, each under a string equal to its class name. The function only
 * fills the registry it is given and keeps nothing itself.
 */
#include "engine/widgets/components.h"

#include "engine/scene/component_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/shine_effect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

// `Add` takes the class as a template argument, so each class needs its header included above.
// Some headers bring more than one: `ClipMask` comes with `canvas_group.h`, and `RawImage` with
// `image.h`. A new widget component needs its own call here to be registered along with the
// others.
void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<ClipMask>("ClipMask");
    registry.Add<ColumnLayout>("ColumnLayout");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<Label>("Label");
    registry.Add<LayoutElement>("LayoutElement");
    registry.Add<RawImage>("RawImage");
    registry.Add<RowLayout>("RowLayout");
    registry.Add<ScrollBar>("ScrollBar");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Slider>("Slider");
    registry.Add<Toggle>("Toggle");
    registry.Add<UiRect>("UiRect");
    registry.Add<ShineEffect>("ShineEffect");
}

}  // namespace vantry
