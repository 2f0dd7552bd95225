#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "meta/popups/rewards/gift_calendar.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The base of a popup that shows a `GiftCalendar`.
class CalendarPopup : public Kestrune::Panelkit::UniPopupBase {
public:
    using CalendarButton = Ref<Kestrune::Panelkit::UniButton>;

    CalendarButton btnBack;
    Ref<Label> txtCurrency;
    /// The coins of each day, from the first.
    std::vector<int> valueRewards;
    /// The day that a claim pays; the claimable cell sets it.
    int Day = GiftCalendar::kFirstDay;

    void Describe(Fields& fields) override;

    const GiftCalendar& Calendar() const { return calendar_; }
    int CoinsOf(int day) const { return valueRewards.at(day - GiftCalendar::kFirstDay); }
    void AddCoin(int coin);
    void UpdateCurrencyDisplay();

protected:
    explicit CalendarPopup(GiftCalendar calendar) : calendar_(calendar) {}

private:
    GiftCalendar calendar_;
};

/// The base of one day in a `CalendarPopup`.
class CalendarCell : public Component {
public:
    int dayIndex = GiftCalendar::kFirstDay;
    /// The mark of a gift that was taken.
    Ref<SceneObject> tick;
    /// The mark of the gift that may be taken now.
    Ref<SceneObject> today;
    Ref<Label> txtDay;
    /// Absent where the gift is not coins.
    Ref<Label> txtCoins;

    void Describe(Fields& fields) override;
    void OnEnable() override { DisplayAgain(); }

    /// Sets the cell, and the buttons that claim it, from the calendar's state.
    virtual void DisplayAgain() = 0;

protected:
    /// Shows what is alike in both calendars, and gives the day's state.
    GiftCalendar::DayState ShowDay(CalendarPopup& popup);
};

}  // namespace vantry
