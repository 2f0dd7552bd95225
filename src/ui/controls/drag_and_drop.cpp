/*
 * Keeps the shared state of drags and calls the subscribers when one starts or ends. One mutex
 * guards the lists of both events.
 */
#include "ui/controls/drag_and_drop.h"

#include <mutex>
#include <utility>

#include "engine/core/service.h"

namespace vantry::Kestrune::Panelkit {
namespace {

std::mutex subscribersMutex;

}  // namespace

Subscription DragSubscribers::Add(DragEvent subscriber) {
    const auto entry = std::make_shared<const DragEvent>(std::move(subscriber));
    const std::scoped_lock lock(subscribersMutex);
    subscribers_.push_back(entry);
    return Subscription([this, entry] {
        const std::scoped_lock removalLock(subscribersMutex);
        // Compares pointers, not functions, so a subscription removes just the entry that it
        // added.
        std::erase(subscribers_, entry);
    });
}

void DragSubscribers::operator()(IDraggable& item) const {
    std::unique_lock lock(subscribersMutex);
    const auto subscribers = subscribers_;
    // Subscribers run without the lock, because one that subscribes or unsubscribes takes the same
    // mutex and would wait for itself. The copied pointers keep the functions alive meanwhile.
    lock.unlock();
    for (const auto& subscriber : subscribers) (*subscriber)(item);
}

namespace DragAndDrop {

Ref<IDraggable> dragItem;
bool enableDrag = true;
DragSubscribers OnStartDragItem;
DragSubscribers OnEndDragItem;
const ResetEachRun reset{dragItem, enableDrag, OnStartDragItem, OnEndDragItem};

}  // namespace DragAndDrop
}  // namespace vantry::Kestrune::Panelkit
