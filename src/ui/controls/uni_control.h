#pragma once

#include "engine/core/enum_names.h"

#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"
#include "ui/controls/press_motions.h"

namespace vantry::Kestrune::Panelkit {

/// The numbers are stored in assets.
enum class EPivot {
    UpperLeft = 1,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A control with press motions.
class IUniDynamic {
public:
    virtual EPivot Pivot() const = 0;
    virtual bool IsMotion() const = 0;
    /// Switching it on plays nothing unless it was on when the control started.
    virtual void SetIsMotion(bool on) = 0;
    virtual bool AllowMotionDisable() const = 0;
    /// Whether the last press is over, and whether it ended by sliding off.
    virtual bool IsRelease() const = 0;
    virtual bool IsPrevent() const = 0;
    virtual EUIMotionType MotionType() const = 0;
    virtual EUIMotionType MotionTypeDisable() const = 0;
    /// The motions for the normal and the locked state; null until they are prepared.
    virtual IMotion* Motion() = 0;
    virtual IMotion* MotionDisable() = 0;

protected:
    ~IUniDynamic() = default;
};

/// A control whose motions scale an object.
class IAffect {
public:
    /// The scale at rest.
    virtual Vec3 DefaultScale() const = 0;
    virtual void SetDefaultScale(Vec3 scale) = 0;
    /// Whether the object is that of the control's target graphic.
    virtual bool IsAffectToSelf() const = 0;
    /// The object that is scaled, or null.
    virtual SceneObject* AffectObject() const = 0;

protected:
    ~IAffect() = default;
};

/// A control with a caption.
class IUniText {
public:
    virtual Label& Text() const = 0;

protected:
    ~IUniText() = default;
};

/// What the toolkit adds to a `Button` or a `Toggle`: press motions, and no click from a finger that has slid off.
/// Without an affect object the control works, but does not move.
template <class Control>
class UniControl : public Control, public IUniDynamic, public IAffect {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    EPivot Pivot() const final { return pivot_; }
    bool IsMotion() const final { return isMotion_; }
    void SetIsMotion(bool on) final { isMotion_ = on; }
    bool AllowMotionDisable() const final { return allowMotionDisable_; }
    bool IsRelease() const final { return isRelease_; }
    bool IsPrevent() const final { return isPrevent_; }
    EUIMotionType MotionType() const final { return motionType_; }
    EUIMotionType MotionTypeDisable() const final { return motionTypeDisable_; }
    void SetMotionTypeDisable(EUIMotionType type) { motionTypeDisable_ = type; }
    IMotion* Motion() final { return prepared_ ? motion_.Get() : nullptr; }
    IMotion* MotionDisable() final { return prepared_ ? motionDisable_.Get() : nullptr; }

    Vec3 DefaultScale() const final { return defaultScale_; }
    void SetDefaultScale(Vec3 scale) final { defaultScale_ = scale; }
    bool IsAffectToSelf() const final { return isAffectToSelf_; }
    SceneObject* AffectObject() const final;

protected:
    void SetMotionType(EUIMotionType type) { motionType_ = type; }
    void PrepareMotions();
    /// Takes the affect object's present scale as the scale at rest.
    void RememberScale();

private:
    void Play(void (IMotion::*move)(Vec3, SceneObject&));

    EPivot pivot_ = EPivot::MiddleCenter;
    bool isMotion_ = false;
    bool allowMotionDisable_ = false;
    EUIMotionType motionType_ = EUIMotionType::Immediate;
    EUIMotionType motionTypeDisable_ = EUIMotionType::Immediate;
    bool isAffectToSelf_ = true;
    Ref<SceneObject> affectObject_;
    StoredMotion motion_;
    StoredMotion motionDisable_;

    bool prepared_ = false;
    bool isRelease_ = false;
    bool isPrevent_ = false;
    Vec3 defaultScale_{0};
};

}  // namespace vantry::Kestrune::Panelkit

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Panelkit::EPivot> = true;
}  // namespace vantry
