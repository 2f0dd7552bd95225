#pragma once

#include <string>

#include "engine/core/event.h"

namespace vantry {

/// The service through which the game asks for a page to be shown.
struct Browser {
    /// Raised with each address. Nothing listens until `UseSystemBrowser`, so tools and tests open no windows.
    Event<const std::string&> opened;
};

/// Shows a page outside the game. An empty address does nothing.
void OpenUrl(const std::string& url);

/// For the rest of the run, hands every address to the desktop.
void UseSystemBrowser();

}  // namespace vantry
