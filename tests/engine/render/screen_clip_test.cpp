/*
 * Checks the cutting of triangle lists to a rectangle of 100 by 50. Cut takes vertices and indices
 * and returns whether it had to change anything; after true, the result is read from Vertices and
 * Indices. The tests compare the area left inside, the order of the triangles, and the colour and
 * texture position given to new corners.
 */
#include "engine/render/screen_clip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantry {
namespace {

using Vertex = DrawList::Vertex;

constexpr Rect kArea{{0, 0}, {100, 50}};

Vertex At(float x, float y, std::uint8_t red = 0) {
    return {{x, y}, {red, 0, 0, 255}, {x / 100, y / 50}};
}

// Adds up triangles whichever way they wind, so a cut that overlaps itself gives too much and one
// that leaves a gap too little.
float Area(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]].position;
        const Vec2 b = vertices[indices[i + 1]].position;
        const Vec2 c = vertices[indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(ScreenClipTest, TrianglesAreKeptDroppedOrCutToTheirPartInside) {
    struct Case {
        const char* name;
        std::vector<Vertex> triangle;
        float areaInside;
    };
    // The second triangle touches the area just at the corner (0, 50), although its bounding box
    // overlaps it. In the third, the slope enters at (0, 20) and leaves at (20, 40), so the part
    // inside has sides of 20 and 40, 20 apart.
    const std::vector<Case> cases{
        {"beyond one side", {At(-30, 0), At(-10, 0), At(-20, 40)}, 0},
        {"beyond a corner, over two sides", {At(-10, 40), At(20, 70), At(-40, 80)}, 0},
        {"over one side", {At(-20, 0), At(20, 0), At(20, 40)}, 20 * (20 + 40) / 2.f},
        {"over two sides", {At(-50, -50), At(50, -50), At(50, 50)}, 50 * 50 / 2.f},
        {"over every side", {At(-1000, -1000), At(1000, -1000), At(0, 1000)}, 100 * 50},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ScreenClip clip;
        ASSERT_TRUE(clip.Cut(test.triangle, std::vector{0, 1, 2}, kArea));
        EXPECT_NEAR(Area(clip.Vertices(), clip.Indices()), test.areaInside, 1e-2f);
        for (const int index : clip.Indices()) EXPECT_TRUE(kArea.Contains(clip.Vertices()[index].position));
    }
}

TEST(ScreenClipTest, ACallWhollyInsideIsLeftAlone) {
    ScreenClip clip;
    const std::vector<Vertex> vertices{At(0, 0), At(100, 0), At(100, 50), At(0, 50)};
    // Corners exactly on the border count as inside, so there is nothing to cut.
    EXPECT_FALSE(clip.Cut(vertices, std::vector{0, 1, 2, 0, 2, 3}, kArea));
}

TEST(ScreenClipTest, TrianglesInsideKeepTheirPlaceAndCutCornersBlendTheirColourAndTexture) {
    ScreenClip clip;
    // Inside, crossing the left side, inside again: the order of painting holds.
    const std::vector<Vertex> vertices{At(10, 10),     At(20, 10),      At(20, 20),
                                       At(-100, 0, 0), At(100, 0, 200), At(100, 40, 200)};
    ASSERT_TRUE(clip.Cut(vertices, std::vector{0, 1, 2, 3, 4, 5, 2, 1, 0}, kArea));
    const std::vector<int>& indices = clip.Indices();
    // The slices below step three indices in from both ends and need a triangle between them.
    ASSERT_GE(indices.size(), 9u);
    EXPECT_EQ(std::vector(indices.begin(), indices.begin() + 3), (std::vector{0, 1, 2}));
    EXPECT_EQ(std::vector(indices.end() - 3, indices.end()), (std::vector{2, 1, 0}));

    bool metTheCut = false;
    for (const int index : std::vector(indices.begin() + 3, indices.end() - 3)) {
        const Vertex& vertex = clip.Vertices()[index];
        // The edge from (-100, 0) to (100, 0) meets the left side halfway, so red is (0 + 200) / 2
        // = 100 and the texture x is (-1 + 1) / 2 = 0.
        if (vertex.position != Vec2(0, 0)) continue;
        metTheCut = true;
        EXPECT_EQ(vertex.color[0], 100);
        EXPECT_FLOAT_EQ(vertex.uv.x, 0);
    }
    EXPECT_TRUE(metTheCut);
}

}  // namespace
}  // namespace vantry
