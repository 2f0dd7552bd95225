#pragma once

#include "engine/scene/component.h"
#include "state/catalogue/hero_data.h"

namespace vantry {

class Label;
class PopupEvent;
class SkeletonImage;
struct SaveHero;

/// A skin of the hero or the princess that is free once the player has enough gold medals. They are not spent.
class EventItem final : public Component {
public:
    Ref<SkeletonImage> skeleton;
    EventValentine Type = EventValentine::None;
    /// The skin's place among the hero's or the princess's, as `Type` says.
    int index = 0;
    Ref<SceneObject> imageTextLetter, claimActiveButton, Lock, claimDisableButton, iconDone;
    Ref<Label> textProgress;
    /// The event's skin of this `Type`.
    Info data;
    Ref<PopupEvent> popupEvent;

    void Describe(Fields& fields) override;

    void Init(const Info& eventSkin, PopupEvent& owner);
    /// Shows the skin as locked, claimable or owned.
    void ResetEvent();
    void OnClickClaim();

private:
    bool IsHero() const;
    bool IsPrincess() const;
    /// Whether the skin is owned; null for a type that is no skin.
    SaveHero* Record() const;

    Info cacheDataInfo_, princessInfo_;
};

}  // namespace vantry
