/*
 * Builds regions from boxes and a triangle and checks two views of them: the triangles from Tiled,
 * whose areas are summed, and the edges from Boundary, whose lengths are summed. An overlap
 * painted twice or a seam left in the outline would make a sum too large.
 */
#include "engine/render/region.h"

#include <gtest/gtest.h>

namespace vantry {
namespace {

Polygon Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

TEST(RegionTest, IsCoveredOnceAndOutlinedWithoutSeams) {
    struct Case {
        const char* name;
        Region region;
        float area;
        float perimeter;
    };
    // The sums are worked by hand. Crossing bars of 5 by 1 share one unit square, so the area is 5
    // + 5 - 1 = 9. Touching boxes lose their common edge from both outlines, so the perimeter is 8
    // + 4 - 2 = 10.
    const Case cases[] = {
        {"touching", {{Box(-2, -1, 0, 1), Box(0, 0, 1, 1)}, {}}, 5, 10},
        {"a hair apart", {{Box(-1, 0, -1e-5f, 1), Box(1e-5f, 0, 1, 1)}, {}}, 2, 6},
        {"crossing", {{Box(-2, 0, 3, 1), Box(0, -2, 1, 3)}, {}}, 9, 20},
        {"holed", {{Box(0, 0, 4, 4)}, {Box(1, 1, 2, 3)}}, 14, 22},
        {"clockwise slope", {{Box(0, -1, 4, 0), {{0, 0}, {0, 3}, {4, 0}}}, {}}, 10, 14},
        {"empty", {{}, {}}, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Mesh mesh = each.region.Tiled({0.7f, 0.45f});
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
            area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
        }
        EXPECT_NEAR(area, each.area, 0.01f);
        for (const MeshVertex& vertex : mesh.vertices)
            EXPECT_TRUE(Rect({0, 0}, {1, 1}).Grown(0.01f).Contains(vertex.uv));

        float perimeter = 0;
        for (const Segment& edge : each.region.Boundary()) perimeter += glm::distance(edge.from, edge.to);
        EXPECT_NEAR(perimeter, each.perimeter, 0.01f);
    }
}

}  // namespace
}  // namespace vantry
