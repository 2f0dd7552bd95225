/*
 * Shows the rankings in pages, for the world or for the player's country. Entries are loaded in
 * blocks into globalPlayers_, and the country list is filtered out of it, so each load for one tab
 * also extends the other. Spawned routines do the loading and then call a draw method, which sets
 * the body first and the footer after it. Only one load is kept, in loading_, and changing the tab
 * or hiding the popup disposes of it.
 */
#include "services/backend/popup_leaderboard.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/async/future.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "meta/popups/popup_actions.h"
#include "services/backend/display_name.h"
#include "services/backend/notices.h"
#include "services/backend/playfab_helper.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/country_code.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr int kEntriesPerRequest = 100;
/// The country tab looks further down the world list to fill its first page, within these limits.
constexpr int kMostCountryRequests = 5;
// Compared with the world entries already loaded, before the country search starts.
constexpr int kLongestSearchedList = 1000;
constexpr int kNamelessNumbers = 10000;

constexpr const char* kEndOfRankings = "With nothing to show\nYou have reached the end of the rankings";
constexpr const char* kNoData = "Not enough data to display right now!";
constexpr const char* kUnranked = "100+";

// Rounds up, so a partly filled last page counts. If a page held 10 rows, 95 entries would give
// (95 + 9) / 10 = 10 pages; an empty list gives 0.
int PageCount(const std::vector<LeaderboardEntry>& entries) {
    return static_cast<int>((entries.size() + PopupLeaderboard::kPageSize - 1) / PopupLeaderboard::kPageSize);
}

// Matches by id, as two players may share a name.
auto FindPlayer(const std::vector<LeaderboardEntry>& entries) {
    return std::ranges::find(entries, Data::PlayerId(), &LeaderboardEntry::playerId);
}

}  // namespace

void PopupLeaderboard::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("btnNextPage", btnNextPage);
    fields("btnBackPage", btnBackPage);
    fields("btnWorld", btnWorld);
    fields("btnCountry", btnCountry);
    fields("leaderboardContentObj", leaderboardContentObj);
    fields("fetchObj", fetchObj);
    fields("txtWarning", txtWarning);
    fields("txtName", txtName);
    fields("txtRank", txtRank);
    fields("txtCurrentPage", txtCurrentPage);
    fields("datas", datas);
    fields("fiveColors", fiveColors);
    fields("spriteUnSelectTab", spriteUnSelectTab);
    fields("spriteSelectTab", spriteSelectTab);
}

void PopupLeaderboard::Initialized(Action actionBack) {
    actionBack_ = std::move(actionBack);
    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnNextPage->onClick.Set(*this, [this] { OnNextPage(); });
    btnBackPage->onClick.Set(*this, [this] { OnBackPage(); });
    btnWorld->onClick.Set(*this, [this] { OnWorldButtonPressed(); });
    btnCountry->onClick.Set(*this, [this] { OnCountryButtonPressed(); });
    SelectTab(/*world=*/true);

    const auto age = Time::LocalNow() - Data::OldTimeRequestLeaderboard();
    // The time is kept in Data but the list in this popup, so a recent time alone is not enough:
    // without loaded_ a new popup would draw an empty list.
    if (loaded_ && age < std::chrono::seconds(Data::timeCacheLeaderboard)) return DrawWorldPage();
    loading_ = Spawn(*this, LoadAfresh());
}

void PopupLeaderboard::OnDisable() {
    // Stops a load from drawing into a popup that is no longer shown.
    loading_.Dispose();
}

void PopupLeaderboard::OnBackButtonPressed() {
    CallIfSet(actionBack_);
}

void PopupLeaderboard::OnNextPage() {
    if (!isWorldTab_) {
        ++currentCountryPage_;
        // The country list gains nothing here. DrawCountryPage offers the next button only when
        // another page exists, which keeps the index in range.
        DrawCountryPage();
    } else if (currentPage_ + 1 == PageCount(globalPlayers_)) {
        // The last loaded page is showing, so the next one has to be requested. The page number is
        // left to LoadNextPage, which raises it only after an answer.
        loading_ = Spawn(*this, LoadNextPage());
    } else {
        ++currentPage_;
        DrawWorldPage();
    }
}

void PopupLeaderboard::OnBackPage() {
    // A reference, so the decrement below changes the counter of the tab that is open.
    int& page = isWorldTab_ ? currentPage_ : currentCountryPage_;
    if (page == 0) return;
    --page;
    isWorldTab_ ? DrawWorldPage() : DrawCountryPage();
}

