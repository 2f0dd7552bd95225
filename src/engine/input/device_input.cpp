/*
 * Drains SDL's event queue and sorts each event by its kind. Mouse, finger, key and text events
 * become posts to the input service, size changes go to the screen, and focus, pause and quit are
 * raised as events of the class. Mouse and touch positions both pass through a fraction of the
 * window, so they arrive in the same screen pixels. Posting only queues an event, so polling has
 * to come before the input phase of a frame for that frame to see it.
 */
#include "engine/input/device_input.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace vantry {
namespace {

// Fingers are numbered from 1 up, which leaves 0 to the mouse.
constexpr int kMouseId = 0;

/// The screen position at a fraction of the window, measured from its top left.
Vec2 FromWindowFraction(Vec2 fraction) {
    // SDL counts y downward and the screen counts it upward: on a screen of 200 by 100, the
    // fraction (0.25, 0.25) becomes (50, 75).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

/// The mouse reports in window points, which are larger than pixels on a dense display.
Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
    // The screen's own size serves as the window's when the id finds no window.
    glm::ivec2 points(Screen::Size());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    // With a window 400 points wide and a screen of 800 pixels, x = 100 gives 0.25 and so pixel
    // 200. The floor of 1 prevents a division by zero.
    return FromWindowFraction(Vec2(x, y) / Vec2(glm::max(points, 1)));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kNamed = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},        {SDLK_PASTE, Key::Paste},
    };
    const auto found = kNamed.find(code);
    return found == kNamed.end() ? std::nullopt : std::optional(found->second);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // V has no entry in the table, so it counts only with Ctrl or the GUI key. PostKey adds the
    // release at once, because the real release of V is ignored.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        Service<Input>().PostKey(Key::Paste);
    } else if (const auto key = KeyOf(event.keysym.sym)) {
        Service<Input>().Post(KeyInput{*key, down});
    }
}

/// A trackpad reports its fingers too, but they are not places on the screen.
bool IsTrackpad(SDL_TouchID device) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;  // Asking would crash.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// SDL sends typed text only while text input is on.
void ShowKeyboard(bool shown) {
    if (shown) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

DeviceInput::DeviceInput() : textWanted_(Service<Input>().onTextWanted.Add(ShowKeyboard)) {
    // Each press must arrive once, from the device that made it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void DeviceInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void DeviceInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Service<Input>().Post(TextInput{event.text.text});
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_APP_WILLENTERBACKGROUND:
            return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetPaused(false);
        case SDL_QUIT:
            return onQuit();
    }
}

void DeviceInput::HandleMouse(const SDL_Event& event) {
    Input& input = Service<Input>();
    if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        input.Post(WheelInput{FromWindowPoint(wheel.windowID, wheel.mouseX, wheel.mouseY),
                              Vec2(wheel.preciseX, wheel.preciseY)});
    } else if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        // Movement is posted with no button held as well; Input drops it, since the mouse is then
        // not a pointer that is down.
        input.Post(PointerInput{PointerAction::Move, FromWindowPoint(motion.windowID, motion.x, motion.y), kMouseId});
    } else if (const SDL_MouseButtonEvent& button = event.button; button.button == SDL_BUTTON_LEFT) {
        const PointerAction action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
        input.Post(PointerInput{action, FromWindowPoint(button.windowID, button.x, button.y), kMouseId});
    }
}

void DeviceInput::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (IsTrackpad(touch.touchId)) return;

    // Each landing takes a new number, so a system id that is used again does not look like the
    // earlier finger. If the id is already in the map, it keeps the number it has.
    if (event.type == SDL_FINGERDOWN) fingers_.try_emplace(touch.fingerId, ++lastPointerId_);
    const auto finger = fingers_.find(touch.fingerId);
    // A move or release whose landing was not recorded has no pointer id, so it is dropped.
    if (finger == fingers_.end()) return;

    PointerInput pointer{PointerAction::Move, FromWindowFraction({touch.x, touch.y}), finger->second};
    if (event.type == SDL_FINGERDOWN) pointer.action = PointerAction::Down;
    if (event.type == SDL_FINGERUP) {
        pointer.action = PointerAction::Up;
        // The pointer already holds a copy of the id, so the entry can go before the post.
        fingers_.erase(finger);
    }
    Service<Input>().Post(pointer);
}

void DeviceInput::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            glm::ivec2 pixels(event.window.data1, event.window.data2);
            // The event gives the size in window points, so the pixels are asked of the window
            // itself. The event's numbers are used only if the window cannot be found.
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
            }
            return Screen::Resize(glm::max(pixels, 1));
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return onFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a press under way would go to another window.
            Service<Input>().PostCancel();
            return onFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return SetPaused(false);
    }
}

void DeviceInput::SetPaused(bool paused) {
    // Minimising and going to the background can both report the same pause. Comparing with the
    // old value announces it once.
    if (std::exchange(paused_, paused) != paused) onPause(paused);
}

}  // namespace vantry
