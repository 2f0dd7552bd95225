/*
 * Operates the share and review sheets by their buttons. A share reports its outcome through a
 * callback, a review through a flow that ends, so each test acts and then looks at the callback's
 * record or the flow.
 */
#include "engine/async/future.h"
#include "engine/input/clipboard.h"
#include "platform/review/review.h"
#include "platform/social/social.h"
#include "services/online_fixture.h"

namespace vantry {
namespace {

using SheetsTest = OnlineTest;

TEST_F(SheetsTest, AShareCopiesItsLinkOnlyWhenConfirmed) {
    std::vector<bool> shared;
    const auto share = [&] {
        Service<Social>().FeedShare(
            {"https://store.example/vantry", "Vantry", "Join me now!"},
            [&](const SocialResult& result) { shared.push_back(!result.cancelled && result.error.empty()); });
    };
    Clipboard::SetText("before");
    share();
    share();  // Refused: the first is still up.
    Tap("btnSheetCancel");
    EXPECT_EQ(Clipboard::Text(), "before");
    share();
    Tap("btnSheetOk");
    EXPECT_EQ(Clipboard::Text(), "https://store.example/vantry");
    // The refused and the cancelled share both report false; only the confirmed one reports true.
    EXPECT_THAT(shared, testing::ElementsAre(false, false, true));
}

TEST_F(SheetsTest, AReviewEndsWhenItsStarsAreSubmitted) {
    Connect({.dataDir = folder.Path()});
    const auto flow = Launch(Review::LaunchFlow({}));
    Tap("btnStar4");
    // Picking stars is not enough, since they can still be changed; the flow ends on submission,
    // which also writes the journal.
    EXPECT_FALSE(flow.IsDone());
    Tap("btnSheetOk");
    EXPECT_TRUE(RunUntil([&] { return flow.IsDone(); }));
    EXPECT_THAT(Journal(folder.Path(), "reviews.log").Read(), testing::ElementsAre(testing::HasSubstr("4 stars")));
}

}  // namespace
}  // namespace vantry
