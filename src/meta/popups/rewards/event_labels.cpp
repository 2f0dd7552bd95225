/*
 * Writes the medal count and the event's remaining time into labels. The countdown is written once
 * before the routine's first wait, then each second, and holds at 00:00.
 */
#include "meta/popups/rewards/event_labels.h"

#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void MedalTotal::UpdateMedalText() {
    textMedalTotal->text = std::to_string(Data::TotalGoldMedal());
}

void TimeCountEvent::Countdown() {
    const TimeSpan left = Data::TimeToLumenParty();
    textCountdown->text = left > TimeSpan::zero() ? Utils::FormatTime(left) : "00:00";
}

Routine TimeCountEvent::Tick() {
    while (true) {
        Countdown();
        co_await Seconds(1);
    }
}

}  // namespace vantry
