/*
 * Reads and writes SDL's clipboard while its video subsystem is up, and otherwise a string in
 * memory, so that copying and pasting work without a window too.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace vantry::Clipboard {
namespace {

std::string withoutDisplay;
const ResetEachRun reset{withoutDisplay};

bool HasDisplay() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Text() {
    if (!HasDisplay()) return withoutDisplay;
    // SDL hands over a buffer that must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    if (!HasDisplay()) {
        withoutDisplay = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

}  // namespace vantry::Clipboard
