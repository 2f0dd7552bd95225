/*
 * Holds one item and switches its raycast off while any drag lasts, listening to the shared hub
 * only while enabled.
 */
#include "ui/controls/slotable.h"

namespace vantry::Kestrune::Panelkit {

void Slotable::Describe(Fields& fields) {
    fields("slotType", slotType);
    fields("useSelf", useSelf);
}

void Slotable::OnEnable() {
    dragStarts_ = DragAndDrop::OnStartDragItem.Add([this](IDraggable& item) { OnStartDragItem(item); });
    dragEnds_ = DragAndDrop::OnEndDragItem.Add([this](IDraggable& item) { OnEndDragItem(item); });
    // Looked up on each enable, so a child that arrives later is not noticed until the next one.
    item_ = Object().GetComponentInChildren<IDraggable>();
}

void Slotable::OnDisable() {
    dragStarts_.Dispose();
    dragEnds_.Dispose();
}

void Slotable::OnStartDragItem(IDraggable&) {
    if (item_) item_->UpdateRaycast(false);
}

void Slotable::OnEndDragItem(IDraggable&) {
    if (item_) item_->UpdateRaycast(true);
}

void Slotable::PlaceItem(IDraggable* item) {
    // Null leaves the present item alone; use `RemoveItem` to empty the slot.
    if (item) DestroyItem();
}

void Slotable::AddItem(IDraggable* item) {
    if (item) PlaceItem(item);
}

void Slotable::DestroyItem() {
    if (item_) item_->ThisSceneObject().Destroy();
    // Forgotten at once, so later drag events skip the destroyed item.
    item_ = nullptr;
}

}  // namespace vantry::Kestrune::Panelkit
