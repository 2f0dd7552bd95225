#include "engine/physics/convex.h"

#include <gmock/gmock.h>

namespace vantry {
namespace {

std::vector<Vec2> CentresOf(Shape shape) {
    std::vector<Vec2> centres;
    for (const Convex& piece : shape) centres.push_back(piece.points[0]);
    return centres;
}

Convex Dot(float x) {
    return Convex::Circle({x, 0}, 1);
}

// A shape of one piece is held in place and one of more on the heap: filling, emptying and filling again must leave
// the pieces side by side and in order, whichever way the count crosses from one to more.
TEST(PiecesTest, KeepsPiecesInOrderAsTheyGrowShrinkAndMove) {
    Pieces pieces;
    EXPECT_TRUE(pieces.empty());
    for (const int count : {1, 2, 7, 1, 3, 0, 5}) {
        pieces.clear();
        std::vector<Vec2> expected;
        for (int i = 0; i < count; ++i) {
            pieces.push_back(Dot(static_cast<float>(10 * count + i)));
            expected.emplace_back(10 * count + i, 0);
        }
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(CentresOf(pieces), expected) << count << " pieces";
    }

    Pieces moved = std::move(pieces);
    EXPECT_EQ(CentresOf(moved), (std::vector<Vec2>{{50, 0}, {51, 0}, {52, 0}, {53, 0}, {54, 0}}));
    // What is left behind holds nothing, and takes pieces again.
    EXPECT_TRUE(pieces.empty());  // NOLINT(bugprone-use-after-move)
    pieces.push_back(Dot(1));
    pieces.push_back(Dot(2));
    EXPECT_EQ(CentresOf(pieces), (std::vector<Vec2>{{1, 0}, {2, 0}}));
}

}  // namespace
}  // namespace vantry
