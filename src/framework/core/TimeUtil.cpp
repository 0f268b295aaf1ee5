/*
 * Keeps a clock set by the server and builds calendar arithmetic and time texts on it. A reply
 * stores the server's seconds beside the device's seconds at that moment, and now() adds the
 * device time elapsed since; before a reply it falls back on device time. Calendar functions share
 * one UTC offset, so days and weeks begin at that zone's midnight. initialize() sends a request
 * and registers a per-second watch, which asks again until a reply arrives and from then on
 * announces a change of day. The request function has to be set first, or nothing is sent.
 */
#include "framework/core/TimeUtil.h"

#include <cmath>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/platform/Device.h"
#include "framework/core/Global.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"

namespace Tavrel {
namespace {

constexpr int kDayChangeDelayMin = 5;
constexpr int kDayChangeDelayMaxExclusive = 11;
constexpr std::string_view kGreenOpen = "<color=#00FF00>";
constexpr std::string_view kGreenClose = "</color>";

struct ClockState {
    // These two are read at the same reply and only make sense together: now() measures elapsed
    // time from one and adds it to the other.
    std::int32_t serverTimeWhenInit = 0;
    std::int64_t deviceUtcWhenInit = 0;
    // Holds until the first reply; it selects the fallback in now() and keeps the watch asking.
    bool needGetServerTime = true;
    // Empty until a reply, or a calendar call before it, fills it in; a reply overwrites whatever
    // is there.
    std::optional<std::int64_t> baseUtcOffset;
    // Unix seconds at which the next day starts; 0 means not worked out yet.
    std::int32_t timeTomorrow = 0;
    std::function<void()> send;
};

void startOver();

ClockState& state() {
    static ClockState s;
    // A static, so the reset is registered once, at the first use of the state.
    static const bool named = engine::onStartOver(&startOver);
    (void)named;
    return s;
}

std::int64_t deviceUtcSeconds() {
    return static_cast<std::int64_t>(std::floor(engine::Clock::instance().wallSeconds()));
}

std::int64_t deviceStandardOffset() {
    return engine::Clock::instance().zoneOffset() - engine::device().daylightSavingSeconds;
}

// Device seconds as the clock counted them before synchronisation: local wall time less the standard offset.
std::int64_t legacyDeviceSeconds() {
    // The zone offset cancels out and the daylight saving remains: with 3600 seconds of it, the
    // result is one hour ahead of UTC.
    return deviceUtcSeconds() + engine::Clock::instance().zoneOffset() - deviceStandardOffset();
}

void sendSync() {
    if (state().send) {
        engine::guarded("TimeUtil sync", state().send);
    } else {
        engine::log::warn("[TimeUtil] no sync request is plugged in");
    }
}

// The callbacks of the day watch need an owner that lives for the process.
struct DayWatch : engine::Object {
    // Until the clock is synchronised, each run only sends another request. After that
    // timeTomorrow is the threshold, and reaching it sets the next one at once, so the runs that
    // follow do not announce the same midnight again.
    void onSecond() {
        ClockState& s = state();
        if (s.needGetServerTime) {
            sendSync();
            return;
        }
        // Left until the first synchronised run, because a reply can change both now() and the
        // offset that midnight depends on.
        if (s.timeTomorrow == 0) s.timeTomorrow = TimeUtil::getTimeOfTomorrow();
        if (TimeUtil::now() < s.timeTomorrow) return;
        s.timeTomorrow = TimeUtil::getTimeOfTomorrow();
        const int delay = MathUtil::random(kDayChangeDelayMin, kDayChangeDelayMaxExclusive);
        // Without a pump the event for this day is dropped, since timeTomorrow has already moved
        // on.
        if (Global* pump = Global::Instance())
            pump->registerScheduleOnce(static_cast<float>(delay), {this, &DayWatch::fire});
    }
    void fire() { Observer::getInstance().update(ObserverCode::DAY_CHANGE); }
};

DayWatch& dayWatch() {
    static DayWatch watch;
    return watch;
}

// Starting over forgets the server's time and the request that asks for it, and stops the day watch until the
// next login starts it.
void startOver() {
    // This clears the request function too, so setSyncRequest has to be called again before the
    // next initialize().
    state() = ClockState{};
    Scheduler::getInstance().UnregisterSecond({&dayWatch(), &DayWatch::onSecond});
}

std::string twoDigits(std::int64_t value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

std::string group(std::int64_t value, bool colored) {
    if (!colored) return twoDigits(value);
    return std::string(kGreenOpen) + twoDigits(value) + std::string(kGreenClose);
}

// A cut group is left out and its value is not carried into the next one: 3725 seconds give
// "01:02:05", and "02:05" with cutHH. Hours are not wrapped at a day, so 90000 seconds give
// "25:00:00".
std::string durationText(std::int64_t count, std::string_view hourUnit, std::string_view minUnit,
                         std::string_view secUnit, bool cutHH, bool cutMM, bool colored) {
    const std::int64_t hours = count / TimeUtil::HOUR_SECONDS;
    const std::int64_t minutes = count % TimeUtil::HOUR_SECONDS / TimeUtil::MINUTE_SECONDS;
    const std::int64_t seconds = count % TimeUtil::MINUTE_SECONDS;
    std::string out;
    if (!cutHH) out += group(hours, colored) + std::string(hourUnit);
    if (!cutMM) out += group(minutes, colored) + std::string(minUnit);
    out += group(seconds, colored) + std::string(secUnit);
    return out;
}

}  // namespace

void TimeUtil::setSyncRequest(std::function<void()> send) { state().send = std::move(send); }

void TimeUtil::onServerTime(const ServerTimeReply& reply) {
    ClockState& s = state();
    s.serverTimeWhenInit = reply.ret;
    // The three parts add up to seconds: 5 hours, 30 minutes and 0 seconds give 19800.
    s.baseUtcOffset = std::int64_t(reply.offsetMinute) * MINUTE_SECONDS +
                      std::int64_t(reply.offsetHour) * HOUR_SECONDS + reply.offsetSeconds;
    s.deviceUtcWhenInit = deviceUtcSeconds();
    s.needGetServerTime = false;
    // Sent last, so that an observer calling now() or a calendar function already gets the
    // server's time and offset.
    Observer::getInstance().update(ObserverCode::SERVER_TIME_UPDATE);
}

void TimeUtil::initialize() {
    sendSync();
    Scheduler::getInstance().RegisterSecond({&dayWatch(), &DayWatch::onSecond});
}

bool TimeUtil::synchronised() { return !state().needGetServerTime; }

std::int32_t TimeUtil::now() {
    const ClockState& s = state();
    if (s.needGetServerTime) return static_cast<std::int32_t>(legacyDeviceSeconds());
    // With server time 1000 stored at device time 400, a device time of 460 gives 1060.
    return static_cast<std::int32_t>(s.serverTimeWhenInit + (deviceUtcSeconds() - s.deviceUtcWhenInit));
}

std::int64_t TimeUtil::baseUtcOffset() {
    ClockState& s = state();
    // Before a reply, the first caller fixes the device's standard offset here, and later calls
    // reuse it until a reply replaces it.
    if (!s.baseUtcOffset) s.baseUtcOffset = deviceStandardOffset();
    return *s.baseUtcOffset;
}

DateTime TimeUtil::timestampToDateTime(std::int32_t timestamp) {
    return engine::civilFromUnix(timestamp, baseUtcOffset());
}
DateTime TimeUtil::MillisecondsToDateTime(std::int64_t millis) {
    return engine::civilFromUnixMillis(millis, baseUtcOffset());
}
std::int32_t TimeUtil::dateTimeParseUnixTimestamp(const DateTime& time) {
    return static_cast<std::int32_t>(engine::unixFromCivil(time, baseUtcOffset()));
}
DateTime TimeUtil::nowDateTime() { return timestampToDateTime(now()); }
// Both conversions use the same offset, so the result is the zone's midnight as a Unix time. With
// an offset of 28800, a now() of 60000 is 00:40 on the second day, and the result is 57600.
std::int32_t TimeUtil::today() { return dateTimeParseUnixTimestamp(engine::dateOnly(nowDateTime())); }
std::int32_t TimeUtil::getTimeOfTomorrow() {
    return dateTimeParseUnixTimestamp(engine::addDays(engine::dateOnly(nowDateTime()), 1));
}

bool TimeUtil::isSameDay(std::int32_t a, std::int32_t b) {
    return isSameDay(timestampToDateTime(a), timestampToDateTime(b));
}
bool TimeUtil::isSameDay(const DateTime& a, const DateTime& b) { return engine::dateOnly(a) == engine::dateOnly(b); }
bool TimeUtil::isSameYear(std::int32_t a, std::int32_t b) {
    return timestampToDateTime(a).year == timestampToDateTime(b).year;
}
bool TimeUtil::isSameWeek(std::int32_t a, std::int32_t b) { return getTimeOfLastMonday(a) == getTimeOfLastMonday(b); }

std::int32_t TimeUtil::getTimeOfLastMonday(std::int32_t timestamp) {
    const DateTime time = timestampToDateTime(timestamp);
    // Sunday is day 0, so the shift makes Monday the first day: Monday goes back 0 days, Wednesday
    // 2 and Sunday 6. A time on a Monday therefore gives that same day's midnight.
    const int daysBack = (engine::dayOfWeek(time) + 6) % 7;
    return dateTimeParseUnixTimestamp(engine::addDays(engine::dateOnly(time), -daysBack));
}

std::int32_t TimeUtil::getTimeOfNextMonday(std::int32_t timestamp) {
    // Going a week ahead before stepping back to Monday keeps the result later than the timestamp:
    // a Monday gives the Monday after it, and a Sunday gives the next day.
    const DateTime time = engine::addDays(timestampToDateTime(timestamp), 7);
    const int daysBack = (engine::dayOfWeek(time) + 6) % 7;
    return dateTimeParseUnixTimestamp(engine::addDays(engine::dateOnly(time), -daysBack));
}

// True when the timestamp's date is yesterday; today, later dates and older ones give false.
bool TimeUtil::IsAfterOfToday(std::int32_t timestamp) {
    const DateTime yesterday = engine::dateOnly(engine::addDays(nowDateTime(), -1));
    return engine::dateOnly(timestampToDateTime(timestamp)) == yesterday;
}

// The sum is widened to 64 bits so that a timestamp near the top of the 32-bit range does not
// overflow. Exactly 24 hours ago is still false.
bool TimeUtil::CheckTimeBefore24Hour(std::int32_t timestamp) { return std::int64_t(timestamp) + DAY_SECONDS < now(); }

int TimeUtil::getDayOfWeek() { return engine::dayOfWeek(nowDateTime()); }
int TimeUtil::getDay() {
    const int weekday = getDayOfWeek();
    // Sunday becomes 7, so the week runs from Monday as 1.
    return weekday == 0 ? 7 : weekday;
}
void TimeUtil::getYearMonthDay(int& year, int& month, int& day) {
    const DateTime time = nowDateTime();
    year = time.year, month = time.month, day = time.day;
}

std::string TimeUtil::GetStrYMMDDHHMMSS(std::int32_t t) { return formatTime(t, "yyyy-MM-dd HH:mm:ss"); }
std::string TimeUtil::GetStrYMMDD(std::int32_t t) { return formatTime(t, "yyyy-MM-dd"); }
std::string TimeUtil::GetStrMMDD(std::int32_t t) { return formatTime(t, "MM.dd"); }
std::string TimeUtil::GetStrHHmm(std::int32_t t) { return formatTime(t, "HH:mm"); }
std::string TimeUtil::GetStrHHmm(std::int32_t t, std::string_view hour, std::string_view min) {
    const DateTime time = timestampToDateTime(t);
    return twoDigits(time.hour) + std::string(hour) + twoDigits(time.minute) + std::string(min);
}
std::string TimeUtil::GetStrMMDDHHMM(std::int32_t t) { return formatTime(t, "M-d HH:mm"); }

std::string TimeUtil::formatTime(std::int32_t timestamp, std::string_view format) {
    // This one format leaves out the base offset; the others show the time in the base zone.
    if (format == "U") return engine::formatCivil(engine::civilFromUnix(timestamp), format);
    return engine::formatCivil(timestampToDateTime(timestamp), format);
}

std::string TimeUtil::GetTimeText(std::int32_t timestamp) {
    if (isSameDay(timestamp, now())) return GetStrHHmm(timestamp);
    return formatTime(timestamp, "ddd HH:mm");
}

std::string TimeUtil::GetTimeStrHHMMSS(std::int32_t seconds, bool cutHH, bool cutMM) {
    // Zero and negative counts show all three groups, even when cutHH or cutMM is set.
    if (seconds < 1) return "00:00:00";
    return durationText(seconds, ":", ":", "", cutHH, cutMM, false);
}

std::string TimeUtil::GetTimeStrHHMMSS(std::int32_t seconds, std::string_view strHourUnit, std::string_view strMinUnit,
                                       std::string_view strSecUnit, bool cutHH, bool cutMM, std::string_view color) {
    if (seconds < 1)
        return "00" + std::string(strHourUnit) + "00" + std::string(strMinUnit) + "00" + std::string(strSecUnit);
    // The colour works as a switch: when it is not empty, each number, but not its unit, is
    // wrapped in the fixed green tag.
    return durationText(seconds, strHourUnit, strMinUnit, strSecUnit, cutHH, cutMM, !color.empty());
}

std::string TimeUtil::GetTimeStrHMSOfDay(std::int32_t seconds) {
    // Whole days are dropped and nothing is padded: 90061 seconds give "1:1:1".
    const std::int32_t inDay = seconds % DAY_SECONDS;
    return std::to_string(inDay / HOUR_SECONDS) + ":" + std::to_string(inDay % HOUR_SECONDS / MINUTE_SECONDS) + ":" +
           std::to_string(inDay % MINUTE_SECONDS);
}

std::string TimeUtil::GetTimeStrDDHHMMSS(std::int32_t seconds, std::string_view strDayUnit,
                                         std::string_view strHourUnit, std::string_view strMinUnit,
                                         std::string_view strSecUnit) {
    if (seconds < 1)
        return "0" + std::string(strDayUnit) + "00" + std::string(strHourUnit) + "00" + std::string(strMinUnit) + "00" +
               std::string(strSecUnit);
    const std::int64_t days = seconds / DAY_SECONDS;
    // The remainder is less than a day, so hours stay within 00 to 23. With units "d", ":", ":"
    // and "", 90061 seconds give "1d 01:01:01"; the text for counts below 1 has no space after the
    // day unit.
    return std::to_string(days) + std::string(strDayUnit) + " " +
           durationText(seconds % DAY_SECONDS, strHourUnit, strMinUnit, strSecUnit, false, false, false);
}

}  // namespace Tavrel
