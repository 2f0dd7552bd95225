#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/util/vectors.h"

// Each setter replaces the given components, keeps the rest, and returns the object: `SetPosition(handle, {.x = 3})`.

namespace vantry {

namespace Kestrune::Utility::Util {

SceneObject& SetLocalPosition(SceneObject& transform, const VectorEdit& edit);

}  // namespace Kestrune::Utility::Util

namespace Vesk::Common::Util {

using Kestrune::Utility::Util::SetLocalPosition;

SceneObject& SetPosition(SceneObject& transform, const VectorEdit& edit);
SceneObject& SetLocalScale(SceneObject& transform, const VectorEdit& edit);
SceneObject& SetEulerAngles(SceneObject& transform, const VectorEdit& edit);
SceneObject& SetLocalEulerAngles(SceneObject& transform, const VectorEdit& edit);

/// Edits the scale in the world. An axis that the parents have scaled to nothing keeps its local scale.
SceneObject& SetLossyScale(SceneObject& transform, const VectorEdit& edit);

}  // namespace Vesk::Common::Util
}  // namespace vantry
