/*
 * Moves the slicer's object after a finger and cuts rope along the way. StartSlicing and
 * StopSlicing set isSlicing and the trail, MoveTo uses that flag to choose between a plain move
 * and SliceTo, and SliceTo looks for ropes only while isActivated is set.
 */
#include "level/input/finger_slicer.h"

#include <array>

#include "engine/physics/queries.h"
#include "engine/render/trail_renderer.h"
#include "level/ropes/rope_node.h"

namespace vantry {
namespace {

constexpr int kMaxHits = 16;

}  // namespace

void FingerSlicer::Describe(Fields& fields) {
    fields("trail", trail);
    fields("ropeLayer", ropeLayer);
    fields("fingerRadius", fingerRadius);
    fields("isActivated", isActivated);
}

void FingerSlicer::StartSlicing() {
    isSlicing = true;
    trail->Clear();
    trail->emitting = true;
}

void FingerSlicer::StopSlicing() {
    isSlicing = false;
    if (trail) trail->emitting = false;
}

void FingerSlicer::MoveTo(Vec2 position, std::optional<bool> overrideSlicing) {
    if (overrideSlicing.value_or(isSlicing)) {
        SliceTo(position);
    } else {
        Object().SetPosition(position);
    }
}

void FingerSlicer::SliceTo(Vec2 position) {
    const Vec2 from = Object().Position();
    // A cast needs a direction, and a path of zero length has none.
    if (position == from) return;
    if (isActivated) {
        std::array<CastHit, kMaxHits> hits;
        const Vec2 path = position - from;
        const int count = Physics::CircleCast(from, fingerRadius, path, glm::length(path), ropeLayer, hits);
        for (const CastHit& hit : std::span(hits).first(count)) {
            if (auto* node = hit.collider->Object().GetComponentInParent<RopeNode>()) {
                node->CutAt(hit.point, false);
                // One move cuts one rope node at most; hits without a RopeNode above them are
                // passed over.
                break;
            }
        }
    }
    Object().SetPosition(position);
}

}  // namespace vantry
