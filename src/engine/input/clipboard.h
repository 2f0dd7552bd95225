#pragma once

#include <string>

/// The system's clipboard or, where there is no display, one of the run's own.
namespace vantry::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace vantry::Clipboard
