#pragma once

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "support/level_test.h"

namespace vantry {

/// A level test about the hero and his goals.
class HeroFixture : public LevelTest {
protected:
    /// A level, and what pulling its pin `a`, the only key, comes to.
    struct Course {
        const char* name;
        const char* quest;
        const char* map;
        Outcome outcome = Outcome::Won;
    };

    void OpenKeyed(const std::string& quest, const std::string& map, const std::string& key = "Level1") {
        OpenLevel(quest, map, "keys: [a]", key);
    }

    void Run(std::initializer_list<Course> courses) {
        for (const Course& course : courses) {
            OpenKeyed(course.quest, course.map);
            Play("a");
            EXPECT_EQ(player->AwaitOutcome(), course.outcome)
                << course.name << ": he ended at " << HeroAt().x << ", " << HeroAt().y;
        }
    }

    static PlayerManager& Hero() { return *PlayerManager::instance; }
    static Vec2 HeroAt() { return Hero().Object().Position(); }
    static const std::string& HeroAnimation() { return Hero().skeleton->AnimationName(); }
    static GameManager& Game() { return *GameManager::instance; }
};

}  // namespace vantry
