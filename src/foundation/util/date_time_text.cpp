#include "foundation/util/date_time_text.h"

#include <fmt/core.h>

#include <cstdio>

namespace vantry {

using namespace std::chrono;

std::string DateTimeText(DateTime time) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTimeText(const std::string& text) {
    constexpr int kDateFields = 3;
    int y = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2u-%2u%*[ T]%2u:%2u:%2u", &y, &m, &d, &hour, &minute, &second);
    const year_month_day date{year(y), month(m), day(d)};
    if (fields < kDateFields || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace vantry
