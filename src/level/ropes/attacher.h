#pragma once

#include "engine/physics/body.h"

namespace vantry {

/// Joins two bodies, or a body and the world, when it wakes; then destroys its own object.
class Attacher final : public Component {
public:
    enum class AttachType { None = 0, Fixed = 1, Pivotable = 2 };
    enum class TargetType { None = 0, Common = 1, RopeEnd1 = 2, RopeEnd2 = 3 };

    /// One side of the joint.
    struct Attachment {
        /// A rope or a body, or any component on the same object as one.
        Ref<Component> baseTarget;
        TargetType targetType = TargetType::None;
        /// The joint's point, in the space of this side's body.
        Vec2 localOffset{0};
        /// Wins a tie for receiving the joint.
        bool jointPriority = false;

        /// This side's body, or null.
        Body* GetTargetBody() const;
        /// Rope ends score highest, so that the joint is part of the rope and goes with the piece that a cut copies.
        int GetJointPriorityScore() const;

        void Describe(Fields& fields);
    };

    Attachment attach1;
    Attachment attach2;
    AttachType attachType = AttachType::Pivotable;

    /// The side that receives the joint.
    const Attachment& GetJointLocation() const;

    /// If the receiving side has no body, this logs an error and stays. The joint goes when the other body does.
    void AttachAndDie();

    /// For authoring: moves the attacher to between its two points, unless it is about there. Says whether it moved.
    bool CenterPosition();

    void Describe(Fields& fields) override;

private:
    void Awake() override { AttachAndDie(); }
};

}  // namespace vantry
