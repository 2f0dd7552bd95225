/*
 * Hangs a load by fitting a whole number of rope nodes between a hook and the grip, then leaves an
 * attacher to join the last node to the load.
 */
#include "level/ropes/hanging.h"

#include "engine/scene/instantiate.h"
#include "level/ropes/attacher.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_node.h"

namespace vantry {

Rope& HangFromRope(SceneObject& parent, Vec2 ceiling, Body& load, Vec2 grip) {
    const SceneObject& hook = Instantiate("prefabs/ropes/hook", {.parent = &parent, .position = ceiling});
    SceneObject& object =
        Instantiate("prefabs/ropes/rope", {.parent = &parent, .position = hook.Find("eye")->Position()});

    // The nodes are closed up a little, so that the centre of the last one falls on the grip.
    auto& maker = object.Require<RopeMaker>();
    const Vec2 span = object.ToLocal(load.Object().ToWorld(grip));
    const float lengths = glm::length(span) / (maker.ropeNodePrefabs.at(0)->nodeLength * maker.scale);
    // If the span is 3.4 node lengths, there are 4 gaps and the spacing is -0.15, which puts nodes
    // 0.85 apart. The path runs on for half a gap, to 4.5 / 4 of the span, so that rounding cannot
    // drop the fifth node.
    const float gaps = std::max(1.0f, std::ceil(lengths));
    maker.spacing = lengths / gaps - 1;
    maker.end1 = Vec2(0);
    maker.end2 = span * ((gaps + 0.5f) / gaps);
    maker.CreateRope();

    Rope& rope = object.Require<Rope>();
    SceneObject::Create("attacher", &parent).AddComponent<Attacher>([&](Attacher& attacher) {
        attacher.attach1 = {.baseTarget = rope, .targetType = Attacher::TargetType::RopeEnd2};
        attacher.attach2 = {.baseTarget = load, .targetType = Attacher::TargetType::Common, .localOffset = grip};
    });
    return rope;
}

}  // namespace vantry
