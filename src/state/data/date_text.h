#pragma once

#include <string>

#include "foundation/util/date_time_text.h"

namespace vantry {

/// The distance between two times.
using TimeSpan = DateTime::duration;

/// The stored form of a calendar day, which has no year: "18_3" for 18 March.
std::string DayStamp(DateTime time);

}  // namespace vantry
