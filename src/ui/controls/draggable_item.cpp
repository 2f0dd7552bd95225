/*
 * Turns pointer drags into announcements on the shared hub, with the item itself recorded there
 * from the start of a drag to its end.
 */
#include "ui/controls/draggable_item.h"

#include "engine/widgets/image.h"
#include "ui/controls/slotable.h"

namespace vantry::Kestrune::Panelkit {

void DraggableItem::Describe(Fields& fields) {
    fields("rootSlot", rootSlot_);
    fields("image", image);
}

void DraggableItem::UpdateRootSlot(ISlot* newRootSlot) {
    rootSlot_ = newRootSlot ? &dynamic_cast<Slotable&>(*newRootSlot) : nullptr;
}

Ref<ISlot> DraggableItem::RootSlot() const {
    return rootSlot_;
}

void DraggableItem::UpdateRaycast(bool enable) {
    if (image) image->raycastTarget = enable;
}

void DraggableItem::OnBeginDrag(const PointerEvent&) {
    if (!DragAndDrop::enableDrag) return;
    DragAndDrop::dragItem = this;
    image->raycastTarget = false;
    DragAndDrop::InvokeOnStartDrag(*this);
}

// The announcement comes first, so subscribers can still read the dragged item and its root slot.
// Disabling the item leads here too, so they must accept an end that had no start.
void DraggableItem::Release() {
    DragAndDrop::InvokeOnEndDrag(*this);
    DragAndDrop::dragItem = nullptr;
    rootSlot_ = nullptr;
}

}  // namespace vantry::Kestrune::Panelkit
