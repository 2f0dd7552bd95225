/*
 * Flies an object along a curve between two neighbouring places on the map. StartTravel picks
 * mirroring, offsets and heading by the side on which the destination lies, DoBezier builds the
 * curve, and the Fly coroutine follows it, lands exactly on its end and calls the stored action.
 */
#include "meta/map/plane_travel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "meta/popups/popup_actions.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

/// The worlds that lie to the left of the one before them.
constexpr std::array kReachedLeftward{2, 5, 7, 9};
constexpr int kHalfTurn = 180;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void PlaneTravel::Describe(Fields& fields) {
    fields("timeBezier", timeBezier);
    fields("offsetAOnTop", offsetAOnTop);
    fields("offsetBOnTop", offsetBOnTop);
    fields("offsetAOnBottom", offsetAOnBottom);
    fields("offsetBOnBottom", offsetBOnBottom);
    fields("countries", countries);
}

void PlaneTravel::StartTravel(int nextCountry, Action onComplete) {
    onCompleted_ = std::move(onComplete);
    // World 0 has no world before it to fly from. The action is not called in this case.
    if (nextCountry < 1 || nextCountry >= kWorldCount) return;

    if (std::ranges::count(kReachedLeftward, nextCountry) > 0) {
        Object().SetLocalScale({-1, 1});
        // The mirrored plane faces left unrotated, while a leftward heading is about 180 degrees,
        // so the half turn is taken off again.
        DoBezier(nextCountry - 1, nextCountry, offsetAOnBottom, offsetBOnBottom, -kHalfTurn);
    } else {
        Object().SetLocalScale({1, 1});
        DoBezier(nextCountry - 1, nextCountry, offsetAOnTop, offsetBOnTop, 0);
    }
}

void PlaneTravel::DoBezier(int currentCountry, int nextCountry, Vec2 offsetA, Vec2 offsetB, int a) {
    const Vec3 from = countries.at(currentCountry)->LocalPosition3D();
    const Vec3 to = countries.at(nextCountry)->LocalPosition3D();
    Object().SetLocalPosition3D(from);
    const Bezier curve(from, from + Vec3(offsetA, 0), to + Vec3(offsetB, 0), to);
    flight_ = Spawn(*this, Fly(curve, static_cast<float>(a)));
}

Routine PlaneTravel::Fly(Bezier curve, float angleOffset) {
    for (float t = 0;;) {
        co_await NextFrame();
        t += Time::UnscaledDelta();
        // Leaving here means that a zero timeBezier lands on the first frame, before the division
        // below.
        if (t >= timeBezier) break;
        const Vec3 position = curve.GetPointAtTime(t / timeBezier);
        // The nose points at the destination, not along the curve.
        const Vec3 ahead = curve.p3 - position;
        Object().SetLocalPosition3D(position);
        Object().SetLocalRotation(std::atan2(ahead.y, ahead.x) * kDegreesPerRadian + angleOffset);
    }
    Object().SetLocalPosition3D(curve.p3);
    CallIfSet(onCompleted_);
}

}  // namespace vantry
