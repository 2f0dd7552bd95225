/*
 * Passes clips to the speakers, if there are any, and reads clip names from templates.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/audio/speakers.h"
#include "engine/core/assets.h"
#include "engine/core/service.h"

namespace vantry {

void Prepare(const AudioClip& clip) {
    if (auto* speakers = FindService<Speakers>()) speakers->Prepare(clip);
}

void ReadField(const Node& node, AudioClip& clip) {
    clip.name = node.IsNull() ? "" : node.Text();
    // A null node or empty name is silence and needs no recipe.
    if (clip && !Assets::Exists(fmt::format("sound/{}.yaml", clip.name))) {
        node.Fail(fmt::format("there is no sound '{}'", clip.name));
    }
}

}  // namespace vantry
