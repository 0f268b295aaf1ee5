/*
 * Converts between calendar fields, day counts from 1970-01-01 and Unix seconds, and writes the
 * fields out by a pattern. The two day-count functions carry the calendar rules; second-based
 * conversions split off whole days and leave the date to them. Adding time goes to seconds and
 * back, so carries across months and years need no code of their own. Apart from constant name
 * tables there is no shared state.
 */
#include "engine/util/Date.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::string_view kFullPattern = "dddd, d MMMM yyyy HH:mm:ss";

// Plain division rounds toward zero, which would put moments before 1970 on the wrong day. One is
// subtracted when the signs differ and a remainder exists: -1 / 86400 gives 0, floorDiv gives -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The sign does not count toward the width: -5 at width 4 gives "-0005". Longer numbers are never
// cut.
void padded(std::string& out, long long value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

std::size_t runLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
    return end - at;
}

}  // namespace

std::int64_t daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the very end; January and February
    // belong to the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31, May gives 308 / 5 =
    // 61.
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 shifts the origin from 0000-03-01 to 1970-01-01,
    // which gives 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

CivilTime civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    // Leap days are taken out before dividing, or the last day of a leap cycle would spill into
    // the next year: day 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime time;
    time.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    time.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Needs the month set above, since January and February go back to the following civil year.
    time.year = static_cast<int>(yoe + era * 400 + (time.month <= 2));
    return time;
}

CivilTime civilFromUnix(std::int64_t unixSeconds, std::int64_t offsetSeconds) {
    const std::int64_t local = unixSeconds + offsetSeconds;
    const std::int64_t days = floorDiv(local, kSecondsPerDay);
    // Flooring keeps this within 0 to 86399, even before 1970: -1 second is day -1 with rest
    // 86399, so 23:59:59.
    const std::int64_t rest = local - days * kSecondsPerDay;
    CivilTime time = civilFromDays(days);
    time.hour = static_cast<int>(rest / 3600);
    time.minute = static_cast<int>(rest % 3600 / 60);
    time.second = static_cast<int>(rest % 60);
    return time;
}

CivilTime civilFromUnixMillis(std::int64_t unixMillis, std::int64_t offsetSeconds) {
    // Floored so that the milliseconds stay within 0 to 999: -1 ms becomes second -1 and 999 ms.
    const std::int64_t seconds = floorDiv(unixMillis, 1000);
    CivilTime time = civilFromUnix(seconds, offsetSeconds);
    time.millisecond = static_cast<int>(unixMillis - seconds * 1000);
    return time;
}

std::int64_t unixFromCivil(const CivilTime& time, std::int64_t offsetSeconds) {
    return daysFromCivil(time.year, time.month, time.day) * kSecondsPerDay + time.hour * 3600LL + time.minute * 60LL +
           time.second - offsetSeconds;
}

int dayOfWeek(const CivilTime& time) {
    const std::int64_t days = daysFromCivil(time.year, time.month, time.day);
    // The remainder lies in -6 to 6, and 11 is 7 to make it positive plus 4 for Thursday. Day -1
    // gives 10 % 7 = 3, Wednesday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

CivilTime dateOnly(const CivilTime& time) { return CivilTime{time.year, time.month, time.day}; }

CivilTime addSeconds(const CivilTime& time, std::int64_t seconds) {
    // Both conversions use offset zero, so this stays in the caller's wall time. Milliseconds are
    // lost on the way and put back below.
    CivilTime moved = civilFromUnix(unixFromCivil(time) + seconds);
    moved.millisecond = time.millisecond;
    return moved;
}

CivilTime addDays(const CivilTime& time, std::int64_t days) { return addSeconds(time, days * kSecondsPerDay); }

// Numbers outside the range wrap round instead of reading past the table: -1 gives Saturday.
std::string_view weekdayName(int weekday) { return kWeekdays[((weekday % 7) + 7) % 7]; }
std::string_view weekdayShortName(int weekday) { return weekdayName(weekday).substr(0, 3); }
std::string_view monthName(int month) { return kMonths[((month - 1) % 12 + 12) % 12]; }
std::string_view monthShortName(int month) { return monthName(month).substr(0, 3); }

std::string formatCivil(const CivilTime& time, std::string_view pattern) {
    // Applies only when the letter is the whole pattern; inside a longer one, F and U are literal
    // text.
    if (pattern == "F" || pattern == "U") pattern = kFullPattern;
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        // A backslash at the very end has nothing to escape and is written as itself.
        if (c == '\\' && at + 1 < pattern.size()) {
            out += pattern[at + 1];
            at += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, at + 1);
            // An unclosed quote takes the rest of the pattern as literal text; the position then
            // passes the end and the loop stops.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            out += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        const std::size_t run = runLength(pattern, at);
        // Midnight and noon both show as 12, and 15 shows as 3.
        const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
        switch (c) {
            case 'y':
                if (run >= 3)
                    padded(out, time.year, run);
                else if (run == 2)
                    padded(out, ((time.year % 100) + 100) % 100, 2);
                else
                    padded(out, ((time.year % 100) + 100) % 100, 1);
                break;
            case 'M':
                if (run >= 4)
                    out += monthName(time.month);
                else if (run == 3)
                    out += monthShortName(time.month);
                else
                    padded(out, time.month, run);
                break;
            case 'd':
                if (run >= 4)
                    out += weekdayName(dayOfWeek(time));
                else if (run == 3)
                    out += weekdayShortName(dayOfWeek(time));
                else
                    padded(out, time.day, run);
                break;
            case 'H':
                // Longer runs are capped at two digits but still consumed whole, so "HHHH" writes
                // the hour once.
                padded(out, time.hour, std::min<std::size_t>(run, 2));
                break;
            case 'h':
                padded(out, hour12, std::min<std::size_t>(run, 2));
                break;
            case 'm':
                padded(out, time.minute, std::min<std::size_t>(run, 2));
                break;
            case 's':
                padded(out, time.second, std::min<std::size_t>(run, 2));
                break;
            case 'f': {
                // Padded to three digits first, then cut without rounding: 45 ms is "045", so "ff"
                // gives "04".
                std::string ms;
                padded(ms, time.millisecond, 3);
                out += ms.substr(0, std::min<std::size_t>(run, 3));
                break;
            }
            case 't':
                out += (time.hour < 12 ? std::string_view("AM") : std::string_view("PM")).substr(0, run);
                break;
            default:
                out.append(run, c);
                break;
        }
        // A run is at least one character, so the loop always advances.
        at += run;
    }
    return out;
}

}  // namespace engine
