/*
 * Builds a level's objects under a root from a LevelPlan. BuildLevel adds the manager, then
 * scenery, pins, pools, things and ropes, and later steps look up by name or component what
 * earlier ones made. Things are instantiated in one pass and given their settings and partners in
 * a second, and ropes come after both because they hang from things. AddLevelSources puts all this
 * behind template keys, so that a level can be asked for by key.
 */
#include "level/layout/level_builder.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/templates.h"
#include "level/actors/gems.h"
#include "level/actors/room_item.h"
#include "level/flow/level_map.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/liquids.h"
#include "level/hazards/movement_platform.h"
#include "level/hazards/portal_item.h"
#include "level/hazards/sword.h"
#include "level/input/stick_barrier.h"
#include "level/layout/pin_shape.h"
#include "level/layout/scenery.h"
#include "level/ropes/hanging.h"
#include "level/ropes/rope.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

constexpr float kSmallestParticle = 0.84f;
constexpr float kLargestParticle = 1.08f;
constexpr float kUprightHaste = 1.8f;
constexpr float kStoneTilt = 40;

SceneObject& Place(std::string_view prefab, std::string name, SceneObject& parent, Vec2 position) {
    SceneObject& object = Instantiate(prefab, {.parent = &parent, .position = position});
    object.SetName(std::move(name));
    return object;
}

StickBarrier::MOVETYPE MoveTypeOf(const PinPlan& plan) {
    using enum StickBarrier::MOVETYPE;
    // A pulled pin moves along a world axis, so a slanted one takes the longer component: outward
    // (0.6, -0.8) gives DOWN.
    const Vec2 outward = plan.Outward();
    if (plan.slide) return FREE;
    if (std::abs(outward.x) > std::abs(outward.y)) return outward.x > 0 ? RIGHT : LEFT;
    return outward.y > 0 ? UP : DOWN;
}

/// The prefab lies along x with its ring on the right. It is stretched about the middle of its shaft.
void AddPin(SceneObject& root, const PinPlan& plan) {
    SceneObject& holder = Place(plan.slide ? "prefabs/level/free_pin" : "prefabs/level/pin", NameOfTarget(plan.name),
                                root, (plan.collar + plan.tip) / 2.0f);
    holder.SetLocalRotation(AngleOf(plan.Outward()));
    const float length = glm::distance(plan.collar, plan.tip);

    auto& pin = *holder.GetComponentInChildren<StickBarrier>();
    pin.key = plan.key;
    pin._moveType = MoveTypeOf(plan);
    // An upright pin has twice as far to go before it is out of view, and the hero is waiting.
    if (!plan.slide && plan.Outward().x == 0) pin.moveSpeed *= kUprightHaste;
    // A slide of 3 ends at (3, 0) in local terms; a pulled pin gets zero, which its motion never
    // reads.
    pin.vEndPos = {plan.slide.value_or(0), 0};
    pin.Object().Require<BoxCollider>().SetSize({length, PinShape::kThickness});
    // With a shaft of 4 and a ring of 1, the shaft spans -2 to 2, the ring is centred at 2.5, and
    // the look, 5 wide and centred at 0.5, spans -2 to 3.
    holder.Find("ring")->SetLocalPosition({(length + PinShape::kRingLength) / 2, 0});

    SceneObject& look = *holder.Find("look");
    look.SetLocalPosition({PinShape::kRingLength / 2, 0});
    auto& renderer = look.Require<SpriteRenderer>();
    renderer.size.x = length + PinShape::kRingLength;
    renderer.flipY = plan.Outward().x < -0.1f;  // The light stays on top.
    auto& grip = look.Require<BoxCollider>();
    grip.SetSize({renderer.size.x, grip.Size().y});
}

void AddPool(SceneObject& root, const PoolPlan& plan) {
    SceneObject& pool = Place(fmt::format("prefabs/level/pools/{}", plan.prefab), plan.name, root, Vec2(0));
    const SceneObject& particle = Templates::Load(fmt::format("prefabs/level/{}", plan.prefab));
    // Discs of one size lock into a lattice and heap up like sand; mixed, they run level.
    RandomSource variety;
    for (const Vec2 position : plan.particles) {
        SceneObject& copy = Instantiate(particle, {.parent = &pool, .position = position});
        copy.SetLocalScale(Vec2(variety.Range(kSmallestParticle, kLargestParticle)));
        if (SceneObject* stone = copy.Find("stone")) stone->SetLocalRotation(variety.Range(-kStoneTilt, kStoneTilt));
    }

    if (auto* source = pool.GetComponent<SpawnObject>()) {
        for (Unit* unit : pool.GetComponentsInChildren<Unit>()) source->gGems.emplace_back(unit);
    }
    if (auto* handles = pool.GetComponent<GemHandles>()) {
        for (Gems* gem : pool.GetComponentsInChildren<Gems>()) handles->gems.emplace_back(gem);
        root.Require<MapLevelManager>().trGems = pool;
    }
}

