#pragma once
// Calendar date-times without a zone, and the display patterns the client's texts use.
//
// A `CivilTime` is wall time in whatever zone the caller chose: the conversions take the zone's offset from UTC in
// seconds. Weekdays are numbered Sunday 0 to Saturday 6. The proleptic Gregorian calendar is used throughout, so
// any 64-bit second count converts.
//
// Pattern letters: yyyy (four-digit year), yy, MMMM (January), MMM (Jan), MM, M, dddd (Sunday), ddd (Sun), dd, d,
// HH, H, hh, h (12-hour), mm, m, ss, s, fff (milliseconds), tt (AM/PM). Text in single or double quotes and a
// character after a backslash are literal, as is every other character. The one-letter patterns "F" (full date
// and time, "Sunday, 28 December 2026 15:04:05") and "U" (the same form) are accepted too; the caller chooses
// the zone for "U" by passing UTC wall time.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a calendar date, and back.
std::int64_t daysFromCivil(int year, int month, int day);
CivilTime civilFromDays(std::int64_t days);

// Wall time at `offsetSeconds` east of UTC for Unix seconds, and back (fractions dropped).
CivilTime civilFromUnix(std::int64_t unixSeconds, std::int64_t offsetSeconds = 0);
CivilTime civilFromUnixMillis(std::int64_t unixMillis, std::int64_t offsetSeconds = 0);
std::int64_t unixFromCivil(const CivilTime& time, std::int64_t offsetSeconds = 0);

// 0 Sunday .. 6 Saturday.
int dayOfWeek(const CivilTime& time);
CivilTime dateOnly(const CivilTime& time);
CivilTime addSeconds(const CivilTime& time, std::int64_t seconds);
CivilTime addDays(const CivilTime& time, std::int64_t days);

std::string_view weekdayName(int weekday);
std::string_view weekdayShortName(int weekday);
std::string_view monthName(int month);
std::string_view monthShortName(int month);

std::string formatCivil(const CivilTime& time, std::string_view pattern);

}  // namespace engine
