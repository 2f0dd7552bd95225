#pragma once

#include <string>

#include "engine/input/clipboard.h"

namespace vantry::Vesk::Common::Util {

/// Puts the text on the system's clipboard.
inline void CopyToClipboard(const std::string& data) {
    Clipboard::SetText(data);
}

}  // namespace vantry::Vesk::Common::Util
