#pragma once

#include "engine/render/atlas.h"

namespace vantry::bench {

/// Discards the pixels, so that a figure does not depend on the graphics driver.
class NoTextures final : public TextureStore {
public:
    int Create(int, int) override { return ++made_; }
    void Upload(int, int, int, const Bitmap&) override {}
    void Release(int) override {}

private:
    int made_ = 0;
};

}  // namespace vantry::bench
