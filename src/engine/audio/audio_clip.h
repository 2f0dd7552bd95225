#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace vantry {

/// A sound, named by its recipe: "click" is `assets/sound/click.yaml`. The default clip is silence.
struct AudioClip {
    std::string name;
    /// Ready samples, for a clip that was decoded and so has no recipe.
    std::shared_ptr<const std::vector<std::int16_t>> recording{};

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

/// Has a clip synthesised in the background, so that it is ready when first played.
void Prepare(const AudioClip& clip);

/// In a template a clip is its name, and its recipe must exist.
void ReadField(const Node& node, AudioClip& clip);

}  // namespace vantry