/// Things keep their prefabs' own names, which some rules go by; the name from the map is their holder's.
SceneObject& ThingIn(const SceneObject& root, const std::string& name) {
    // This relies on the thing being its holder's first child, as AddThing arranges.
    return root.Find(name)->Child(0);
}

void AddThing(SceneObject& root, const ThingPlan& plan, int levelNumber) {
    SceneObject& holder = SceneObject::Create(plan.name, &root);
    SceneObject& thing = Instantiate(plan.kind->prefab, {.parent = &holder, .position = plan.position});
    const auto turn = plan.kind->faces.find(std::string(EnumName(plan.face)));
    // A face without an entry leaves the prefab as it is.
    if (turn != plan.kind->faces.end()) Templates::Apply(thing, turn->second);

    if (auto* item = thing.GetComponent<RoomItem>()) {
        // If kLevelsPerRoomItem were 5 and kItemsPerWorld 4, level 30 would give index 5, which is
        // item 1 of room 1. Levels too low for index 1 get item 0 of room 0.
        const int index = std::max(levelNumber / kLevelsPerRoomItem - 1, 0);
        item->roomId = index / kItemsPerWorld;
        item->id = index % kItemsPerWorld;
    }
    if (thing.GetComponent<Sword>()) {
        holder.SetPosition({0, -Sword::kProbeDrop});
        // Moving the holder carried the sword along, so it is put back in its place.
        thing.SetPosition(plan.position);
    }
    if (auto* platform = thing.GetComponent<MovementPlatform>()) {
        platform->vPosStart = plan.position;
        // The travel is an offset: from (2, 1) a travel of (3, 0) ends at (5, 1).
        platform->vPosEnd = plan.position + plan.travel;
    }
}

void AddRope(SceneObject& root, const RopePlan& plan) {
    SceneObject& load = ThingIn(root, plan.load);
    // The lower end is fixed in the load's own space, so it is converted from the level's.
    HangFromRope(root, plan.top, load.Require<Body>(), load.ToLocal(plan.bottom))
        .Object()
        .SetName(NameOfTarget(plan.name));
}

}  // namespace

void BuildLevel(SceneObject& root, const LevelPlan& plan) {
    // AddPool requires this manager on the root, so it must come first.
    auto& manager = root.AddComponent<MapLevelManager>();
    manager.eQuestType = plan.quest;
    root.AddComponent<LevelMap>();

    AddScenery(root, plan);
    for (const PinPlan& pin : plan.pins) AddPin(root, pin);
    for (const PoolPlan& pool : plan.pools) AddPool(root, pool);
    for (const ThingPlan& thing : plan.things) AddThing(root, thing, plan.number);
    // Only now, because these may refer to one another.
    for (const ThingPlan& thing : plan.things) {
        Templates::Apply(ThingIn(root, thing.name), thing.kind->set);
        // The thing's own settings come second and so override those of its kind.
        Templates::Apply(ThingIn(root, thing.name), thing.set);
        if (!thing.partner.empty()) {
            // This links one way; the way back needs the partner's own plan to name this thing.
            ThingIn(root, thing.name).Require<PortalItem>().linkedPortal =
                ThingIn(root, thing.partner).Require<PortalItem>();
        }
    }
    for (const RopePlan& rope : plan.ropes) AddRope(root, rope);

    if (plan.quest == EQuestType::SaveHostage) manager.trHostage = ThingIn(root, "princess");
    manager.Validate();
}

void AddLevelSources() {
    for (const char* prefix : {"Level", "HardLevel"}) {
        Templates::AddSource(prefix,
                             [](SceneObject& root, std::string_view key) { BuildLevel(root, LevelPlan::Load(key)); });
    }
}

std::string NameOfTarget(char target) {
    // A target that is not a pin is named as a rope, so 'a' gives either pin_a or rope_a.
    return fmt::format("{}_{}", LevelGrid::IsPin(target) ? "pin" : "rope", target);
}

}  // namespace vantry
