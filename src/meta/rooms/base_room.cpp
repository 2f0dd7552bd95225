/*
 * Shows a world's room with its decorations, the hero in the worn skin and the pets. Unlocking an
 * item sends it flying to its place; on landing PlaceItem saves it and starts the celebration, and
 * OfferWayOn then shows the button or opens a new world's room. The camera action given to
 * UnlockItem is kept in a field until the player continues, or is handed on to the next room.
 */
#include "meta/rooms/base_room.h"

#include "engine/skeleton/skeleton_image.h"
#include "engine/widgets/button.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/open_item.h"
#include "meta/rooms/room_items.h"
#include "state/catalogue/hero_data.h"
#include "state/catalogue/item_collection.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

// Played when the room opens with `isDance`; the `dance` field is a separate animation, for a
// newly placed item.
constexpr const char* kMenuDance = "Dance";

// Seconds from the moment at which an item reaches its place.
constexpr float kPunchAt = 0.5f;
// The punch starts at 0.5 and lasts 1 second, so it ends just as the effect goes off at 1.5.
constexpr float kEffectOffAt = 1.5f;
constexpr float kCelebrationOverAt = 3;

constexpr Vec2 kPunch{0.1f};
constexpr float kPunchSeconds = 1;
/// How long a new world's room is shown before it may be left.
constexpr float kNewWorldPause = 1.5f;

void Restart(Skeleton& skeleton, std::string_view animation) {
    skeleton.SetAnimation(0, animation, true);
    skeleton.Initialize();
}

}  // namespace

void BaseRoom::Describe(Fields& fields) {
    fields("roomId", roomId);
    fields("effectUnlock", effectUnlock);
    fields("skeleton", skeleton);
    fields("itemLocks", itemLocks);
    fields("openItem", openItem);
    fields("cutePet", cutePet);
    fields("btnContinue", btnContinue);
    fields("idle", idle);
    fields("dance", dance);
    fields("pet", pet);
}

// Leaves the room as the next showing expects it: the hero idle, and no button until a celebration
// is over.
void BaseRoom::OnDisable() {
    btnContinue->Object().SetActive(false);
    Restart(*skeleton, idle);
}

void BaseRoom::Initialized(bool isDance) {
    btnContinue->onClick.Set(*this, [this] { OnContinueButtonPressed(); });
    for (int i = 0; i < kItemsPerWorld; ++i) {
        // Despite their name, these objects are the decorations themselves: active means owned.
        itemLocks[i]->SetActive(Owned(i));
        if (Owned(i)) ShowLight(i);
    }
    Restart(*skeleton, isDance ? kMenuDance : idle);
    WearCurrentSkin();
    if (isDance) {
        UpdateSkinPet();
    } else {
        cutePet->Object().SetActive(false);
    }
}

void BaseRoom::ChangeSkin(const std::string& skinName) {
    DressOrRetry(*this, [this, skinName] {
        if (skeleton) SkeletonExtension::ChangeSkin(*skeleton, skinName);
        // The companion follows Data::currentHero rather than `skinName`, so the two match when
        // the name is that hero's, as WearCurrentSkin ensures.
        const auto [hasPet, petSkin] = HeroData::HeroHasPetByIndex(Data::currentHero);
        pet->Object().SetActive(hasPet);
        if (hasPet) SkeletonExtension::ChangeSkin(*pet, petSkin);
    });
}

void BaseRoom::WearCurrentSkin() {
    ChangeSkin(HeroData::SkinHeroByIndex(Data::currentHero).first);
}

// `cutePet` is the pet chosen from the pet collection, apart from `pet`, the companion that comes
// with a hero's skin.
void BaseRoom::UpdateSkinPet() {
    if (Data::currentPet == Data::kNoPet) return cutePet->Object().SetActive(false);
    // The asset goes first, because the skin chosen below has to be found in it.
    cutePet->SetAsset(PetCollection::GetSkeletonAsset(Data::currentPet));
    cutePet->Object().SetActive(true);
    SkeletonExtension::ChangeSkin(*cutePet, PetCollection::SkinOfLevel(Data::petLevel));
}

void BaseRoom::UnlockItem(int index, Action onCompleted, Action actionActiveCameraEffect) {
    // Stored before the range check, so a bad index still replaces the previous action, while
    // `onCompleted` is not called.
    ActionActiveCameraEffect = std::move(actionActiveCameraEffect);
    if (index < 0 || index >= kItemsPerWorld) return;

    const ERoomItem item = RoomItemAt(roomId, index);
    const std::string& name = ItemCollection::Instance().infos.at(static_cast<std::size_t>(item));
    // The room may have been made in this very frame, and the flight needs to know where the decoration stands.
    GamePopup::Instance()->canvasRoom->LayOut();
    openItem->Object().SetActive(true);
    openItem->Initialized([this, index, onCompleted = std::move(onCompleted)] { PlaceItem(index, onCompleted); },
                          UtilEx::NameSkin(item), name, itemLocks[index]->Position());
    // Hidden during the flight, so the decoration is not seen in place before it lands; PlaceItem
    // shows it again.
    itemLocks[index]->SetActive(false);
}

void BaseRoom::OnContinueButtonPressed() {
    Object().SetActive(false);
    GamePopup::Instance()->LowerRooms();
    CallIfSet(ActionActiveCameraEffect);
}

// Returns a reference into the save, through which PlaceItem sets the flag. Writing it changes
// memory alone; SaveItem must follow.
bool& BaseRoom::Owned(int index) const {
    return DataController::instance->SaveItems.at(static_cast<std::size_t>(RoomItemAt(roomId, index))).unlock;
}

void BaseRoom::PlaceItem(int index, const Action& onCompleted) {
    effectUnlock->SetPosition(itemLocks[index]->Position());
    effectUnlock->SetActive(true);
    After(*this, kEffectOffAt, [this] { effectUnlock->SetActive(false); });
    After(*this, kPunchAt, [this, index] { Tweens::PunchScale(*itemLocks[index], kPunch, kPunchSeconds); });
    // The callback is copied, since the reference would not last the 3 seconds. The way on is
    // offered before the caller hears that the item is done.
    After(*this, kCelebrationOverAt, [this, onCompleted] {
        OfferWayOn();
        CallIfSet(onCompleted);
    });

    itemLocks[index]->SetActive(true);
    skeleton->SetAnimation(0, dance, true);
    // Saved at once, ahead of the timers above, so leaving during the celebration does not lose
    // the item.
    Owned(index) = true;
    DataController::instance->SaveItem();
}

void BaseRoom::OfferWayOn() {
    // A new world is presented once: the next item must not present it again.
    if (!std::exchange(Utils::showNewWorld, false)) return btnContinue->Object().SetActive(true);

    const Ref<GamePopup> hub = GamePopup::Instance();
    hub->ShowRoomGameplay(false, true, false, ActionActiveCameraEffect);
    // Read after ShowRoomGameplay, so that it is the room just opened. The timer belongs to that
    // room, and it is that room's button which appears, 1.5 seconds later; this room's stays
    // hidden.
    BaseRoom& next = *hub->currentRoom;
    After(next, kNewWorldPause, [&next] { next.btnContinue->Object().SetActive(true); });
}

}  // namespace vantry
