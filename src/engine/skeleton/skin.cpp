/*
 * Stacks skins and finds a part's sprite in the topmost layer that has it.
 */
#include "engine/skeleton/skin.h"

#include <ranges>

namespace vantry {

void Skin::Add(const Skin& other) {
    layers.insert(layers.end(), other.layers.begin(), other.layers.end());
    for (const auto& [part, id] : other.renamed) renamed[part] = id;
}

// Renaming is applied once, before the suffix, and holds for every layer: "hat" renamed to "cap"
// is sought only as "cap".
Sprite Skin::Find(const std::string& part) const {
    const auto other = renamed.find(part);
    const std::string& id = other == renamed.end() ? part : other->second;
    for (const Layer& layer : layers | std::views::reverse) {
        const std::string sprite = layer.art + '#' + id + layer.suffix;
        if (Sprite::Exists(sprite)) return Sprite(sprite);
    }
    return {};
}

}  // namespace vantry
