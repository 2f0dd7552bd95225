#pragma once

#include "engine/widgets/pointer_handlers.h"
#include "ui/controls/drag_and_drop.h"

namespace vantry::Kestrune::Panelkit {

/// A slot for the draggable item on or below its object. During any drag it lets the pointer through that item, so
/// that the drop reaches the slot. What a drop or a swap does is for a subclass to say.
class Slotable : public Component, public ISlot, public DropHandler {
public:
    Panelkit::SlotType slotType = Panelkit::SlotType::Swap;
    bool useSelf = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Panelkit::SlotType SlotType() const override { return slotType; }
    bool UseSelf() const override { return useSelf; }
    Ref<IDraggable> Item() const override { return item_; }

    void OnStartDragItem(IDraggable& item) override;
    void OnEndDragItem(IDraggable& item) override;

    /// Makes room for `item`, if there is one, by destroying the slot's own. It does not move `item`.
    void PlaceItem(IDraggable* item) override;
    void AddItem(IDraggable* item) override;
    void RemoveItem() override { DestroyItem(); }
    void SwapItems(ISlot& /*slotA*/, ISlot& /*slotB*/) override {}
    void OnDrop(const PointerEvent&) override {}

protected:
    /// Destroys the object of the slot's item.
    virtual void DestroyItem();

private:
    Ref<IDraggable> item_;
    ScopedSubscription dragStarts_;
    ScopedSubscription dragEnds_;
};

}  // namespace vantry::Kestrune::Panelkit
