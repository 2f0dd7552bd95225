#pragma once

#include "engine/widgets/pointer_handlers.h"
#include "ui/controls/drag_and_drop.h"

namespace vantry {

class Image;

namespace Kestrune::Panelkit {

class Slotable;

/// An item that announces its drags through `DragAndDrop`. Following the pointer is for a subclass to add.
class DraggableItem : public Component, public IDraggable, public DragHandler {
public:
    /// The item's graphic. Required.
    Ref<Image> image;

    void Describe(Fields& fields) override;

    /// Tells the item which canvas it is dragged on.
    virtual void Initialized(Ref<UiRect> canvasTransform) { canvasTransform_ = canvasTransform; }
    /// Takes a `Slotable` or null; any other slot is a `std::bad_cast`.
    void UpdateRootSlot(ISlot* newRootSlot);

    Ref<UiRect> CanvasTransform() const override { return canvasTransform_; }
    bool EnableDrag() const override { return DragAndDrop::enableDrag; }
    int Id() const override { return 0; }
    Ref<ISlot> RootSlot() const override;
    void UpdateRaycast(bool enable) override;
    SceneObject& ThisSceneObject() const override { return Object(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Release(); }

protected:
    /// Announces the end of a drag, and forgets the dragged item and the root slot.
    virtual void Release();
    void OnDisable() override { Release(); }

private:
    Ref<Slotable> rootSlot_;
    Ref<UiRect> canvasTransform_;
};

}  // namespace Kestrune::Panelkit
}  // namespace vantry
