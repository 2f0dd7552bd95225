#include "level/hazards/trap4.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/hazards/nearest_target.h"

namespace vantry {

void Trap4::Describe(Fields& fields) {
    fields("skeleton", skeleton);
}

void Trap4::OnTriggerEnter(Collider& other) {
    const Figure figure = Figure::Of(other);
    // With holy water the hero does not even set it off; the others do, and live.
    if (!armed_ || !figure.IsInPlay() || (figure.hero && figure.HasHolyWater())) return;
    Spring();
    figure.Kill();
}

void Trap4::Spring() {
    armed_ = false;
    Object().Require<Collider>().SetEnabled(false);
    skeleton->SetAnimation(0, "Attack", false);
    skeleton->Initialize();
}

}  // namespace vantry
