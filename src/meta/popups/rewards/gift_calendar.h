#pragma once

namespace vantry {

/// The rules that the daily and the event calendar share: a week of gifts, of which one may be taken each day.
/// It is a view of state that `Utils` holds.
class GiftCalendar {
public:
    static constexpr int kFirstDay = 1;
    static constexpr int kLastDay = 7;

    enum class DayState {
        Claimable = 1,
        /// Next in turn, after a gift that was taken during this run.
        Waiting,
        /// Taken today, during an earlier run.
        ClaimedToday,
        Past,
        Ahead,
    };

    static GiftCalendar Daily();
    static GiftCalendar Event();

    /// Every day but the last pays coins.
    static bool IsCoinDay(int day) { return day >= kFirstDay && day < kLastDay; }
    static bool IsClaimed(DayState state) { return state == DayState::ClaimedToday || state == DayState::Past; }

    DayState StateOf(int day) const;
    /// Pays the coins and moves on to the next day, which happens at most once in a run.
    void PayCoins(int coins) const;
    /// Stores the day together with all that the player owns, so that a claim lasts whole or not at all.
    void Save() const;

private:
    GiftCalendar(int& day, bool& movedOn, bool (*isClaimedToday)(), void (*saveDay)())
        : day_(day), movedOn_(movedOn), isClaimedToday_(isClaimedToday), saveDay_(saveDay) {}

    int& day_;
    bool& movedOn_;
    bool (*isClaimedToday_)();
    void (*saveDay_)();
};

}  // namespace vantry
