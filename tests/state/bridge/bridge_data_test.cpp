/*
 * Checks how BridgeData turns level numbers into designed levels, loads their templates and finds
 * the player's country. Numbers beyond the ten designed levels are played from a shuffled order
 * that is stored slot by slot and survives a restart. Begin starts a run with fake templates,
 * Finish runs frames until a task is done, and Play collects the designed levels that a range of
 * numbers leads to.
 */
#include "state/bridge/bridge_data.h"

#include "engine/async/future.h"
#include "engine/scene/templates.h"
#include "engine/web/web_client.h"
#include "state/state_fixture.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class Bridge : public StateTest {
protected:
    /// Ten designed levels, of which the first two are not replayed.
    void Begin(Environment environment = {}) {
        WriteConfig("maxLevelCanReach: 10\nlevelSkips: [0, 1]");
        Relaunch(std::move(environment));
        for (const char* prefix : {"Level", "HardLevel", "rooms/Room"}) {
            // Any key yields an empty template, except one that ends in 99, which stands for a
            // missing asset.
            Templates::AddSource(prefix, [](SceneObject&, std::string_view key) {
                if (key.ends_with("99")) throw AssetError("no such template");
            });
        }
        bridge = Instantiate("prefabs/managers/BridgeData").Require<BridgeData>();
        RunFrames(1);
    }

    template <class T>
    T Finish(Task<T> task) {
        const Future<T> future = Launch(std::move(task));
        EXPECT_TRUE(RunUntil([&] { return future.IsDone(); }));
        // Get passes on what the task threw, which lets a test expect an AssetError.
        return future.Get();
    }

    /// The designed levels that stand for `count` levels from `first` on.
    std::vector<int> Play(int first, int count) {
        std::vector<int> played;
        for (int level = first; level < first + count; ++level) {
            const LoadedLevel loaded = Finish(bridge->GetLevel(level));
            // Indices start at 0 and template names at 1, so index 9 must come from Level10.
            EXPECT_EQ(loaded.prefab->Name(), "Level" + std::to_string(loaded.designedIndex + 1));
            played.push_back(loaded.designedIndex);
        }
        return played;
    }

    Ref<BridgeData> bridge;
};

TEST_F(Bridge, LoadsByOneBasedKeysAndAnnouncesOnlyLevels) {
    Begin();
    int announced = 0;
    Service<LevelLoading>().starting.Add([&] { ++announced; });
    EXPECT_THAT(Play(9, 1), testing::ElementsAre(9));
    EXPECT_EQ(Finish(bridge->GetHardLevel(0))->Name(), "HardLevel1");
    EXPECT_EQ(Finish(bridge->GetRoom(11))->Name(), "Room12");
    // The level and the hard level were announced, the room was not.
    EXPECT_EQ(announced, 2);
    // Room index 98 asks for the key that ends in 99.
    EXPECT_THROW(Finish(bridge->GetRoom(98)), AssetError);
}

TEST_F(Bridge, TheReplayOrderWrapsEarlyLastsOverARestartAndIsReshuffledWhenPlayedThrough) {
    const TempFolder folder;
    Begin({.dataDir = folder.Path()});
    const std::vector<int> played = Play(10, 8);
    const std::vector<int> order = bridge->CacheLevels;
    EXPECT_THAT(order, testing::UnorderedElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    // Eight levels are replayed but just the first seven follow the order. The eighth is back at
    // its first slot, so the last slot is not reached.
    EXPECT_TRUE(std::equal(played.begin(), played.end() - 1, order.begin()));
    EXPECT_EQ(played.back(), order.front());
    Utils::SetCurrentLevel(11);
    Data::SetCountPlayLevel(7);
    RunFrames(1);

    // The other seed would give another order if the stored one were not used.
    Begin({.dataDir = folder.Path(), .seed = 2});
    EXPECT_EQ(Play(10, 8), played);
    // Seven plays kept the order. Eight, its full length, bring a new one and set the count back
    // to 0.
    Data::SetCountPlayLevel(8);
    EXPECT_NE(Play(10, 8), played);
    EXPECT_EQ(Data::CountPlayLevel(), 0);
}

TEST_F(Bridge, ASlotThatNamesNoLevelBringsANewOrder) {
    const LogCapture log;
    Begin();
    // Valid indices run from 0 to 9, so the 10 in slot 5 is one too many and the whole order is
    // replaced. The play count stays at 3, unlike after an order that was played through.
    for (int slot = 0; slot < 8; ++slot) Utils::SetCacheLevelIndex(slot, slot == 5 ? 10 : 2);
    Utils::SetCurrentLevel(11);
    Data::SetCountPlayLevel(3);
    bridge->CheckCacheLevel();
    Play(11, 1);
    EXPECT_THAT(bridge->CacheLevels, testing::UnorderedElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(Data::CountPlayLevel(), 3);
}

TEST_F(Bridge, TheCountryIsDetectedOnceOrFallsBack) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"city":"Lyon","countryCode":"FR"})", "FR"},
        {R"({"countryCode":"XX"})", "US"},
        {R"({"countryCode":7})", "US"},
        {"<html>", "US"},
    };
    for (const auto& [reply, expected] : cases) {
        // Counts the requests of one case over both starts. A single one is allowed, so a fallback
        // to US is remembered just like a detected country.
        std::atomic<int> requests = 0;
        const FakeWebServer server([&](const WebRequest& request) {
            ++requests;
            return WebResponse{.status = 200, .body = request.url == "/json" ? reply : ""};
        });
        Begin({.serverUrl = server.Url()});
        for (int start = 0; start < 2; ++start) {
            bridge->StartDetectCountry();
            Service<WebClient>().WaitForNewRequests(std::chrono::seconds(30));
            RunFrames(2);
            EXPECT_EQ(bridge->GetCountryCode(), expected) << reply;
        }
        EXPECT_EQ(Prefs().GetString("user_country_code"), expected);
        EXPECT_EQ(requests, 1);
    }

    Begin({.offline = true});
    bridge->StartDetectCountry();
    RunFrames(2);
    EXPECT_EQ(BridgeData::GetCountryName(bridge->GetCountryCode()), "United States");
    // Country codes are matched in upper case, so this one has no name.
    EXPECT_EQ(BridgeData::GetCountryName("gb"), "");
}

}  // namespace
}  // namespace vantry
