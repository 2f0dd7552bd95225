#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/skeleton/skeleton_asset.h"
#include "engine/skeleton/skin.h"

namespace vantry {

class DrawList;
class Fields;
struct Animation;
struct Pose;

/// An animated figure: the part that `SkeletonView` (in the world) and `SkeletonImage` (in the interface) share.
///
/// Animations play on numbered tracks, higher ones over lower ones. One that has ended holds its last pose and stays
/// current. Advancing only moves clocks and raises notices; a pose is worked out when it is drawn.
/// Listeners may call anything here. A name that the data lacks is an `InvalidArgumentError` and changes nothing.
class Skeleton {
public:
    /// The pace of all tracks; 0 freezes them.
    float timeScale = 1;
    /// Whether `SetAnimationName` and `Initialize` play in a loop.
    bool loop = true;

    /// Raised with an animation's name as it starts, from within the call that starts it.
    Event<const std::string&> onStart;
    /// Raised with an animation's name when it reaches its end, on every lap of a loop.
    Event<const std::string&> onComplete;
    /// Raised with an event's name when an animation passes it. One that is being mixed out raises nothing.
    Event<const std::string&> onEvent;

    Skeleton();
    virtual ~Skeleton();

    /// The name of the skeleton file, as in "hero".
    const std::string& Asset() const { return asset_.Name(); }
    /// Changes to other data and initialises. The skin and the animation are kept where the new data has their names.
    void SetAsset(std::string_view name);
    /// Throws if there is no asset.
    const SkeletonData& Data() const;
    /// Whether there is an asset to show.
    bool IsValid() const { return static_cast<bool>(asset_); }
    /// Empties every track, then plays the last animation set on track 0 from its first frame with no mixing.
    /// Listeners, skin and facing stay.
    void Initialize();

    /// Starts an animation, even if it is the current one, and forgets what was queued on that track.
    /// On track 0 it also sets `loop`.
    void SetAnimation(int track, std::string_view name, bool looping);
    /// Starts an animation once those ahead of it on the track have each reached their end.
    void AddAnimation(int track, std::string_view name, bool looping);
    /// Fades a track out over `mixSeconds`.
    void SetEmptyAnimation(int track, float mixSeconds);
    /// The current animation of track 0, or "".
    const std::string& AnimationName() const { return animation_; }
    /// Plays on track 0 as `loop` says, unless just that is playing already. "" empties the track.
    void SetAnimationName(std::string_view name);
    /// Seconds, or 0 if the data has no such animation.
    float Duration(std::string_view animation) const;

    /// The skin of that name in the data.
    const Skin& SkinNamed(std::string_view name) const;
    const std::string& SkinName() const { return skinName_; }
    void SetSkin(std::string_view name) { SetSkin(SkinNamed(name)); }
    void SetSkin(Skin skin);

    /// The facing: 1 as drawn, which for characters is to the right, and -1 mirrored.
    float ScaleX() const { return scaleX_; }
    void SetScaleX(float scale) { scaleX_ = scale; }

    /// Lets time pass. The components call it every frame.
    void Advance(float seconds);
    /// The mix of all tracks at this moment.
    Pose CurrentPose() const;
    /// What a slot shows at this moment.
    Sprite SlotSprite(std::string_view slot) const;
    /// Draws with the root at the list's origin and `scale` local units to a unit of the art.
    void DrawPose(DrawList& list, float scale, Color tint) const;
    /// The rectangle that `DrawPose` covers.
    Rect PoseBounds(float scale) const;

protected:
    void DescribeSkeleton(Fields& fields);
    /// Throws if the stored skin or animation is not in the data.
    void CheckNames() const;
    /// Puts the stored skin and animation to use, unless calls have replaced them already.
    void Wake();

private:
    struct Playback;
    struct Track;
    struct PlacedPart;

    const Animation& AnimationNamed(std::string_view name) const;
    Track& TrackAt(int track);
    void Begin(int track, const Animation* animation, bool looping, float mixSeconds);
    void AdvanceTrack(int track, float seconds);
    const Sprite& PartSprite(int part) const;
    std::vector<PlacedPart> PlaceParts(float scale) const;

    SkeletonAsset asset_;
    std::string skinName_;
    std::string animation_;
    float scaleX_ = 1;

    std::vector<Track> tracks_;
    /// Until one is set, the first skin of the data is worn.
    std::optional<Skin> skin_;
    /// By part, looked up when first shown.
    mutable std::vector<std::optional<Sprite>> sprites_;
};

}  // namespace vantry
