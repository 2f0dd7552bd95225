#pragma once

#include <iosfwd>

#include "app/drive/pilot.h"

namespace vantry {

/// Carries out a script (docs/drive.md), printing only what it asks for. The first command that fails is a
/// `PilotError` that gives its line.
void RunScript(Pilot& pilot, std::istream& script, std::ostream& output);

}  // namespace vantry
