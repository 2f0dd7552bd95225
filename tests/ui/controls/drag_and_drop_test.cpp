#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/controls/draggable_item.h"
#include "ui/controls/slotable.h"

namespace vantry::Kestrune::Panelkit {
namespace {

class DragAndDropTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterUiComponents(Service<ComponentRegistry>());
        WriteAsset("prefabs/slot.yaml", R"(
            UiRect: {size: 200}
            Slotable: {}
            children: [{Image: {raycastTarget: true}, DraggableItem: {image: ., rootSlot: ..}}]
        )");
        const SceneObject& canvas = Build(R"(
            Canvas: {}
            children: [{name: near, prefab: prefabs/slot}, {name: far, prefab: prefabs/slot, position: [300, 0]}]
        )");
        item = canvas.Find("near")->GetComponentInChildren<DraggableItem>();
        other = canvas.Find("far")->GetComponentInChildren<DraggableItem>();
        starts = DragAndDrop::OnStartDragItem.Add([this](IDraggable&) { events += "start "; });
        ends = DragAndDrop::OnEndDragItem.Add([this](IDraggable&) { events += "end "; });
        RunFrames(1);
    }

    void Finger(PointerAction action, float x) {
        Service<Input>().Post(PointerInput{action, {x, 480}});
        RunFrames(1);
    }

    Ref<DraggableItem> item, other;
    std::string events;
    ScopedSubscription starts, ends;
};

TEST_F(DragAndDropTest, ADragIsAnnouncedAndLetsThePointerThroughEveryItem) {
    Finger(PointerAction::Down, 270);
    Finger(PointerAction::Move, 420);
    EXPECT_EQ(DragAndDrop::dragItem.Get(), item.Get());
    EXPECT_FALSE(item->image->raycastTarget || other->image->raycastTarget);

    Finger(PointerAction::Up, 420);
    EXPECT_EQ(events, "start end ");
    EXPECT_FALSE(DragAndDrop::dragItem || item->RootSlot());
    EXPECT_TRUE(item->image->raycastTarget && other->image->raycastTarget);
}

TEST_F(DragAndDropTest, WithDragsOffOnlyTheEndIsAnnounced) {
    DragAndDrop::enableDrag = false;
    Finger(PointerAction::Down, 270);
    Finger(PointerAction::Move, 420);
    Finger(PointerAction::Up, 420);
    EXPECT_EQ(events, "end ");
}

TEST_F(DragAndDropTest, AddingAnItemToASlotDestroysTheOneItHeld) {
    const Ref<ISlot> slot = other->RootSlot();
    slot->AddItem(nullptr);
    EXPECT_TRUE(slot->Item());
    slot->AddItem(item.Get());
    RunFrames(1);
    EXPECT_FALSE(slot->Item() || other);
    EXPECT_TRUE(item);
}

}  // namespace
}  // namespace vantry::Kestrune::Panelkit
