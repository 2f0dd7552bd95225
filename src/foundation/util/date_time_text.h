#pragma once

#include <optional>
#include <string>

#include "engine/core/time.h"

namespace vantry {

/// The stored form of a time: "2022-03-14 09:30:00".
std::string DateTimeText(DateTime time);

/// Reads `DateTimeText`, also with a "T" for the space, or without the seconds or the time of day.
std::optional<DateTime> ParseDateTimeText(const std::string& text);

}  // namespace vantry
