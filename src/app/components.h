#pragma once

namespace vantry {

/// Names every component above the engine for this run's templates.
void RegisterComponents();

}  // namespace vantry
