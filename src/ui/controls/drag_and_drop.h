#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace vantry {

class UiRect;

namespace Kestrune::Panelkit {

class ISlot;

/// What a slot allows.
enum class SlotType { Swap = 0, DropOnly = 1, DragOnly = 2 };

/// The moments in the life of a slot's item.
enum class TriggerType { DropRequest = 0, DropEventEnd = 1, ItemAdded = 2, ItemWillBeDestroyed = 3 };

/// Something that can be dragged between slots. A component implements it.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    /// The canvas that the item is dragged on.
    virtual Ref<UiRect> CanvasTransform() const = 0;
    /// Whether drags may start.
    virtual bool EnableDrag() const = 0;
    virtual int Id() const = 0;
    /// The slot that the item came from, until its drag ends.
    virtual Ref<ISlot> RootSlot() const = 0;
    /// Switches whether the item's graphic catches the pointer.
    virtual void UpdateRaycast(bool enable) = 0;
    virtual SceneObject& ThisSceneObject() const = 0;
};

/// A place for one draggable item. A component implements it.
class ISlot {
public:
    virtual ~ISlot() = default;

    virtual Panelkit::SlotType SlotType() const = 0;
    virtual bool UseSelf() const = 0;
    virtual Ref<IDraggable> Item() const = 0;

    /// Told of every drag, whichever item it is.
    virtual void OnStartDragItem(IDraggable& item) = 0;
    virtual void OnEndDragItem(IDraggable& item) = 0;

    virtual void PlaceItem(IDraggable* item) = 0;
    virtual void AddItem(IDraggable* item) = 0;
    virtual void RemoveItem() = 0;
    virtual void SwapItems(ISlot& slotA, ISlot& slotB) = 0;
};

/// Told of the start or the end of an item's drag.
using DragEvent = std::function<void(IDraggable& item)>;

/// The subscribers of a drag event. Any thread may subscribe and unsubscribe; the main thread raises it.
class DragSubscribers {
public:
    /// Subscribes until the subscription is disposed.
    Subscription Add(DragEvent subscriber);
    /// Calls those who are subscribed now, in the order they came.
    void operator()(IDraggable& item) const;

private:
    std::vector<std::shared_ptr<const DragEvent>> subscribers_;
};

/// The hub that remembers the item being dragged, and announces the start and the end of every drag.
namespace DragAndDrop {

/// Empty between drags.
extern Ref<IDraggable> dragItem;
/// Whether drags may start.
extern bool enableDrag;

extern DragSubscribers OnStartDragItem;
extern DragSubscribers OnEndDragItem;

inline void InvokeOnStartDrag(IDraggable& item) {
    OnStartDragItem(item);
}
inline void InvokeOnEndDrag(IDraggable& item) {
    OnEndDragItem(item);
}

}  // namespace DragAndDrop
}  // namespace Kestrune::Panelkit
}  // namespace vantry
