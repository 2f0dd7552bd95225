#include "platform/components.h"

#include "engine/scene/component_registry.h"
#include "platform/ads/video_card.h"
#include "platform/ads/video_film.h"

namespace vantry {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<VideoCard>("VideoCard");
    registry.Add<VideoFilm>("VideoFilm");
}

}  // namespace vantry
