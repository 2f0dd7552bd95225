#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "state/data/limits.h"

namespace vantry {

class Button;
class OpenItem;
class SkeletonImage;

/// A world's room: the hero among the decorations that he has won. See docs/rooms.md.
class BaseRoom : public Component {
public:
    /// The world, from 0.
    int roomId = 0;
    /// Moved onto a decoration as it arrives.
    Ref<SceneObject> effectUnlock;
    /// The hero.
    Ref<SkeletonImage> skeleton;
    /// The decorations; each is shown exactly when its item is owned.
    std::array<Ref<SceneObject>, kItemsPerWorld> itemLocks;
    Ref<OpenItem> openItem;
    /// The pet that the player has chosen.
    Ref<SkeletonImage> cutePet;
    Ref<Button> btnContinue;
    /// The hero's animations at rest and after an unlock.
    std::string idle, dance;
    /// The companion that comes with the hero's skin.
    Ref<SkeletonImage> pet;

    /// Run when the player leaves the room by its continue button.
    Action ActionActiveCameraEffect;

    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// Sets the room up from the save, each time it is shown.
    void Initialized(bool isDance);
    /// Dresses the hero and his companion. If that fails it is tried again shortly.
    void ChangeSkin(const std::string& skinName);
    /// The same with the skin that the player has chosen.
    void WearCurrentSkin();
    void UpdateSkinPet();

    /// Called for each owned decoration as the room is set up.
    virtual void ShowLight(int /*i*/) {}
    /// Presents the item in slot `index`, flies it to its place and saves it. `onCompleted` follows the celebration.
    virtual void UnlockItem(int index, Action onCompleted, Action actionActiveCameraEffect);
    void OnContinueButtonPressed();

private:
    bool& Owned(int index) const;
    void PlaceItem(int index, const Action& onCompleted);
    void OfferWayOn();
};

/// The room of world `number`, counted from 1: `Room1` to `Room12` in a template.
template <int number>
class WorldRoom final : public BaseRoom {
public:
    WorldRoom() { roomId = number - 1; }
};

}  // namespace vantry
