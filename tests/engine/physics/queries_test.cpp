/*
 * Checks what casts and overlap queries report and how outlines are split into convex pieces. The
 * query tests build colliders, ask Physics directly and compare points, distances or names.
 * Several ask right after a change, with no step between, so the answers must follow the scene as
 * it stands. The last test needs no world and measures the pieces by area and by the turn at each
 * corner.
 */
#include "engine/physics/queries.h"

#include "engine/physics/decompose.h"
#include "support/physics_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using QueriesTest = PhysicsTest;

constexpr LayerMask kAll = LayerMask::All();

std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->Object().Name());
    return names;
}

TEST_F(QueriesTest, CastsFindEachShapesSurface) {
    struct Case {
        const char* shape;
        float radius;
        Vec2 point;
    };
    // Expected points follow from the shapes. The mirrored box spans x 0 to 2 before the flip and
    // -2 to 0 after it. The raised box has its lower corner at (-1, 0.05), which the thick cast
    // clips. The raised circle is met at -0.8, as 0.8 and 0.6 make its radius of 1. The polygon
    // has a notch, and the ray must run into it as far as x 1.
    const Case cases[] = {
        {"BoxCollider: {size: 2}", 0, {-1, 0}},
        {"BoxCollider: {size: 2, isTrigger: true}, rotation: 45", 0, {-std::sqrt(2.0f), 0}},
        {"BoxCollider: {size: 2, offset: [1, 0]}, scale: [-1, 1]", 0.1f, {-2, 0}},
        {"BoxCollider: {size: 2, offset: [0, 1.05]}", 0.1f, {-1, 0.05f}},
        {"CircleCollider: {radius: 1, offset: [0, 0.6]}", 0, {-0.8f, 0}},
        {"CapsuleCollider: {size: [1, 3]}", 0.1f, {-0.5f, 0}},
        {"CapsuleCollider: {size: [3, 1], direction: Horizontal}", 0, {-1.5f, 0}},
        {"PolygonCollider: {points: [[-1, 1], [2, 1], [2, -1], [-1, -1], [1, 0]]}", 0, {1, 0}},
    };
    for (const Case& test : cases) {
        SceneObject& target = Build(fmt::format("{{{}}}", test.shape));
        CastHit hit;
        // The direction is 3 long, yet the cast still covers 10 units: its length must not count.
        ASSERT_EQ(Physics::CircleCast({-5, 0}, test.radius, {3, 0}, 10, kAll, {&hit, 1}), 1) << test.shape;
        EXPECT_THAT(hit.point, IsNear(test.point, 1e-4f)) << test.shape;
        // The fraction goes by the cast circle's centre, not the touched point. With radius 0.1
        // and a face at x -2 the centre stops at -2.1, which gives 0.29.
        EXPECT_NEAR(hit.fraction, (hit.centroid.x + 5) / 10, 1e-5f);
        // Ending 0.01 short of the hit must find nothing, so the distance is neither too long nor
        // padded.
        EXPECT_EQ(Physics::CircleCast({-5, 0}, test.radius, {1, 0}, hit.distance - 0.01f, kAll, {&hit, 1}), 0);
        target.DestroyNow();
    }
}

TEST_F(QueriesTest, ACastReportsWhatItStartsInEvenWithNoLength) {
    Collider& floor = Floor().Require<Collider>();
    const Vec2 inside(1, -0.5f);
    // The second cast has no length and the third no direction either; both must still report the
    // start point, with nothing divided by zero.
    for (const CastHit& hit : {Physics::Linecast(inside, {1, 5}, kAll), Physics::Linecast(inside, inside, kAll),
                               Physics::Raycast(inside, Vec2(0), 0, kAll)}) {
        EXPECT_EQ(hit.collider.Get(), &floor);
        EXPECT_EQ(hit.point, inside);
        EXPECT_EQ(hit.fraction, 0);
    }
    EXPECT_FALSE(Physics::Linecast({1, 0.1f}, {1, 0.1f}, kAll));
}

TEST_F(QueriesTest, AFullBufferKeepsTheNearestHitsInOrder) {
    // Built out of order, with the ball at 4 first, so keeping the first three found would fail.
    // The ball at 1 is hit at 0.5, its radius and the cast's taking 0.25 each.
    for (const float x : {4.0f, 2.0f, 5.0f, 1.0f, 3.0f}) Ball({x, 0});
    std::array<CastHit, 3> hits;
    ASSERT_EQ(Physics::CircleCast({0, 0}, 0.25f, {1, 0}, 9, kAll, hits), 3);
    EXPECT_THAT((std::array{hits[0].distance, hits[1].distance, hits[2].distance}), ElementsAre(0.5f, 1.5f, 2.5f));
}

