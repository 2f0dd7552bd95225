#pragma once

#include <vector>

#include "platform/backend/backend.h"
#include "services/backend/leaderboard_element.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The level leaderboard, ten rows to a page: the whole world's, and the part of it from the player's country. The
/// list is loaded a hundred entries at a time and reused for `Data::timeCacheLeaderboard` seconds.
class PopupLeaderboard final : public Kestrune::Panelkit::UniPopupBase {
public:
    static constexpr int kPageSize = 10;

    Ref<Kestrune::Panelkit::UniButton> btnBack, btnNextPage, btnBackPage, btnWorld, btnCountry;
    /// One of these three shows at a time: the rows, the loading indicator or a note.
    Ref<SceneObject> leaderboardContentObj;
    Ref<SceneObject> fetchObj;
    Ref<Label> txtWarning;
    Ref<Label> txtName, txtRank, txtCurrentPage;
    std::array<Ref<LeaderboardElement>, kPageSize> datas;
    LeaderboardElement::Colors fiveColors;
    Sprite spriteUnSelectTab, spriteSelectTab;

    void Describe(Fields& fields) override;

    void Initialized(Action actionBack);
    void OnBackButtonPressed();
    void OnNextPage();
    void OnBackPage();
    void OnWorldButtonPressed();
    void OnCountryButtonPressed();

private:
    using Entries = std::vector<LeaderboardEntry>;
    enum class Body { Rows, Loading, Note };

    void OnDisable() override;

    // Loading. Only one of these routines runs at a time, and none outlasts the popup's closing.
    Routine LoadAfresh();
    Routine LoadNextPage();
    Routine LoadCountry();
    /// Appends the entries from `start` on to the world list. A failure is told to the player.
    Task<bool> LoadMore(int start);
    void FilterCountry();

    // Drawing.
    void SelectTab(bool world);
    void ShowBody(Body body, const std::string& note = "");
    void DrawWorldPage();
    void DrawCountryPage();
    void DrawRows(const Entries& entries, int page);
    void DrawFooter(const std::string& rank, int page, bool hasNextPage);

    Action actionBack_;
    Entries globalPlayers_;
    Entries countryPlayers_;
    int currentPage_ = 0;
    int currentCountryPage_ = 0;
    bool isWorldTab_ = true;
    /// The last load in this popup's life succeeded.
    bool loaded_ = false;
    ScopedSubscription loading_;
};

}  // namespace vantry
