#include "state/skeleton/spine_handle.h"

namespace vantry {

void SpineHandle::PlayAnimationWithName(std::string_view name, bool isLoop, float timeScale, bool forceInit) {
    SetLoop(isLoop);
    SetTimeScale(timeScale);
    skeleton->SetAnimationName(name);
    if (forceInit) skeleton->Initialize();
}

void SpineHandle::Pause() {
    // Pausing twice must not forget the pace, or nothing could resume it.
    if (skeleton->timeScale != 0) _defaultTimeScale = skeleton->timeScale;
    SetTimeScale(0);
}

void SpineHandle::RegisterEvent() {
    listening_ = skeleton->onEvent.Add(*this, [this](const std::string& name) { HandleEvent(name); });
}

}  // namespace vantry
