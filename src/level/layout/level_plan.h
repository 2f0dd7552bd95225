#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "level/flow/quest_type.h"
#include "level/layout/legend.h"
#include "level/layout/level_grid.h"

namespace vantry {

struct PinPlan {
    char name = 0;
    /// The two ends of its shaft.
    Vec2 collar{0};
    Vec2 tip{0};
    /// The hero waits for it.
    bool key = false;
    /// How far a free pin glides; none for a pin that is pulled away.
    std::optional<float> slide;

    /// The unit vector along which it is pulled.
    Vec2 Outward() const { return glm::normalize(collar - tip); }
};

struct ThingPlan {
    /// The legend's name, with a number from the second of a kind on.
    std::string name;
    const LegendEntry* kind = nullptr;
    Cell cell{0};
    Vec2 position{0};
    Side face = Side::right;
    /// How far a platform travels.
    Vec2 travel{0};
    /// The name of the portal that this one sends to, for a portal or a portal's exit.
    std::string partner;
    /// What the level writes over the prefab.
    Node set;
};

struct RopePlan {
    char name = 0;
    Vec2 top{0};
    Vec2 bottom{0};
    /// The name of the thing that hangs from it.
    std::string load;
};

/// All the particles of one kind.
struct PoolPlan {
    /// "water", "lava", "iceWater", "gas" or "gems".
    std::string name;
    /// Its symbol on the map.
    char symbol = 0;
    /// The name of one particle's prefab, and of the pool's under `pools/`.
    std::string prefab;
    std::vector<Vec2> particles;
};

/// Pulling a pin or cutting a rope, then waiting.
struct Move {
    static constexpr float kUsualPause = 2.5f;

    char target = 0;
    float pause = kUsualPause;
};

/// A level's file (docs/levels.md), checked and measured out in the world.
struct LevelPlan {
    /// Reads "Level7" or "HardLevel3". Any mistake in it is an `AssetError`.
    static LevelPlan Load(std::string_view key);

    /// Reads a list such as `[a, 4s, b]`.
    std::vector<Move> ReadMoves(const Node& list) const;

    /// The names of the pins, then of the ropes.
    std::string Targets() const;
    /// The names of what it uses, other than the hero and plain pins.
    std::set<std::string> Mechanics() const;

    std::string key;
    bool isHard = false;
    /// From 1.
    int number = 0;
    std::string idea;
    EQuestType quest = EQuestType::None;
    LevelGrid grid;
    std::vector<PinPlan> pins;
    std::vector<RopePlan> ropes;
    std::vector<ThingPlan> things;
    std::vector<PoolPlan> pools;
    std::vector<Move> solution;
    std::vector<Move> mistake;
    /// Things and pools that may change nothing when taken out, each with the reason: "brute2: a target of the quest".
    std::map<std::string, std::string> keep;
    /// Levels that this one resembles, each with what sets it apart.
    std::map<std::string, std::string> like;
};

}  // namespace vantry