TEST_F(QueriesTest, QueriesSeeChangesWithoutWaitingForAStep) {
    SceneObject& ball = Ball({0, 0}, "Hero").Object();
    const LayerMask mask = LayerMask::Of({"Hero"});
    Step();
    // The step before this let the world take in the old place. From here on no step runs, so each
    // answer depends on the change just made.
    ball.SetPosition({3, 0});
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 0.1f, mask));
    EXPECT_FALSE(Physics::OverlapCircle({4, 0}, 0.1f, mask));
    ball.Require<CircleCollider>().SetRadius(1);
    EXPECT_TRUE(Physics::OverlapCircle({4, 0}, 0.1f, mask));
    // The same query hit a moment ago, so only the layer can make it miss now.
    ball.SetLayer(Layers::Index("DeadBody"));
    EXPECT_FALSE(Physics::OverlapCircle({4, 0}, 0.1f, mask));
    ball.SetActive(false);
    EXPECT_FALSE(Physics::OverlapCircle({4, 0}, 0.1f, kAll));
}

TEST_F(QueriesTest, ShapesBelowABodyFollowItWhetherItSlidesOrTurns) {
    Body& body = Build("{position: [0, 5], Body: {}, CircleCollider: {radius: 0.25}}").Require<Body>();
    const SceneObject& side =
        Build("{name: side, position: [1, 0], CircleCollider: {radius: 0.1, isTrigger: true}}", &body.Object());
    // Without spin the child only slides along; with it the body also turns, by 18 degrees in ten
    // steps.
    for (const float spin : {0.0f, 90.0f}) {
        SCOPED_TRACE(spin);
        body.angularVelocity = spin;
        body.velocity = {2, 0};
        const Vec2 start = side.Position();
        Step(10);
        const Vec2 now = side.Position();
        // The two places must lie well apart, or the small circle at the old one could still touch
        // the shape, which has a radius of 0.1.
        ASSERT_GT(glm::distance(start, now), 0.3f);
        EXPECT_THAT(NamesOf(Physics::OverlapCircleAll(now, 0.01f, kAll)), ElementsAre("side"));
        EXPECT_THAT(NamesOf(Physics::OverlapCircleAll(start, 0.01f, kAll)), ElementsAre());
    }
}

TEST_F(QueriesTest, OverlapsGoByShapeNotByBounds) {
    Collider& zone =
        Build("{name: zone, layer: Search, BoxCollider: {size: [4, 1], isTrigger: true}}").Require<Collider>();
    Build("{name: crate, position: [2.2, 0], BoxCollider: {}}");
    Build("{name: sensor, BoxCollider: {isTrigger: true}}");
    // For a box one unit across, the bounds cover zone's corner at (-2, 0.5) and come within 2 of
    // the origin, but the slanted shape itself does neither.
    Build("{name: diamond, position: [-2.5, 1], rotation: 45, BoxCollider: {}}");
    // Sensor overlaps zone as well, but is a trigger and so not a solid.
    EXPECT_THAT(NamesOf(Physics::OverlapSolids(zone)), ElementsAre("crate"));
    EXPECT_THAT(NamesOf(Physics::OverlapCircleAll({0, 0}, 2, kAll)), ElementsAre("zone", "crate", "sensor"));
}

TEST(DecomposeTest, PiecesAreConvexAndCoverTheOutlineExactly) {
    // The area is signed and positive for counterclockwise rings. The first outline runs
    // clockwise, hence the absolute value when the sums are compared.
    const auto areaOf = [](std::span<const Vec2> ring) {
        float area = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) area += Wedge(ring[i], ring[(i + 1) % ring.size()]) / 2;
        return area;
    };
    std::vector<Vec2> wheel;
    for (int degrees = 0; degrees < 360; degrees += 15) wheel.push_back(Rotated({3, 0}, static_cast<float>(degrees)));
    // A comb with two notches, an outline with points repeated and in line, a spiral, and a wheel
    // of 24 corners. The comb's area, for one, is 15 less two notches of 2, so 11.
    const std::vector<Vec2> outlines[] = {
        {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 1}, {4, 1}, {4, 3}, {5, 3}, {5, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}},
        {{0, 0}, {4, 0}, {4, 4}, {1, 4}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 1}, {0, 1}},
        wheel,
    };
    for (const std::vector<Vec2>& outline : outlines) {
        float area = 0;
        for (const Convex& piece : Decompose(outline)) {
            area += areaOf(piece.Points());
            for (int i = 0; i < piece.count; ++i) {
                const auto at = [&](int k) { return piece.points[(i + k) % piece.count]; };
                // A strict left turn at every corner also rules out repeated points and points in
                // line within a piece.
                EXPECT_GT(Wedge(at(1) - at(0), at(2) - at(1)), 0);
            }
        }
        EXPECT_NEAR(area, std::abs(areaOf(outline)), 1e-3f);
    }
    // An outline that is already convex stays whole. One that crosses itself, or has no area,
    // gives no pieces.
    EXPECT_EQ(Decompose({{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}}).size(), 1u);
    EXPECT_TRUE(Decompose({{0, 0}, {2, 2}, {2, 0}, {0, 1}}).empty());
    EXPECT_TRUE(Decompose({{0, 0}, {1, 1}, {2, 2}}).empty());
}

}  // namespace
}  // namespace vantry
