/*
 * Ties component classes to the text names that the registry knows them by; a name is a separate
 * string, so renaming a class does not change it by itself.
 */
#include "platform/components.h"

#include "engine/scene/component_registry.h"
#include "platform/ads/video_card.h"
#include "platform/ads/video_film.h"
#include "platform/review/review_sheet.h"
#include "platform/social/share_sheet.h"
#include "platform/social/sign_in_sheet.h"

namespace vantry {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<VideoCard>("VideoCard");
    registry.Add<VideoFilm>("VideoFilm");
    registry.Add<ReviewSheet>("ReviewSheet");
    registry.Add<ShareSheet>("ShareSheet");
    registry.Add<SignInSheet>("SignInSheet");
}

}  // namespace vantry
