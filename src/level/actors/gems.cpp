#include "level/actors/gems.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/flow/game_manager.h"
#include "state/sound/sound_manager.h"
#include "tween/bindings.h"
#include "tween/tweener.h"

namespace vantry {
namespace {

/// The level is lost once all but this share of the gems have burned.
constexpr float kShareThatIsTooFew = 0.3f;
constexpr float kChimeDelay = 0.1f;

}  // namespace

void Gems::Start() {
    Object().Require<Body>().velocity = launch;
}

void Gems::CollectByPlayer(SceneObject& parent, float duration) {
    using namespace Kestrune::Glidework;

    // In flight it neither falls nor shoves anything aside, though lava can still burn it.
    Body& body = Object().Require<Body>();
    body.type = BodyType::Kinematic;
    body.velocity = Vec2(0);
    Object().Require<Collider>().SetTrigger(true);

    Object().SetParent(&parent, Keep::WorldPlacement);
    const auto path = Tweener::Play(Object().LocalPosition3D(), Vec3(0), Easing::Linear(duration));
    flight_ = SubscribeToLocalPosition(path, Object(), [](SceneObject& gem) { gem.SetActive(false); }).AddTo(*this);
}

void GemHandles::Start() {
    const int count = static_cast<int>(gems.size());
    GameManager::instance->TotalGems = count - static_cast<int>(kShareThatIsTooFew * static_cast<float>(count));
    After(*this, kChimeDelay, PlayCoinClip);
}

}  // namespace vantry
