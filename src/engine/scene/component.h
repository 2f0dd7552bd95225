#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace vantry {

class Collider;
struct Collision;

/// A piece of behaviour or data on a scene object, which owns it. A subclass is default-constructible, lists its
/// stored fields in `Describe`, and overrides the calls it needs; its constructor and destructor leave the scene
/// alone. An exception that leaves one of the calls is logged and ends that call only.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }
    std::string Path() const override;

    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }

    /// The component's own switch; `enabled` in a template.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }
    bool IsAwake() const { return awake_; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` to its first wait, and on from there until this is destroyed or its object goes inactive. On an
    /// inactive object it does not start. For one that outlasts deactivation, use `Spawn(*this, ...)`.
    Subscription StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lists the stored fields, which templates set and clones copy, and the handlers that assets call by name.
    virtual void Describe(Fields& /*fields*/) {}

    /// Called once a template has set the fields. Throwing reports the template's file and line.
    virtual void Validate() {}

protected:
    Component() = default;

private:
    friend class Cloner;
    friend class ContactEvents;
    friend class SceneObject;
    friend class Stage;

    /// The calls that come often enough to be worth leaving out for those who do not override them.
    enum Repeated : std::uint8_t {
        kFixedUpdate = 1 << 0,
        kUpdate = 1 << 1,
        kLateUpdate = 1 << 2,
        kTriggerEnter = 1 << 3,
        kTriggerExit = 1 << 4,
        kCollisionEnter = 1 << 5,
        kCollisionExit = 1 << 6,
    };

    // The engine's calls, in the order of a life. They are private so that an override cannot call these bodies.

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update of any kind.
    virtual void Start() {}
    /// Before each physics step.
    virtual void FixedUpdate() { unused_ |= kFixedUpdate; }
    virtual void OnTriggerEnter(Collider& /*other*/) { unused_ |= kTriggerEnter; }
    virtual void OnTriggerExit(Collider& /*other*/) { unused_ |= kTriggerExit; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { unused_ |= kCollisionEnter; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { unused_ |= kCollisionExit; }
    virtual void Update() { unused_ |= kUpdate; }
    virtual void LateUpdate() { unused_ |= kLateUpdate; }
    /// The object, or one above it, was given another parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    /// Once, if the component ever woke. References to it and to the rest of its tree still hold.
    virtual void OnDestroy() {}

    /// Makes one of the calls above, if this is awake and alive.
    template <class... Parameters, class... Args>
    void Call(void (Component::*call)(Parameters...), Args&&... args) {
        if (!awake_ || IsDestroyed()) return;
        try {
            (this->*call)(std::forward<Args>(args)...);
        } catch (...) {
            ReportEscapedException(Path());
        }
    }

    bool Uses(Repeated call) const { return !(unused_ & call); }

    /// Wakes, enables or disables this to match its switches.
    void Reconcile();
    void SayGoodbye();

    SceneObject* object_ = nullptr;
    ComponentFactory factory_ = nullptr;
    /// Made for a component when it starts its first routine, which few do. Kept small, so that what a physics step
    /// reads of a body or a collider lies in one cache line.
    std::unique_ptr<std::vector<Subscription>> routines_;
    std::uint8_t unused_ = 0;
    std::uint8_t listed_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

}  // namespace vantry
