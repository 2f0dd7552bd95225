/*
 * Checks the geometry helpers on small shapes whose results can be worked out by hand. Most of
 * these are plain functions on values and need no engine. The curve test with too many points also
 * redirects the log to read the complaint.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "foundation/util/bezier.h"
#include "foundation/util/boxes.h"
#include "foundation/util/rects.h"
#include "foundation/util/vectors.h"

namespace vantry {
namespace {

using testing::ElementsAre;
namespace Util = Vesk::Common::Util;

TEST(Vectors, EditRoundAverageAndTurn) {
    EXPECT_EQ(Util::Change(Vec3(1, 2, 5), {.x = 3}), Vec3(3, 2, 5));
    EXPECT_EQ(Util::Change(Vec4(1), {.y = 0, .w = 4}), Vec4(1, 0, 1, 4));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Util::Rounded(Vec3(2.5f, 3.5f, -0.6f)), Vec3Int(2, 4, -1));
    EXPECT_EQ(Util::Floored(Vec2(-0.5f, 0.5f)), Vec2Int(-1, 0));
    EXPECT_EQ(ObjectUtils::AverageVectors(std::array{Vec3(1, 2, 3), Vec3(3, 4, 5)}), Vec3(2, 3, 4));
    // An empty list gives zero instead of a division by its size.
    EXPECT_EQ(ObjectUtils::AverageVectors({}), Vec3(0));
    EXPECT_NEAR(Util::GetAngleDeg(Util::RotateRad(Util::CreateVector2AngleDeg(30), kPi / 2)), 120, 1e-3);
}

TEST(Rects, SplitRowByRowAndByColumn) {
    const Rect rect{{0, 0}, {4, 2}};
    const Rect lowerRight{{2, 0}, {4, 1}};
    const Rect upperLeft{{0, 1}, {2, 2}};
    // Cells run along x first, starting at the lowest y, so index 1 is lower right and index 2
    // upper left.
    EXPECT_THAT(Util::Split(rect, 2, 2), ElementsAre(testing::_, lowerRight, upperLeft, testing::_));
    // Here the first index is the column and the second the row.
    EXPECT_EQ(Util::Split2D(rect, 2, 2)[1][0], lowerRight);
    // Counts below one are taken as one, which gives the whole rectangle back.
    EXPECT_THAT(Util::Split2D(rect, 0, -1), ElementsAre(ElementsAre(rect)));
}

TEST(Rects, ContainOnlyWhatStopsShortOfTheirMaximum) {
    const Rect rect{{0, 0}, {4, 2}};
    EXPECT_FALSE(Util::Contains(rect, rect));
    // The fraction -1 lies outside the rectangle, yet the result is inside it, so fractions are
    // clamped.
    EXPECT_TRUE(Util::Contains(rect, Util::InnerLerp(rect, -1, 0, 0.5f, 0.5f)));
    // Scaling keeps the centre (2, 1): the size 4 by 2 becomes 2 by 4.
    EXPECT_EQ(Util::Scale(rect, 0.5f, 2), (Rect{{1, -1}, {3, 3}}));
    EXPECT_TRUE(rect.Contains(Util::RandomPosition(rect)));
}

TEST(Boxes, CornersVaryXSlowestAndGiveTheBoxBack) {
    const Bounds box{{1, 2, 3}, {4, 5, 6}};
    std::array<Vec3, 8> corners;
    UtilEx::GetPointsNoAlloc(box, corners);
    // The index works like three bits, x the highest and z the lowest: 1 changes only z, and 4
    // only x.
    EXPECT_EQ(corners[1], Vec3(1, 2, 6));
    EXPECT_EQ(corners[4], Vec3(4, 2, 3));
    EXPECT_EQ(UtilEx::BoundsFromCorners(corners), box);
    EXPECT_EQ(ObjectUtils::GetBounds({}), Bounds{});
    EXPECT_THROW(UtilEx::GetPointsNoAlloc(box, std::span(corners).first(7)), std::out_of_range);
    // On y, (8 - 2) / 3 = 2 is clamped to 1, and on z, (0 - 3) / 3 = -1 to 0. The false below
    // keeps both as they are.
    EXPECT_EQ(Util::InnerInverseLerp(box, {2.5f, 8, 0}, true), Vec3(0.5f, 1, 0));
    EXPECT_EQ(Util::InnerInverseLerp(box, {2.5f, 8, 0}, false), Vec3(0.5f, 2, -1));

    BoundsInt cells{{0, 0, 0}, {2, 2, 2}};
    // Grows the box to {0, -1, 0}..{5, 2, 2}. The point becomes a corner, so the maximum is 5 and
    // not 6. Expand then moves each side out by 1.
    Util::Encapsulate(cells, {5, -1, 1});
    Util::Expand(cells, 1);
    EXPECT_EQ(cells, (BoundsInt{{-1, -2, -1}, {6, 3, 3}}));
}

TEST(Boxes, ARayFromInsideStopsAtTheNearestFaceAhead) {
    const Bounds box{Vec3(-1), Vec3(1)};
    float dist = -1;
    // The direction has length 5 and counts as (0.6, 0.8). The face at y = 1 is 0.8 / 0.8 = 1
    // away, the one at x = 1 is 1.5 / 0.6 = 2.5 away.
    EXPECT_TRUE(Util::IntersectRayFromInside(box, {{-0.5f, 0.2f, 0}, {3, 4, 0}}, dist));
    EXPECT_FLOAT_EQ(dist, 1);
    EXPECT_FALSE(Util::IntersectRayFromInside(box, {{-2, 0, 0}, {1, 0, 0}}, dist));
    // A start outside the box also resets the distance, which was 1.
    EXPECT_EQ(dist, 0);
}

TEST(Bezier, SpacesItsPointsByLengthNotByParameter) {
    // Along the x axis, with x = 100 t^3.
    const Bezier curve(Vec3(0), Vec3(0), Vec3(0), Vec3(100, 0, 0), 4);
    EXPECT_EQ(curve.GetPointAtTime(0.5f), Vec3(12.5f, 0, 0));
    // 97.03 is 100 * 0.99^3, so the measured length ends at t = 0.99, a little short of the full
    // 100.
    EXPECT_NEAR(curve.length, 97.03f, 0.01f);
    ASSERT_EQ(curve.points.size(), 4u);
    // Equal steps of t would put the third point near 30 at most. Equal lengths put it near 50,
    // and the last near 75 instead of at the end.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(curve.points[i].x, 25.0 * i, 4);
}

TEST(Bezier, MorePointsThanSamplesLogsOnceAndStaysOnTheCurve) {
    std::vector<std::string> lines;
    const ScopedSubscription log = Log::Redirect([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Bezier curve(Vec3(0), Vec3(0.1f), Vec3(0.7f), Vec3(1));
    // Without a count the constructor calculates no points.
    EXPECT_TRUE(curve.points.empty());
    // More points than samples is logged but still carried out, and all 1000 points are made.
    curve.CalculatePoints(1000, 3);
    EXPECT_THAT(lines, ElementsAre("_num must be less than _precision"));
    ASSERT_EQ(curve.points.size(), 1000u);
    EXPECT_LE(curve.points.back().x, 1);
    EXPECT_THROW(curve.CalculatePoints(1, 0), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace vantry
