#pragma once
// The game's clock: server Unix seconds, calendar questions in the server's time zone, and the texts of dates
// and durations. Every feature asks `TimeUtil::now()` instead of the device clock.
//
// After login `initialize()` asks the game server for its time ("lobby/out/get_server_time") and asks again
// each scheduler second until a reply arrives. From a reply on, `now()` is the server's seconds plus the seconds
// of device UTC time since that reply, so a daylight-saving switch or a zone change on the device moves nothing.
// Before the first reply `now()` is the device's local wall time less the zone's standard offset, and dates use
// that standard offset. Each reply fires SERVER_TIME_UPDATE; 5 to 10 seconds after each server midnight
// DAY_CHANGE fires once (once only, however many midnights a sleeping device missed). Timestamps are Unix
// seconds in 32 bits. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/util/Date.h"

namespace Tavrel {

using DateTime = engine::CivilTime;

// The fields of the server's time reply that the clock reads.
struct ServerTimeReply {
    std::int32_t ret = 0;  // server Unix seconds
    std::int32_t offsetHour = 0;
    std::int32_t offsetMinute = 0;
    std::int32_t offsetSeconds = 0;
};

class TimeUtil {
  public:
    static constexpr std::int32_t MINUTE_SECONDS = 60;
    static constexpr std::int32_t HOUR_SECONDS = 3600;
    static constexpr std::int32_t DAY_SECONDS = 86400;
    static constexpr std::string_view kSyncPath = "lobby/out/get_server_time";

    // The request layer plugs in how the sync request goes out: post kSyncPath with no form fields and no
    // waiting indicator, and hand a non-empty reply to `onServerTime`.
    static void setSyncRequest(std::function<void()> send);
    static void onServerTime(const ServerTimeReply& reply);

    // Sends the first sync request and starts the day watch. Called once by the login flow.
    static void initialize();
    static bool synchronised();

    static std::int32_t now();
    static DateTime nowDateTime();
    static std::int32_t today();
    static std::int32_t getTimeOfToday() { return today(); }
    static std::int32_t getTimeOfTomorrow();
    static DateTime timestampToDateTime(std::int32_t timestamp);
    static DateTime getDateTime(std::int32_t timestamp) { return timestampToDateTime(timestamp); }
    static DateTime MillisecondsToDateTime(std::int64_t millis);
    static std::int32_t dateTimeParseUnixTimestamp(const DateTime& time);
    // The server zone's offset from UTC in seconds (the device's standard offset before the first reply).
    static std::int64_t baseUtcOffset();

    static bool isSameDay(std::int32_t a, std::int32_t b);
    static bool isSameDay(const DateTime& a, const DateTime& b);
    static bool isSameYear(std::int32_t a, std::int32_t b);
    static bool isSameWeek(std::int32_t a, std::int32_t b);
    static std::int32_t getTimeOfLastMonday(std::int32_t timestamp);
    static std::int32_t getTimeOfLastMonday() { return getTimeOfLastMonday(now()); }
    static std::int32_t getTimeOfNextMonday(std::int32_t timestamp);
    static std::int32_t getTimeOfNextMonday() { return getTimeOfNextMonday(now()); }
    // True when the timestamp falls on yesterday's server date.
    static bool IsAfterOfToday(std::int32_t timestamp);
    static bool CheckTimeBefore24Hour(std::int32_t timestamp);
    static int getDayOfWeek();  // Sunday 0 .. Saturday 6
    static int getDay();        // Monday 1 .. Sunday 7
    static void getYearMonthDay(int& year, int& month, int& day);

    static std::string GetStrYMMDDHHMMSS(std::int32_t timestamp);
    static std::string GetStrYMMDD(std::int32_t timestamp);
    static std::string GetStrMMDD(std::int32_t timestamp);
    static std::string GetStrHHmm(std::int32_t timestamp);
    static std::string GetStrHHmm(std::int32_t timestamp, std::string_view hour, std::string_view min);
    static std::string GetStrMMDDHHMM(std::int32_t timestamp);
    // The server-zone date-time in a pattern (see engine/util/Date.h); "U" shows UTC.
    static std::string formatTime(std::int32_t timestamp, std::string_view format);
    static std::string GetTimeText(std::int32_t timestamp);

    static std::string GetTimeStrHHMMSS(std::int32_t seconds, bool cutHH = false, bool cutMM = false);
    static std::string GetTimeStrHHMMSS(std::int32_t seconds, std::string_view strHourUnit, std::string_view strMinUnit,
                                        std::string_view strSecUnit, bool cutHH, bool cutMM, std::string_view color);
    // The hours, minutes and seconds of the day as plain numbers joined by ":", without leading zeros (3785: "1:3:5").
    static std::string GetTimeStrHMSOfDay(std::int32_t seconds);
    static std::string GetTimeStrDDHHMMSS(std::int32_t seconds, std::string_view strDayUnit,
                                          std::string_view strHourUnit, std::string_view strMinUnit,
                                          std::string_view strSecUnit);
};

}  // namespace Tavrel
