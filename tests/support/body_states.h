#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"

namespace vantry {

/// A hash of the exact bits of each body's position, angle and velocities, in the order given. Two runs that agree on
/// it agree on every bit of the motion; a value pinned in a test therefore changes only when physics does.
inline std::uint64_t HashOfStates(std::span<Body* const> bodies) {
    std::uint64_t hash = 0xcbf29ce484222325;  // 64-bit FNV-1a
    const auto mix = [&](float value) {
        for (std::uint32_t bits = std::bit_cast<std::uint32_t>(value), i = 0; i < 4; ++i, bits >>= 8) {
            hash = (hash ^ (bits & 0xff)) * 0x100000001b3;
        }
    };
    for (const Body* body : bodies) {
        const SceneObject& object = body->Object();
        for (float value : {object.Position().x, object.Position().y, object.Rotation(), body->velocity.x,
                            body->velocity.y, body->angularVelocity}) {
            mix(value);
        }
    }
    return hash;
}

}  // namespace vantry
