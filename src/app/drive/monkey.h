#pragma once

#include "app/drive/pilot.h"

namespace vantry {

/// Makes that many random taps, swipes, texts and pauses, mostly on live controls. The run's seed decides which.
void PlayAsMonkey(Pilot& pilot, int actions);

}  // namespace vantry
