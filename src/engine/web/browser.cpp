/*
 * Turns a request to show a page into an event on the shared `Browser` service, which SDL answers
 * once `UseSystemBrowser` has added its handler.
 */
#include "engine/web/browser.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace vantry {

void OpenUrl(const std::string& url) {
    if (url.empty()) return;
    Log::Info("opening {}", url);
    Service<Browser>().opened(url);
}

void UseSystemBrowser() {
    Service<Browser>().opened.Add([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
    });
}

}  // namespace vantry
