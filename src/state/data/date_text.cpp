/*
 * Cuts a time down to its date, so that two times on one day give the same text.
 */
#include "state/data/date_text.h"

#include <fmt/core.h>

namespace vantry {

using namespace std::chrono;

std::string DayStamp(DateTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{}_{}", unsigned{date.day()}, unsigned{date.month()});
}

}  // namespace vantry
