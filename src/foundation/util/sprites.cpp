#include "foundation/util/sprites.h"

#include "engine/widgets/image.h"
#include "foundation/util/collections.h"
#include "foundation/util/rects.h"

namespace vantry {

Rect ExtensionEx::LocalTextureRect(const Sprite& sprite) {
    if (!sprite) throw ArgumentNullError("sprite");
    const Rect sheet = Sprite(sprite.Name().substr(0, sprite.Name().find('#'))).DocumentBounds();
    const Rect part = sprite.DocumentBounds();
    return Vesk::Common::Util::Normalized({part.min - sheet.min, part.max - sheet.min}, sheet.Width(), sheet.Height());
}

void UtilEx::ActiveObject(std::span<const Ref<Image>> darkImages, std::span<const Ref<Image>> litImages, int number) {
    constexpr int kAllMarks = 3;
    const bool lit = number >= 1 && number <= kAllMarks;
    const auto show = [&](std::span<const Ref<Image>> images, bool shown) {
        const int count = lit && number < kAllMarks ? number : CountOf(images);
        for (int i = 0; i < count; ++i) ElementAt(images, i)->Object().SetActive(shown);
    };
    show(darkImages, !lit);
    show(litImages, lit);
}

Vec2 Vesk::Common::Util::ObjectSize(const Sprite& sprite) {
    return sprite.Bounds().Size();
}

}  // namespace vantry
