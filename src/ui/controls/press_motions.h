#pragma once

#include "engine/core/enum_names.h"

#include <string_view>

#include "engine/scene/scene_object.h"
#include "tween/animation_curve.h"
#include "tween/easing.h"
#include "tween/schedulers.h"
#include "ui/stored_choice.h"

namespace vantry::Kestrune::Panelkit {

/// The kinds of press motion. The numbers are stored in assets.
enum class EUIMotionType {
    Immediate = 0,
    NormalEase = 1,
    NormalCurve = 4,
    UniformEase = 6,
    UniformCurve = 9,
    LateEase = 10,
    LateCurve = 11,
};

/// The change of scale that a control plays when it is pressed and released.
class IMotion {
public:
    /// The pressed scale, as a multiple of the rest scale.
    virtual Vec3 PercentScaleDown() const = 0;
    virtual void MotionUp(Vec3 defaultScale, SceneObject& affectObject) = 0;
    virtual void MotionDown(Vec3 defaultScale, SceneObject& affectObject) = 0;
    /// The clock of the moves, which runs even while the game is stopped.
    virtual Glidework::Clock UnuseScaleScheduler() = 0;

protected:
    ~IMotion() = default;
};

/// Jumps to the pressed scale on a press, and back on release.
class MotionImmediate final : public IMotion {
public:
    static constexpr std::string_view kName = "MotionImmediate";

    Vec3 percentScaleDown{0.95f, 0.95f, 1};

    void Describe(Fields& fields);
    Vec3 PercentScaleDown() const override { return percentScaleDown; }
    void MotionUp(Vec3 defaultScale, SceneObject& affectObject) override;
    void MotionDown(Vec3 defaultScale, SceneObject& affectObject) override;
    Glidework::Clock UnuseScaleScheduler() override { return scheduler_; }
    void SetUnuseScaleScheduler(Glidework::Clock scheduler) { scheduler_ = std::move(scheduler); }

private:
    Glidework::Clock scheduler_;
};

/// The base of the motions that take time. Each move starts from the scale that it finds.
class TweenedMotion : public IMotion {
public:
    /// When the move to the pressed scale, and the move back, are made.
    enum class Timing { OnPressAndRelease, BothOnPress, BothOnRelease };

    Vec3 percentScaleDown;
    float durationDown = 0.1f;
    float durationUp = 0.1f;

    Vec3 PercentScaleDown() const override { return percentScaleDown; }
    void MotionUp(Vec3 defaultScale, SceneObject& affectObject) override;
    void MotionDown(Vec3 defaultScale, SceneObject& affectObject) override;
    Glidework::Clock UnuseScaleScheduler() override;

    void DisposeDown() { disposableDown_.move = {}; }
    void DisposeUp() { disposableUp_.move = {}; }

protected:
    TweenedMotion(Timing timing, Vec3 pressedScale) : percentScaleDown(pressedScale), timing_(timing) {}
    ~TweenedMotion() = default;

    void Describe(Fields& fields);
    virtual Glidework::Motion ShapeDown() const = 0;
    virtual Glidework::Motion ShapeUp() const = 0;

private:
    /// A running move. A copy of a motion takes its settings, never its moves.
    struct Slot {
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }

        ScopedSubscription move;
    };

    void MoveDown(Vec3 defaultScale, SceneObject& affectObject);
    void MoveUp(Vec3 defaultScale, SceneObject& affectObject);

    Timing timing_;
    Glidework::Clock scheduler_;
    Slot disposableDown_;
    Slot disposableUp_;
};

/// A motion shaped by named easing curves.
class EasedMotion : public TweenedMotion {
public:
    Glidework::Easing::Type easeDown = Glidework::Easing::Type::OutQuad;
    Glidework::Easing::Type easeUp = Glidework::Easing::Type::OutQuad;

    void Describe(Fields& fields);

protected:
    using TweenedMotion::TweenedMotion;
    Glidework::Motion ShapeDown() const override;
    Glidework::Motion ShapeUp() const override;
};

/// A motion shaped by authored curves. Until they are edited it reaches each goal at once.
class CurvedMotion : public TweenedMotion {
public:
    AnimationCurve curveDown = AnimationCurve::Linear(0, 1, 1, 1);
    AnimationCurve curveUp = curveDown;

    void Describe(Fields& fields);

protected:
    using TweenedMotion::TweenedMotion;
    Glidework::Motion ShapeDown() const override;
    Glidework::Motion ShapeUp() const override;
};

/// Shrinks while it is held.
struct MotionEase final : EasedMotion {
    static constexpr std::string_view kName = "MotionEase";
    MotionEase() : EasedMotion(Timing::OnPressAndRelease, {0.92f, 0.92f, 1}) {}
};

struct MotionCurve final : CurvedMotion {
    static constexpr std::string_view kName = "MotionCurve";
    MotionCurve() : CurvedMotion(Timing::OnPressAndRelease, {0.92f, 0.92f, 1}) {}
};

/// Swells and settles when it is pressed.
struct UniformMotionEase final : EasedMotion {
    static constexpr std::string_view kName = "UniformMotionEase";
    UniformMotionEase() : EasedMotion(Timing::BothOnPress, {1.15f, 1.15f, 1}) {}
};

struct UniformMotionCurve final : CurvedMotion {
    static constexpr std::string_view kName = "UniformMotionCurve";
    UniformMotionCurve() : CurvedMotion(Timing::BothOnPress, Vec3(1.15f)) {}
};

/// Swells and settles when it is released.
struct LateMotionEase final : EasedMotion {
    static constexpr std::string_view kName = "LateMotionEase";
    LateMotionEase() : EasedMotion(Timing::BothOnRelease, {1.15f, 1.15f, 1}) {}
};

struct LateMotionCurve final : CurvedMotion {
    static constexpr std::string_view kName = "LateMotionCurve";
    LateMotionCurve() : CurvedMotion(Timing::BothOnRelease, {1.15f, 1.15f, 1}) {}
};

using StoredMotion = StoredChoice<IMotion, MotionImmediate, MotionEase, MotionCurve, UniformMotionEase,
                                  UniformMotionCurve, LateMotionEase, LateMotionCurve>;

/// Makes `motion` hold the class for `type`, keeping its settings if it does already. An unknown type changes nothing.
void PrepareMotion(StoredMotion& motion, EUIMotionType type);

}  // namespace vantry::Kestrune::Panelkit

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Panelkit::EUIMotionType> = true;
}  // namespace vantry
