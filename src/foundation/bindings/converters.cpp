/*
 * Turns numbers, dates and time spans into text and back into values. A date is written by walking
 * its pattern run by run, and DatePart renders each run that is not quoted. Numbers and spans are
 * trimmed before they are read, and a text that does not parse gives a fallback value. The
 * converters hold no changing state, so calls may come in any order.
 */
#include "foundation/bindings/converters.h"

#include <array>
#include <regex>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/util/date_time_text.h"

namespace vantry::Fluxtide::Converters {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::size_t kShortName = 3;
constexpr std::size_t kFractionDigits = 7;

// For blank text the first search gives npos, which min turns into the full length. The second
// search then gives npos too, and adding 1 wraps it to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

/// The text for a run of `width` equal letters in a date pattern.
std::string DatePart(DateTime time, char letter, std::size_t width) {
    // Rounding down rather than towards zero keeps the time of day from going negative before
    // 1970.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    // The width is a minimum: 9 at width 2 gives "09", but 14 at width 1 stays "14".
    const auto number = [width](auto value) { return fmt::format("{:0{}}", value, width); };
    const auto name = [width](std::string_view full) {
        return std::string(width == kShortName ? full.substr(0, kShortName) : full);
    };

    switch (letter) {
        case 'y':
            return number(width <= 2 ? int{date.year()} % 100 : int{date.year()});
        case 'M':
            return width < kShortName ? number(unsigned{date.month()}) : name(kMonths[unsigned{date.month()} - 1]);
        case 'd':
            // c_encoding counts from Sunday as 0, so kWeekdays has to start there.
            return width < kShortName ? number(unsigned{date.day()}) : name(kWeekdays[weekday(midnight).c_encoding()]);
        case 'H':
            return number(clock.hours().count());
        case 'h':
            // Midnight and noon both give 12, not 0.
            return number(make12(clock.hours()).count());
        case 'm':
            return number(clock.minutes().count());
        case 's':
            return number(clock.seconds().count());
        case 'f':
            // Padding to seven digits before cutting keeps the leading zeros: 0.05 s is 500000
            // ticks, or "0500000", so "ff" gives "05". Digits are cut, not rounded.
            return fmt::format("{:0{}}", TimeSpan(clock.subseconds()).count(), kFractionDigits).substr(0, width);
        case 't':
            return std::string(is_am(clock.hours()) ? "AM" : "PM").substr(0, width);
        default:
            // Separators such as ':' or a space come through here unchanged.
            return std::string(width, letter);
    }
}

}  // namespace

template <class Number>
std::string TextToNumberConverter<Number>::From(const Number& value) const {
    return fmt::format("{}", value);
}

template <class Number>
Number TextToNumberConverter<Number>::From(const std::string& text) const {
    std::string_view digits = Trimmed(text);
    // "+-5" keeps its plus, so that it does not turn into "-5".
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    return ParseNumber<Number>(digits).value_or(0);
}

// The member bodies are defined here, so other sources can link only against the number types
// listed.
template class TextToNumberConverter<int>;
template class TextToNumberConverter<float>;
template class TextToNumberConverter<double>;

std::string TextToDateConverter::From(const DateTime& value) const {
    if (dateFormat_.empty()) return DateTimeText(value);
    std::string text;
    for (std::string_view rest = dateFormat_; !rest.empty();) {
        const char letter = rest.front();
        const bool quoted = letter == '\'' || letter == '"';
        // In "'at' HH" the closing quote is at 3, so "at" is added and 4 characters are removed. A
        // quote that is never closed takes the rest of the pattern.
        const std::size_t end = std::min(quoted ? rest.find(letter, 1) : rest.find_first_not_of(letter), rest.size());
        text += quoted ? std::string(rest.substr(1, end - 1)) : DatePart(value, letter, end);
        rest.remove_prefix(std::min(quoted ? end + 1 : end, rest.size()));
    }
    return text;
}

DateTime TextToDateConverter::From(const std::string& text) const {
    return ParseDateTimeText(text).value_or(kEarliest);
}

std::string TextToTimeSpanConverter::From(const TimeSpan& value) const {
    // Split towards zero first: the most negative span has no absolute value.
    const days wholeDays = duration_cast<days>(value);
    const hh_mm_ss clock(abs(value - wholeDays));
    // The sign comes from the whole span because the day count may be 0: minus 30 minutes gives
    // "-00:30:00".
    std::string text = value < TimeSpan::zero() ? "-" : "";
    if (wholeDays.count() != 0) text += fmt::format("{}.", abs(wholeDays).count());
    text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (clock.subseconds().count() != 0) text += fmt::format(".{:0{}}", clock.subseconds().count(), kFractionDigits);
    return text;
}

TimeSpan TextToTimeSpanConverter::From(const std::string& text) const {
    enum Group { kSign = 1, kDays, kHours, kMinutes, kSeconds, kFraction };
    // Group numbers these groups in order, so the two must change together. Seven digits of days
    // come to at most about 8.64e18 ticks, which fits in 64 signed bits.
    static const std::regex form(R"((-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d):([0-5]?\d)(?:\.(\d{1,7}))?)");

    // The match results point into this string, so it must outlive them.
    const std::string trimmed(Trimmed(text));
    std::smatch parts;
    if (!std::regex_match(trimmed, parts, form)) return {};
    const auto number = [](const std::string& digits) { return ParseNumber<std::int64_t>(digits).value_or(0); };
    // The fraction is padded on the right: "5" becomes 5000000 ticks, half a second, and a missing
    // one becomes 0.
    const TimeSpan span = days(number(parts[kDays])) + hours(number(parts[kHours])) + minutes(number(parts[kMinutes])) +
                          seconds(number(parts[kSeconds])) +
                          TimeSpan(number(fmt::format("{:0<{}}", parts.str(kFraction), kFractionDigits)));
    // The sign covers days and time together: "-1.12:00:00" is minus 36 hours.
    return parts[kSign].matched ? -span : span;
}

}  // namespace vantry::Fluxtide::Converters
