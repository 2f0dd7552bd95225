/*
 * Turns a pair of attachments into one physics joint and then removes the attacher. Each side
 * resolves its target to a body; the side with the higher score has the joint added to its object,
 * and the other becomes the connected body, or the world if it has none. The attachments must be
 * filled in before the attacher wakes, because waking makes the joint.
 */
#include "level/ropes/attacher.h"

#include "engine/core/log.h"
#include "engine/physics/joint.h"
#include "foundation/util/dummy_behaviour.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_node.h"

namespace vantry {
namespace {

// Below the 0 of a target without a type, so a side with no target loses to one that has a target.
constexpr int kMissingTargetScore = -1000;
/// By `TargetType`.
constexpr std::array kTargetScores{0, 8000, 9000, 10000};
// Squared: a distance up to about 0.32 units counts as centred.
constexpr float kCenteredDistanceSquared = 0.1f;

void RemoveWhenGone(Joint& joint, Body& other) {
    DummyBehaviour& marker = DummyBehaviour::Add(joint.Object(), "joint-destroy-waiter");
    // The joint may be destroyed before `other` is, so it is held by a reference that can be
    // tested when the wait ends.
    ObjectUtils::TWLEWait(marker, Until([other = Ref(other)] { return !other; }), [joint = Ref(joint), &marker] {
        if (joint) joint->Destroy();
        marker.Destroy();
    });
}

}  // namespace

Body* Attacher::Attachment::GetTargetBody() const {
    if (!baseTarget || targetType == TargetType::None) return nullptr;
    if (targetType == TargetType::Common) return baseTarget->GetComponent<Body>();

    Rope* rope = baseTarget->GetComponent<Rope>();
    if (!rope || rope->GetNodes().empty()) return nullptr;
    return (targetType == TargetType::RopeEnd1 ? rope->GetNodes().front() : rope->GetNodes().back())->rb.Get();
}

int Attacher::Attachment::GetJointPriorityScore() const {
    if (!baseTarget) return kMissingTargetScore;
    // The bonus is smaller than the steps between types, so it decides only between equal types: a
    // common body with priority scores 8001 and still loses to a rope end at 9000.
    return kTargetScores.at(static_cast<std::size_t>(targetType)) + (jointPriority ? 1 : 0);
}

void Attacher::Attachment::Describe(Fields& fields) {
    fields("baseTarget", baseTarget);
    fields("targetType", targetType);
    fields("localOffset", localOffset);
    fields("jointPriority", jointPriority);
}

const Attacher::Attachment& Attacher::GetJointLocation() const {
    // A full tie goes to `attach1`.
    return attach2.GetJointPriorityScore() > attach1.GetJointPriorityScore() ? attach2 : attach1;
}

void Attacher::AttachAndDie() {
    if (Object().IsTemplate()) return Log::Error("Cant attach when not in playmode");
    if (attachType == AttachType::None) return Object().Destroy();

    const Attachment& location = GetJointLocation();
    Body* body = location.GetTargetBody();
    if (!body) return Log::Error("Failed to attach. Attacher still alive");
    const Attachment& otherSide = &location == &attach1 ? attach2 : attach1;
    Body* other = otherSide.GetTargetBody();
    // Both sides may resolve to the same body, which is then joined to the world instead of to
    // itself.
    if (other == body) other = nullptr;

    SceneObject& host = body->Object();
    Joint& joint = attachType == AttachType::Fixed ? static_cast<Joint&>(host.AddComponent<FixedJoint>())
                                                   : host.AddComponent<HingeJoint>();
    joint.autoConfigureConnectedAnchor = false;
    joint.anchor = location.localOffset;
    joint.connectedBody = other;
    // Without another body this is a world point, the place where the receiver's own anchor lies
    // now.
    joint.connectedAnchor = other ? otherSide.localOffset : host.ToWorld(location.localOffset);
    if (other) RemoveWhenGone(joint, *other);
    Object().Destroy();
}

bool Attacher::CenterPosition() {
    Vec2 sum(0);
    float count = 0;
    for (const Attachment* side : {&attach1, &attach2}) {
        if (const Body* body = side->GetTargetBody()) {
            sum += body->Object().ToWorld(side->localOffset);
            ++count;
        }
    }
    if (count == 0) return false;

    const Vec2 centre = sum / count;
    const Vec2 move = centre - Object().Position();
    if (glm::dot(move, move) <= kCenteredDistanceSquared) return false;
    Object().SetPosition(centre);
    return true;
}

void Attacher::Describe(Fields& fields) {
    fields("attach1", attach1);
    fields("attach2", attach2);
    fields("attachType", attachType);
}

}  // namespace vantry
