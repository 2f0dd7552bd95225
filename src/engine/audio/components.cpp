#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace vantry
