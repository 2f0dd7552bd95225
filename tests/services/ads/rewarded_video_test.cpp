/*
 * Plays rewarded videos through the whole engine, with each advertising back end, and checks who
 * gets paid and what is reported. A test starts the engine with a back end, asks for a video on
 * behalf of a caller object, then taps a button on the video card as a player would. The reward
 * action counts payments in the fixture. Going offline through the Environment service makes loads
 * fail, which the retry tests rely on.
 */
#include "services/ads/rewarded_video.h"

#include "app/components.h"
#include "engine/input/input.h"
#include "engine/widgets/interface.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/video_card.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "services/ads/ads_applovin_manager.h"
#include "services/ads/ads_manager.h"
#include "state/bridge/bridge_data.h"
#include "state/data/utils.h"
#include "support/engine_test.h"
#include "support/videos.h"

namespace vantry {
namespace {

using testing::ElementsAre;

class Videos : public EngineTest {
protected:
    // Can be called several times in one test, since it restarts the engine and clears the reward
    // count. The closing second gives the first video time to load, so that a test can ask
    // straight away.
    void Start(AdBackEnd backEnd, Environment environment = {}) {
        Restart(std::move(environment));
        RegisterComponents();
        Data::rewardedId = "unit-7";
        StartAdvertising(backEnd);
        caller = SceneObject::Create("caller");
        rewards = 0;
        RunFor(1);
    }

    void Ask() { RewardedVideo::Request(*caller, Reward()); }
    Action Reward() {
        return [this] { ++rewards; };
    }

    static bool CardIsUp() { return Scenes::FindFirst<VideoCard>() != nullptr; }

    // Lets the card play for the given time, then taps the button where it is on screen, so input
    // and layout are exercised too. The card has to be gone within a second.
    void CloseAfter(float seconds, const char* button = "btnCloseVideo") {
        RunFor(seconds);
        const SceneObject* object = Scenes::FindActive(button);
        ASSERT_TRUE(object);
        Service<Input>().PostTap(Service<Interface>().TapPositionOf(*object).value());
        ASSERT_TRUE(RunUntil([] { return !CardIsUp(); }, 1));
    }

