/*
 * Checks the easing curves and the motions built on them as plain calculations, without running
 * frames. A motion is asked for its finish time over a distance, and for its position at a time as
 * a share of that distance, where 1 is the goal. The tests go from the shape of the curves,
 * through known points and timings, to inputs with no usable duration or speed.
 */
#include "tween/motions.h"

#include "engine/core/enum_names.h"
#include "support/engine_test.h"
#include "tween/easing.h"

namespace vantry::Kestrune::Glidework {
namespace {

using Easing::Type;
using MotionsTest = EngineTest;

TEST_F(MotionsTest, EveryCurveRunsFromZeroToOneAndMirrorsItsPartner) {
    // Relies on the enumerators running from 0 to InOutSine without gaps; a curve added after
    // InOutSine would not be reached.
    for (int i = 0; i <= static_cast<int>(Type::InOutSine); ++i) {
        const std::string name(EnumName(Type{i}));
        SCOPED_TRACE(name);
        const auto curve = Easing::FunctionOf(Type{i});
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);

        // An Out curve is covered as the partner of its In curve.
        if (name.starts_with("Out")) continue;
        const bool ownMirror = name.starts_with("InOut") || name == "Linear";
        // "InQuad" loses its first two letters and becomes "OutQuad". Mirroring means that InQuad
        // at 0.2, which is 0.04, equals 1 minus OutQuad at 0.8, which is 0.96.
        const auto mirror = ownMirror ? curve : Easing::FunctionOf(*EnumFromName<Type>("Out" + name.substr(2)));
        for (const float p : {0.05f, 0.2f, 0.45f, 0.5f, 0.7f}) EXPECT_NEAR(curve(p), 1 - mirror(1 - p), 1e-4);
    }
}

TEST_F(MotionsTest, CurvesPassThroughKnownPoints) {
    const struct {
        Type type;
        float p, expected;
    } points[] = {
        {Type::OutBack, 0.5f, 1.375f},    {Type::OutBounce, 6.f / 11, 0.7f},
        {Type::OutBounce, 0.9f, 1},       {Type::OutCirc, 0.2f, 0.6f},
        {Type::InCubic, 0.5f, 0.125f},    {Type::InElastic, 0.5f, -0.0220971f},
        {Type::InExpo, 0.5f, 0.03125f},   {Type::InOutExpo, 0.25f, 0.015625f},
        {Type::InOutQuad, 0.25f, 0.125f}, {Type::InOutQuart, 0.75f, 0.96875f},
        {Type::InQuint, 0.5f, 0.03125f},  {Type::OutSine, 1.f / 3, 0.5f},
        {Type{31}, 0.3f, 0.3f},           {Type{-1}, 0.3f, 0.3f},
    };
    for (const auto& [type, p, expected] : points) {
        // With a duration of 2, time 2p is the share p of the run. The distance of 7 must not
        // affect the result, which is a share too. Types 31 and -1 are expected to run as a
        // straight line.
        EXPECT_NEAR(Easing::Interpolate(type, 2)->CalculatePosition(2 * p, 7), expected, 1e-4) << EnumName(type);
    }
}

TEST_F(MotionsTest, MotionsArriveWhenAndWhereTheyShould) {
    // Two units at speed 1 and two at speed 2 take 2 + 1 = 3 seconds. At 2.5 seconds 2 + 1 = 3 of
    // the 4 units are covered, hence 0.75.
    const auto composite = std::make_shared<CompositeTween>(
        std::vector<CompositeTween::Segment>{{TweenMotion::Uniform(1), 2}, {TweenMotion::Uniform(2), 2}});
    // Acceleration takes the acceleration, then the starting speed: (2, 1) covers 1 * 2 + 2 * 4 /
    // 2 = 6 units in 2 seconds. At (-50, 2) the motion would stop short of 2 units, so the
    // expected values are those of a braking of 1, which comes to rest exactly at the goal: 2
    // seconds, with 1.5 of 2 units covered after the first.
    const struct {
        Motion motion;
        float distance, finish, time, position;
    } cases[] = {
        {Easing::InQuad(Velocity(2)), 3, 1.5f, 0.75f, 0.25f},
        {TweenMotion::Acceleration(2, 1), 6, 2, 1, 1.f / 3},
        {TweenMotion::Acceleration(0, 2), 6, 3, 1.5f, 0.5f},
        {TweenMotion::Acceleration(-50, 2), 2, 2, 1, 0.75f},
        {TweenMotion::From(AnimationCurve::Linear(0, 0, 1, 1), 0.5f), 9, 0.5f, 0.125f, 0.25f},
        {TweenMotion::Random(1, 2, 3), 1, 1, 1, 0},
        {composite, 4, 3, 1, 0.25f},
        {composite, 4, 3, 2.5f, 0.75f},
    };
    for (const auto& [motion, distance, finish, time, position] : cases) {
        EXPECT_FLOAT_EQ(motion->CalculateFinishTime(distance), finish);
        EXPECT_FLOAT_EQ(motion->CalculatePosition(time, distance), position);
    }
    EXPECT_NEAR(TweenExtensions::CalculateStartVelocity(*TweenMotion::Uniform(3), 10).PerSecond, 3, 1e-5);
    EXPECT_NEAR(TweenExtensions::CalculateFinishVelocity(*TweenMotion::Uniform(3), 10).PerSecond, 2.98, 0.01);
}

TEST_F(MotionsTest, DegenerateMotionsEndAtOnceAtTheirGoal) {
    const Motion motions[] = {
        Easing::OutQuad(0.f),
        Easing::OutQuad(NAN),
        Easing::Linear(Velocity(-1)),
        TweenMotion::Uniform(0),
        TweenMotion::Acceleration(0, 0),
        TweenMotion::From(AnimationCurve::Linear(0, 0, 1, 1), 0),
        std::make_shared<CompositeTween>(std::vector<CompositeTween::Segment>{{TweenMotion::Uniform(1), 0}}),
    };
    for (const Motion& motion : motions) {
        // Distance 0 is included because a share of nothing invites 0 / 0; the position must still
        // be a number, and 1 at the finish.
        for (const float distance : {0.f, 1.f}) {
            const float finish = motion->CalculateFinishTime(distance);
            EXPECT_NEAR(finish, 0, 1e-30);
            EXPECT_FALSE(std::isnan(motion->CalculatePosition(0, distance)));
            EXPECT_EQ(motion->CalculatePosition(finish, distance), 1);
        }
    }
    // Without segments there is no motion to ask, so this throws rather than ending at once.
    EXPECT_THROW(CompositeTween({}).CalculatePosition(0, 1), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace vantry::Kestrune::Glidework
