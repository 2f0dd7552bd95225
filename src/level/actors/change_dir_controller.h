#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Marks a turning point. The hero goes by its tag, and leaves the way its horizontal scale points.
class ChangeDirController final : public Component {};

}  // namespace vantry