void PopupLeaderboard::OnWorldButtonPressed() {
    if (isWorldTab_) return;
    SelectTab(/*world=*/true);
    // Draws from the entries in hand, without a request.
    DrawWorldPage();
}

void PopupLeaderboard::OnCountryButtonPressed() {
    if (!isWorldTab_) return;
    SelectTab(/*world=*/false);
    loading_ = Spawn(*this, LoadCountry());
}

Routine PopupLeaderboard::LoadAfresh() {
    // The popup is initialised before it is shown, and a notice of failure must come to lie above it.
    co_await NextFrame();
    // Cleared before the first request, so if this load is stopped halfway the next opening starts
    // over rather than trusting a partial list.
    loaded_ = false;
    globalPlayers_.clear();
    const bool loggedIn = co_await PlayfabHelper::EnsureLogin();
    if (loggedIn) {
        // A name that was entered a moment ago may still be on its way, and the ban goes by the stored name.
        co_await Until([] { return Service<Backend>().IsIdle(); });
        const auto helper = PlayfabHelper::Instance();
        if (!Data::UserName().empty() && !BridgeData::Instance()->IsUserBanned()) {
            // Sent before the list is requested. Levels count from 0 and scores from 1: level
            // index 41 is sent as 42, which a row shows as "Lv 42".
            helper->SubmitScore(Utils::CurrentLevel() + 1, helper->NameTableLeaderboard());
        }
        loaded_ = co_await LoadMore(0);
    } else {
        OnlineNotices::Show(OnlineNotices::kNoInternet);
    }

    if (loaded_) {
        // Only a successful load starts the cache time, so after a failure the next opening tries
        // again.
        Data::SetOldTimeRequestLeaderboard(Time::LocalNow());
        DrawWorldPage();
    } else {
        // The footer is not drawn here, so the country button stays locked as SelectTab left it:
        // there is no list to filter.
        ShowBody(Body::Note, kNoData);
    }
}

Routine PopupLeaderboard::LoadNextPage() {
    ShowBody(Body::Loading);
    // With pages of 10 rows and page index 9 showing, this asks from position 100. An answer
    // without entries is still an answer: the page moves on and DrawWorldPage shows the end note.
    const bool answered = co_await LoadMore((currentPage_ + 1) * kPageSize);
    if (answered) ++currentPage_;
    // Runs after a failure too, bringing back the page that was showing in place of the loading
    // sign.
    DrawWorldPage();
}

Routine PopupLeaderboard::LoadCountry() {
    FilterCountry();
    // Tested once, before the loop. A search that starts with 100 world entries can therefore grow
    // the list to 600 in its five requests of 100.
    if (std::ssize(countryPlayers_) < kPageSize && std::ssize(globalPlayers_) < kLongestSearchedList) {
        for (int request = 0; request < kMostCountryRequests; ++request) {
            const std::size_t known = globalPlayers_.size();
            co_await LoadMore(static_cast<int>(known));
            // No growth means the end of the rankings or a failed request. Stopping at once also
            // keeps a lost connection from raising a notice per request.
            if (globalPlayers_.size() == known) break;
        }
        // The filtered list is a copy, so it must be made again to include the new entries.
        FilterCountry();
    }
    DrawCountryPage();
}

Task<bool> PopupLeaderboard::LoadMore(int start) {
    // Turns the two callbacks into one awaitable result, where nullopt stands for failure. The
    // callbacks hold only the future and not the popup, so a late answer does not touch a closed
    // popup.
    const Future<std::optional<Entries>> reply;
    const auto helper = PlayfabHelper::Instance();
    helper->RequestLeaderboard(
        helper->NameTableLeaderboard(), [reply](const Entries& entries) { reply.Complete(entries); },
        [reply](const ServiceError&) { reply.Complete(std::nullopt); }, start, kEntriesPerRequest);
    const std::optional<Entries> entries = co_await reply;
    if (entries) {
        // Appends without looking for duplicates, so `start` must lie at or past the end of the
        // entries already loaded.
        globalPlayers_.insert(globalPlayers_.end(), entries->begin(), entries->end());
    } else {
        OnlineNotices::Show(OnlineNotices::kNoInternet);
    }
    co_return entries.has_value();
}

