#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantry {

/// A character with what the tags around it say.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;  ///< A multiple of the text's size.
    bool bold = false;
    std::optional<Color> color;
};

/// Decodes UTF-8, replacing bad bytes. When `rich`, it obeys colour, size and bold tags, and anything else in angle
/// brackets stays text. `size` is the size that absolute size tags are measured against.
std::vector<StyledCharacter> ParseText(std::string_view text, bool rich, float size);

}  // namespace vantry
