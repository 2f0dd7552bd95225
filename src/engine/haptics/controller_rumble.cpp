#include <limits>
#include <memory>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/haptics/haptics.h"

namespace vantry::Haptics {
namespace {

/// A step outlasts its time a little, so that a late frame leaves no gap; a stalled game still stops by itself.
constexpr Uint32 kOverlapMs = 50;
constexpr float kMsPerSecond = 1000;

Uint16 MotorSpeed(float strength) {
    return static_cast<Uint16>(strength * std::numeric_limits<Uint16>::max());
}

class ControllerRumble {
public:
    ControllerRumble() : available_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {
        if (!available_) Log::Info("no haptics: {}", SDL_GetError());
        listening_ = Motors().Add([this](const HapticStep& step) { Drive(step); });
    }

    ~ControllerRumble() {
        // Quitting closes every device that was opened.
        if (available_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

private:
    void Drive(const HapticStep& step) const {
        for (int index = 0; available_ && index < SDL_NumJoysticks(); ++index) {
            SDL_Joystick* device = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
            if (!device) device = SDL_JoystickOpen(index);
            if (!device) continue;
            const Uint32 duration = static_cast<Uint32>(step.seconds * kMsPerSecond) + kOverlapMs;
            SDL_JoystickRumble(device, MotorSpeed(step.low), MotorSpeed(step.high), duration);
        }
    }

    bool available_;
    ScopedSubscription listening_;
};

}  // namespace

void UseControllers() {
    Service<ControllerRumble>();
}

}  // namespace vantry::Haptics
