#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace vantry {

/// The base of a scene-wide manager `T`. It finds the manager that a scene holds and never makes one.
template <class T>
class Singleton : public Component {
public:
    /// The manager outlasts scene loads, and copies that later scenes bring are removed.
    bool dontDestroy = false;

    /// The manager, or an empty reference when no active object has one.
    static Ref<T> Instance() {
        if (!instance_) instance_ = Scenes::FindFirst<T>();
        return instance_;
    }

    void Describe(Fields& fields) override { fields("dontDestroy", dontDestroy); }

protected:
    void Awake() override {
        if (dontDestroy && CheckInstance()) Scenes::KeepAcrossLoads(Object());
    }

    /// True if this is the manager; otherwise this component, but not its object, is destroyed.
    bool CheckInstance() {
        if (Instance().Id() == Id()) return true;
        DestroyNow();
        return false;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace vantry