void PopupLeaderboard::FilterCountry() {
    countryPlayers_ = globalPlayers_;
    std::erase_if(countryPlayers_, [country = Data::UserCountryCode()](const LeaderboardEntry& entry) {
        // An entry with no country in its name, even one with no name at all, is parsed as "US"
        // and so appears in that list.
        return DisplayName::Parse(entry.displayName).country != country;
    });
}

void PopupLeaderboard::SelectTab(bool world) {
    // Comes first, or a load begun for the other tab could finish and draw its page over this one.
    loading_.Dispose();
    isWorldTab_ = world;
    currentPage_ = 0;
    currentCountryPage_ = 0;
    btnWorld->TargetImage().sprite = world ? spriteSelectTab : spriteUnSelectTab;
    btnCountry->TargetImage().sprite = world ? spriteUnSelectTab : spriteSelectTab;
    // The other tab's button is locked until DrawFooter unlocks both, so the player cannot leave
    // before the first page is drawn.
    btnWorld->interactable = world;
    btnCountry->interactable = !world;
    txtName->text = Data::UserName();
    txtRank->text.clear();
    txtCurrentPage->text = "Page: 1";
    ShowBody(Body::Loading);
}

void PopupLeaderboard::ShowBody(Body body, const std::string& note) {
    leaderboardContentObj->SetActive(body == Body::Rows);
    fetchObj->SetActive(body == Body::Loading);
    txtWarning->Object().SetActive(body == Body::Note);
    txtWarning->text = note;
    // The paging buttons are hidden only while loading, which keeps a second page request from
    // starting. For rows and notes DrawFooter decides about them.
    if (body != Body::Loading) return;
    btnBackPage->Object().SetActive(false);
    btnNextPage->Object().SetActive(false);
}

void PopupLeaderboard::DrawWorldPage() {
    // The last loaded page has a next one too: asking for it loads more.
    const bool exists = currentPage_ < PageCount(globalPlayers_);
    exists ? DrawRows(globalPlayers_, currentPage_) : ShowBody(Body::Note, kEndOfRankings);
    const auto player = FindPlayer(globalPlayers_);
    // Positions count from 0, so position 0 is rank 1. A player who is not among the loaded
    // entries gets the fixed text.
    const std::string rank = player == globalPlayers_.end() ? kUnranked : std::to_string(player->position + 1);
    DrawFooter("World rank: " + rank, currentPage_, exists);
}

void PopupLeaderboard::DrawCountryPage() {
    countryPlayers_.empty() ? ShowBody(Body::Note, kNoData) : DrawRows(countryPlayers_, currentCountryPage_);
    const auto player = FindPlayer(countryPlayers_);
    // The rank is the place within the filtered list, not the world position: the entry at index 4
    // is fifth in the country.
    const std::string rank =
        player == countryPlayers_.end() ? kUnranked : std::to_string(player - countryPlayers_.begin() + 1);
    DrawFooter("Country rank: " + rank, currentCountryPage_, currentCountryPage_ + 1 < PageCount(countryPlayers_));
}

void PopupLeaderboard::DrawRows(const Entries& entries, int page) {
    ShowBody(Body::Rows);
    int index = page * kPageSize;
    for (const Ref<LeaderboardElement>& row : datas) {
        // Rows past the end of the list are hidden. With 95 entries and pages of 10, the tenth
        // page fills five rows from index 90 and hides the rest.
        row->Object().SetActive(index < std::ssize(entries));
        if (!row->Object().ActiveSelf()) continue;
        const LeaderboardEntry& entry = entries[index++];
        DisplayName shown = DisplayName::Parse(entry.displayName);
        // The number is drawn anew each time, so a nameless player's label changes when the page
        // is redrawn.
        if (entry.displayName.empty()) shown.name = fmt::format("Empty{}", Random::Range(0, kNamelessNumbers));
        row->Initialize(page, entry.position + 1, CountryCode::Instance().GetIcon(shown.country), shown.name,
                        fmt::format("Lv {}", entry.value), fiveColors);
    }
}

// Every drawn page ends here, and this is what makes the tabs usable again after SelectTab. `page`
// counts from 0 and is shown from 1.
void PopupLeaderboard::DrawFooter(const std::string& rank, int page, bool hasNextPage) {
    txtName->text = Data::UserName();
    txtRank->text = rank;
    txtCurrentPage->text = fmt::format("Page: {}", page + 1);
    btnBackPage->Object().SetActive(page > 0);
    btnNextPage->Object().SetActive(hasNextPage);
    btnWorld->interactable = true;
    btnCountry->interactable = true;
}

}  // namespace vantry
