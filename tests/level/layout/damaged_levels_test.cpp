/*
 * Feeds damaged copies of level files and templates to the loader and checks that each is either
 * refused with an AssetError naming file and line, or built without failure. An exception of
 * another type escapes the catch and fails the test.
 */
#include "app/components.h"
#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_plan.h"
#include "support/engine_test.h"
#include "support/mutations.h"

namespace vantry {
namespace {

class DamagedLevels : public EngineTest {
protected:
    DamagedLevels() { RegisterComponents(); }
};

// Levels chosen for their options: ropes, free pins, shifted and turned things, settings written over templates.
TEST_F(DamagedLevels, AreRefusedWithTheirPlaceOrBuildWhole) {
    int refused = 0;
    int built = 0;
    unsigned seed = 0;
    for (const char* shipped : {"levels/Level322.yaml", "levels/Level109.yaml", "levels/HardLevel7.yaml"}) {
        // Seeds 1, 2 and 3 give each file its own run of damage. The mutants are stored as Level1,
        // so that is the name the message must carry.
        for (const std::string& mutant : Mutations(Assets::ReadText(shipped), 80, ++seed)) {
            WriteAsset("levels/Level1.yaml", mutant);
            SceneObject& root = Build("name: level\nactive: false");
            try {
                BuildLevel(root, LevelPlan::Load("Level1"));
                ++built;
            } catch (const AssetError& error) {
                ++refused;
                EXPECT_THAT(error.what(), testing::ContainsRegex("levels/Level1\\.yaml:[0-9]+: ")) << mutant;
            }
            // This is reached after a refusal too, when the root may hold a half-built level, so
            // tearing that down is tested as well.
            root.Destroy();
            RunFrames(1);
        }
    }
    // Without these two floors the test would pass even if every mutant were refused, or none.
    EXPECT_GT(refused, 60);
    EXPECT_GT(built, 10);
}

// A nested figure with a skeleton, and a device whose fields refer to its parts.
TEST_F(DamagedLevels, DamagedTemplatesAreRefusedWithTheirPlace) {
    int refused = 0;
    unsigned seed = 100;
    for (const char* shipped : {"prefabs/level/wolf", "prefabs/level/portal", "prefabs/level/bomb"}) {
        const std::string file = std::string(shipped) + ".yaml";
        const std::string good = Assets::ReadText(file);
        for (const std::string& mutant : Mutations(good, 60, ++seed)) {
            WriteAsset(file, mutant);
            SceneObject& root = Build("name: level\nactive: false");
            try {
                Instantiate(shipped, {.parent = &root});
            } catch (const AssetError& error) {
                ++refused;
                // The pattern accepts other template files too, because one template can nest
                // another and the error may be placed there.
                EXPECT_THAT(error.what(), testing::ContainsRegex("[a-z_/]+\\.yaml:[0-9]+: ")) << mutant;
            }
            root.Destroy();
            RunFrames(1);
        }
        // The good text goes back before the next template, which would otherwise meet the last
        // mutant if it used this one.
        WriteAsset(file, good);
    }
    EXPECT_GT(refused, 40);
}

}  // namespace
}  // namespace vantry