    // The extra tenth puts the tap just past the end of the video.
    static constexpr float kToTheEnd = VideoCard::kSeconds + 0.1f;
    Ref<SceneObject> caller;
    int rewards = 0;
};

TEST_F(Videos, OnlyOneWatchedToItsEndPaysAndGameTimeStandsMeanwhile) {
    for (const AdBackEnd backEnd : {AdBackEnd::Network, AdBackEnd::Mediation}) {
        Start(backEnd);
        const double askedAt = Time::Now();
        Ask();
        CloseAfter(VideoCard::kSeconds - 0.5f);
        EXPECT_EQ(rewards, 0);
        // The card was up for nearly the whole video, yet game time moved by less than a tenth of
        // a second.
        EXPECT_NEAR(Time::Now(), askedAt, 0.1);
        // The mediation service says nothing of a video closed early.
        EXPECT_EQ(Utils::pauseUpdateFetchIcon, backEnd == AdBackEnd::Mediation);
        // Closing a video starts the load of the next one, which is not ready yet.
        EXPECT_EQ(RewardedVideo::IsReady(), false);

        RunFor(1);
        Ask();
        // The second request, made while the card is up, must add neither a card nor a payment.
        Ask();
        CloseAfter(kToTheEnd, "btnCollectVideo");
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(Utils::pauseUpdateFetchIcon);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Videos, ACallerThatIsGoneIsNotPaid) {
    WriteAsset("scenes/Next.yaml", "children: []");
    Start(AdBackEnd::Network);
    Ask();
    // Loading a scene removes the caller but not the card, which can still be watched to its end
    // and closed.
    Scenes::Load("Next");
    CloseAfter(kToTheEnd);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Utils::pauseUpdateFetchIcon);
}

TEST_F(Videos, TheNetworkAnswersTrueThenFalseAndReportsItsRevenue) {
    Start(AdBackEnd::Network);
    Utils::currentCoin = 600;
    std::vector<bool> answers;
    // The callback runs twice for a video that paid: true, then false. A caller must not take the
    // last answer as the result.
    AdsManager::Instance()->ShowRewardedVideo([&](bool earned) { answers.push_back(earned); });
    CloseAfter(kToTheEnd);
    EXPECT_THAT(answers, ElementsAre(true, false));
    const AnalyticsEvent shown{"ad_reward_impression",
                               {{"ad_location", ""}, {"current_currency", 600}, {"level_index", 0}}};
    // 10,000 micros are 0.01 USD, the same amount that attribution receives below.
    const AnalyticsEvent paid{"paid_ad_impression",
                              {{"valuemicros", 10'000},
                               {"currency", "USD"},
                               {"precision", 1},
                               {"adunitid", "unit-7"},
                               {"network", "vantry"}}};
    EXPECT_THAT(Service<Analytics>().Events(), ElementsAre(shown, paid));
    EXPECT_THAT(Service<Attribution>().Records(), ElementsAre(AdRevenue{"ad_network", 0.01f, "USD"}));
}

TEST_F(Videos, MediationReportsItsRevenueToAttributionOnly) {
    Start(AdBackEnd::Mediation);
    Ask();
    const auto named = [](const char* name) { return testing::Field(&AnalyticsEvent::name, name); };
    // The card is still up here, so the revenue is recorded when the video shows and not when it
    // closes.
    EXPECT_THAT(Service<Analytics>().Events(), ElementsAre(named("ad_reward_request"), named("ad_reward_impression")));
    const std::string unit = AdsApplovinManager::Instance()->rewardAdUnit;
    EXPECT_THAT(Service<Attribution>().Records(),
                ElementsAre(AdRevenue{"ad_mediation", 0.01, "USD", "Vantry", "video_card", unit}));
}

TEST_F(Videos, AfterAFailedLoadTheNetworkWaitsForARequestOrALevel) {
    const Action triggers[] = {[this] { Ask(); }, [] { Service<LevelLoading>().starting(); }};
    for (const Action& trigger : triggers) {
        Start(AdBackEnd::Network, {.offline = true});
        Service<Environment>().offline = false;
        SceneObject& mark = SceneObject::Create("mark");
        // Ten seconds back online change nothing: the network back end does not retry by itself,
        // and the loading mark stays on.
        RunFor(10);
        RewardedVideo::RefreshLoadingMark(mark);
        EXPECT_TRUE(mark.ActiveSelf());

        trigger();
        RunFor(1);
        // A request that found no video only starts a load. The video must not pop up later, when
        // the player no longer expects it.
        EXPECT_FALSE(CardIsUp());
        RewardedVideo::RefreshLoadingMark(mark);
        EXPECT_FALSE(mark.ActiveSelf());
    }
}

TEST_F(Videos, MediationBacksOffAndASuccessStartsItAfresh) {
    Start(AdBackEnd::Mediation);
    Ask();
    Service<Environment>().offline = true;
    std::vector<long> waits;
    std::optional<double> lastFailure;
    Service<AdMediation>().Rewarded(AdsApplovinManager::Instance()->rewardAdUnit).loadFailed.Add([&] {
        // Subtracting the load time leaves the pure wait between a failure and the next attempt.
        // The first failure has no predecessor and adds nothing, so seven waits take eight
        // failures.
        if (lastFailure) waits.push_back(std::lround(Time::Now() - *lastFailure - RewardedAd::kLoadSeconds));
        lastFailure = Time::Now();
    });
    CloseAfter(0.1f);
    ASSERT_TRUE(RunUntil([&] { return waits.size() == 7; }, 300));

    Service<Environment>().offline = false;
    // The pending wait can be 64 seconds, and the load comes on top, hence the limit of 70.
    ASSERT_TRUE(RunUntil([] { return *RewardedVideo::IsReady(); }, 70));
    Ask();
    Service<Environment>().offline = true;
    // Forgets the last failure so that the gap across the successful load is not counted as a
    // wait.
    lastFailure.reset();
    CloseAfter(0.1f);
    // Long enough for a failure, a wait of 2 and a second failure, but not for the wait of 4 that
    // follows.
    RunFor(4);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(Videos, NothingShowsWhenSwitchedOffOrOffMobile) {
    for (const AdBackEnd backEnd : {AdBackEnd::Network, AdBackEnd::Mediation}) {
        Start(backEnd);
        Data::turnOnAds = false;
        Ask();
        EXPECT_FALSE(CardIsUp());
        // With ads switched off, mediation still reports its loaded video as ready, while the
        // network reports false.
        EXPECT_EQ(RewardedVideo::IsReady(), backEnd == AdBackEnd::Mediation);

        Start(backEnd, {.platform = Platform::Desktop});
        Ask();
        EXPECT_EQ(rewards, 0);
        // Unlike a plain request, this one pays at once where no video can be shown.
        RewardedVideo::RequestOrGrant(*caller, Reward());
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(CardIsUp());
    }

    Start(AdBackEnd::None);
    RewardedVideo::RequestIfAvailable(*caller, Reward());
    EXPECT_FALSE(Utils::pauseUpdateFetchIcon);
    EXPECT_TRUE(Service<Analytics>().Events().empty());
    // No back end gives no answer at all, which is distinct from false, a video that is not ready.
    EXPECT_EQ(RewardedVideo::IsReady(), std::nullopt);
}

}  // namespace
}  // namespace vantry
