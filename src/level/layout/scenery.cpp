/*
 * Builds a level's fixed scenery from its plan. The grid is turned into masonry shapes once, and
 * the same blocks and ramps feed both the painted walls and the colliders, so what is seen and
 * what is solid agree. Battlements and the back wall are painted but get no collider. Torches come
 * last, placed by the plan's things and the free cells above them.
 */
#include "level/layout/scenery.h"

#include <fmt/core.h>

#include "engine/physics/colliders.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "level/layout/masonry.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

/// Hard levels tour the worlds.
Sprite WorldArt(const LevelPlan& plan, std::string_view part) {
    // The first `kLevelsPerWorld` ordinary levels share world 1, while hard level 3 gets index 2
    // and so world 3, if there are that many. The modulo starts again at world 1 after the last,
    // and a number below 1 counts as level 1.
    const int index = std::max(plan.number - 1, 0) / (plan.isHard ? 1 : kLevelsPerWorld);
    return Sprite(fmt::format("worlds/world{}#{}", index % kWorldCount + 1, part));
}

std::vector<Polygon> Outlines(const std::vector<Rect>& rectangles) {
    std::vector<Polygon> outlines;
    for (const Rect& r : rectangles) outlines.push_back({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}});
    return outlines;
}

void Paint(SceneObject& surface, Sprite tile, std::vector<Polygon> area) {
    auto& renderer = surface.Require<PolygonRenderer>();
    renderer.sprite = tile;
    renderer.SetShape(std::move(area));
}

/// Each piece is an object at its own middle, because that is how far away cannons and traps take it to be.
void AddColliders(SceneObject& parent, const Masonry& masonry) {
    const auto addPiece = [&](Vec2 middle) -> SceneObject& {
        return Instantiate("prefabs/level/masonry", {.parent = &parent, .position = middle});
    };
    for (const Rect& block : masonry.blocks) addPiece(block.Center()).AddComponent<BoxCollider>().SetSize(block.Size());
    for (std::vector<Vec2> corners : masonry.ramps) {
        // The collider's points are relative to its object, so the corners are shifted by their
        // average: (0,0), (3,0), (3,3) have their middle at (2,1) and become (-2,-1), (1,-1),
        // (1,2).
        const Vec2 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
        for (Vec2& corner : corners) corner -= middle;
        addPiece(middle).AddComponent<PolygonCollider>().SetPoints(corners);
    }
}

/// A torch hangs over the hero and over his goal, where the room is high enough.
void AddTorches(SceneObject& parent, const LevelPlan& plan) {
    constexpr int kHeight = 4;
    for (const ThingPlan& thing : plan.things) {
        if (thing.name != "hero" && thing.name != "princess" && thing.name != "chest" && thing.name != "roomItem")
            continue;
        // Each of the four cells above the thing must be empty and indoors; a single solid one
        // leaves it without a torch. The torch hangs in the fourth.
        bool isClear = true;
        for (int up = 1; up <= kHeight; ++up) {
            const Cell cell = thing.cell + LevelGrid::kUp * up;
            isClear = isClear && plan.grid.At(cell) == LevelGrid::kEmpty && plan.grid.IsIndoors(cell);
        }
        const Vec2 place = plan.grid.CenterOf(thing.cell + LevelGrid::kUp * kHeight);
        if (isClear) Instantiate("prefabs/level/torch", {.parent = &parent, .position = place});
    }
}

}  // namespace

void AddScenery(SceneObject& root, const LevelPlan& plan) {
    SceneObject& scenery = Instantiate("prefabs/level/scenery", {.parent = &root});
    const Masonry masonry = MasonryOf(plan.grid);

    SceneObject& ground = *scenery.Find("ground");
    ground.SetPosition({0, plan.grid.Bounds().min.y});
    for (const char* part : {"turf", "soil"})
        ground.Find(part)->Require<SpriteRenderer>().sprite = WorldArt(plan, part);

    std::vector<Polygon> walls = Outlines(masonry.blocks);
    for (const auto& more : {Outlines(masonry.battlements), masonry.ramps})
        walls.insert(walls.end(), more.begin(), more.end());
    Paint(*scenery.Find("walls"), WorldArt(plan, "wall"), std::move(walls));
    Paint(*scenery.Find("backWall"), WorldArt(plan, "back"), Outlines(masonry.backWall));

    AddColliders(scenery, masonry);
    AddTorches(scenery, plan);
}

}  // namespace vantry
