#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace vantry {

class Image;

namespace ExtensionEx {

/// Where the sprite lies in the sheet that it is cut from, which runs from (0, 0) at the bottom left to (1, 1).
Rect LocalTextureRect(const Sprite& sprite);

}  // namespace ExtensionEx

namespace UtilEx {

/// Shows a row of up to three marks, each with a dark and a lit image. 1 and 2 light that many and leave the rest as
/// they are; 3 lights them all; any other number darkens them all.
void ActiveObject(std::span<const Ref<Image>> darkImages, std::span<const Ref<Image>> litImages, int number);

}  // namespace UtilEx

namespace Vesk::Common::Util {

using ExtensionEx::LocalTextureRect;

/// The sprite's size in world units.
Vec2 ObjectSize(const Sprite& sprite);

}  // namespace Vesk::Common::Util
}  // namespace vantry
