#pragma once

#include "engine/scene/component.h"

namespace vantry {

class SkeletonView;

/// A spring trap. It snaps shut on the first figure that steps on it, and is then spent.
class Trap4 final : public Component {
public:
    Ref<SkeletonView> skeleton;

    void Describe(Fields& fields) override;

    bool IsArmed() const { return armed_; }

private:
    void OnTriggerEnter(Collider& other) override;

    void Spring();

    bool armed_ = true;
};

}  // namespace vantry
