/*
 * Watches the decisions of Atlas from both sides, with no graphics device: a TextureStore that
 * only tracks which textures exist, and pictures that note each width they are rasterised at. Find
 * places a picture and Stream a changing bitmap, while BeginFrame marks the passing of time, by
 * which the atlas decides what to rasterise again or release. The tests therefore call BeginFrame
 * once for each frame they imitate.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

namespace vantry {
namespace {

struct CountingStore : TextureStore {
    // Numbers start at 1 and are never used twice, so a released texture cannot be mistaken for a
    // new one.
    int Create(int, int) override { return *live.insert(++made).first; }
    void Upload(int, int, int, const Bitmap&) override {}
    void Release(int texture) override { live.erase(texture); }

    int made = 0;
    std::set<int> live;
};

struct BlankPicture : Picture {
    explicit BlankPicture(Vec2 extent) : size(extent) {}

    Vec2 Size() const override { return size; }
    PictureEdge Edge() const override { return PictureEdge::Extend; }
    Bitmap Rasterise(int width, int height) const override {
        widths.push_back(width);
        return {width, height};
    }

    Vec2 size;
    // Mutable because Rasterise is const; one entry per call, so its size counts the
    // rasterisations.
    mutable std::vector<int> widths;
};

TEST(AtlasTest, PacksPicturesWithoutOverlap) {
    CountingStore store;
    Atlas atlas(store);
    // A deque does not move its elements as it grows, so pictures already handed to the atlas keep
    // their addresses.
    std::deque<BlankPicture> pictures;
    std::vector<std::pair<int, Rect>> placed;
    for (int i = 0; i < 300; ++i) {
        // Sides run from 20 to 219: for i = 6 the picture is 20 + 222 % 200 = 42 wide and 20 + 318
        // % 200 = 138 high.
        const AtlasRegion region = atlas.Find(pictures.emplace_back(Vec2(20 + i * 37 % 200, 20 + i * 53 % 200)), 1);
        // A span may be negative where a region is flipped, so the rectangle is built from its
        // centre and absolute size.
        const Rect rect = Rect::Around(region.origin + region.span / 2.f, glm::abs(region.span));
        EXPECT_TRUE(Rect({0, 0}, {1, 1}).Contains(rect.max));
        for (const auto& [texture, other] : placed) ASSERT_FALSE(texture == region.texture && rect.Overlaps(other));
        placed.emplace_back(region.texture, rect);
    }
    EXPECT_GT(store.made, 1);
}

TEST(AtlasTest, AZoomIsRasterisedAgainOnlyOnceItSettles) {
    CountingStore store;
    Atlas atlas(store);
    const BlankPicture picture({500, 500});
    const auto show = [&](float scale) {
        atlas.BeginFrame(false);
        atlas.Find(picture, scale);
    };
    // The scale differs in every frame, so the first picture, 500 wide, has to serve for all of
    // them.
    for (float scale = 1; scale < 2; scale += 0.1f) show(scale);
    EXPECT_EQ(picture.widths, std::vector{500});
    for (int frame = 0; frame < 30; ++frame) show(2);
    EXPECT_EQ(picture.widths, (std::vector{500, 1000}));
}

TEST(AtlasTest, BackdropsStayWithinTheBudgetAndComeBackWhenNeeded) {
    CountingStore store;
    Atlas atlas(store);
    const BlankPicture icon({50, 50});
    std::deque<BlankPicture> backdrops(12, BlankPicture({1440, 2400}));
    for (const BlankPicture& backdrop : backdrops) {
        atlas.BeginFrame(false);
        // Measured right after BeginFrame, which must have made room by then; what a frame adds
        // while it runs is not bounded here.
        EXPECT_LE(atlas.TextureBytes(), Atlas::kDefaultBudget);
        atlas.Find(icon, 1);
        atlas.Find(backdrop, 10);
    }
    EXPECT_EQ(icon.widths.size(), 1u);
    // This Find brings the first backdrop back, so it must run before its widths are counted: once
    // at first, once now.
    EXPECT_TRUE(store.live.contains(atlas.Find(backdrops.front(), 10).texture));
    EXPECT_EQ(backdrops.front().widths.size(), 2u);
}

TEST(AtlasTest, AStreamKeepsItsTextureWhileUsedGrowsWithItsBitmapAndGoesOnceLeftOut) {
    CountingStore store;
    Atlas atlas(store);
    const int owner = 0;
    const auto stream = [&](int width, int height) {
        atlas.BeginFrame(false);
        return atlas.Stream(&owner, Bitmap(width, height));
    };
    const AtlasRegion first = stream(30, 20);
    // 40 is wider than the first bitmap, yet the texture has room to spare.
    EXPECT_EQ(stream(40, 10).texture, first.texture);
    const AtlasRegion grown = stream(300, 20);
    EXPECT_NE(grown.texture, first.texture);
    EXPECT_FALSE(store.live.contains(first.texture));
    // The bitmap's bottom left is where a sprite's is, and its top right lies within the texture.
    EXPECT_GT(grown.origin.y, 0);
    EXPECT_LE(grown.origin.x + grown.span.x, 1);
    EXPECT_GE(grown.origin.y + grown.span.y, 0);

    // This call only ends the frame that streamed the bitmap. The next one ends a frame without
    // it, and the texture goes.
    atlas.BeginFrame(false);
    EXPECT_TRUE(store.live.contains(grown.texture));
    atlas.BeginFrame(false);
    EXPECT_FALSE(store.live.contains(grown.texture));
}

}  // namespace
}  // namespace vantry
