#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/util/bezier.h"

namespace vantry {

/// The plane that flies across the map from one world to the next. It is drawn facing right.
class PlaneTravel final : public Component {
public:
    /// The seconds of one flight, whatever the time scale.
    float timeBezier = 2;
    /// How the curve leaves its start (A) and comes to its end (B), for flights to the right and to the left.
    Vec2 offsetAOnTop{0}, offsetBOnTop{0};
    Vec2 offsetAOnBottom{0}, offsetBOnBottom{0};
    /// The place of each world, under the plane's own parent.
    std::vector<Ref<SceneObject>> countries;

    void Describe(Fields& fields) override;

    /// Flies to a world from the one before it. For the first world, or one that is not there, it does nothing.
    void StartTravel(int nextCountry, Action onComplete);
    /// Replaces the flight under way. `a` is added to the plane's heading, in degrees.
    void DoBezier(int currentCountry, int nextCountry, Vec2 offsetA, Vec2 offsetB, int a);

private:
    Routine Fly(Bezier curve, float angleOffset);

    ScopedSubscription flight_;
    Action onCompleted_;
};

}  // namespace vantry
