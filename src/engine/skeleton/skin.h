#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace vantry {

/// Says where the art of a skeleton's parts is found. Skins stack: what is added later covers what was there.
struct Skin {
    /// An SVG file, whose element with the id part + `suffix` is the art of that part.
    struct Layer {
        std::string art;
        std::string suffix;
    };

    std::string name;
    std::vector<Layer> layers;
    /// Parts that are looked up under another name.
    std::map<std::string, std::string> renamed;

    /// Lays `other` over this skin.
    void Add(const Skin& other);

    /// The art of a part in the topmost layer that has it, or the empty sprite.
    Sprite Find(const std::string& part) const;
};

}  // namespace vantry
