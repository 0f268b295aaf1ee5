#pragma once
// The celebration board's helpers, two red dots and the tab countdown of a holiday event; one set per event.

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "Game/Holiday/ActivityHolidayProxy.h"

class HolidayUtils {
  public:
    explicit HolidayUtils(HolidayEventId event) : _event(event) {}

    // The row's cell states, or null.
    const engine::OrderedMap<int32_t, HolidayCelebrationCell>* GetCelebrationRowInfos(int32_t row_index) const;
    const ProtoMessage::MsgCfgActivityHolidayCelebration* GetCelebrationConfig(int32_t row_index,
                                                                               int32_t col_index) const;
    const ProtoMessage::MsgActivityHolidayCelebrationIndex* GetCelebrationInfo(int32_t row_index,
                                                                               int32_t col_index) const;
    // The cell can still be bought; false when the cell has no state.
    bool IsCelebrationBuyLimit(int32_t row_index, int32_t col_index) const;
    bool IsCelebrationRowLock(int32_t row_index) const;
    bool CelebrationRedDot(int32_t row_index, bool check_open) const;
    bool CelebrationRedDot() const;
    bool DropSummonRedDot() const;

    // "ACTIVITY_HOLIDAY_TIME" with the whole days and a green clock of the rest. At zero it toasts
    // "ACTIVITY_TIME_END" and pops the holiday scene, once, and only while that scene is the top scene; a tab
    // without settings reads as ended.
    std::string CountDownText(ActivityHolidayTab tab) const;
    // The seconds left in the tab's window, 0 when ended or unknown.
    int32_t SecondsLeft(ActivityHolidayTab tab) const;
    // The clock text of seconds, "ACTIVITY_HOLIDAY_TIME" with days and the green clock, without any effect.
    static std::string TimeText(int32_t seconds);

  private:
    HolidayEventId _event;
    // The tab ends (tab, end time) that have closed the scene already.
    mutable std::set<std::pair<ActivityHolidayTab, int32_t>> _ended;
};

// Whether the event's scene is the top scene.
bool holidaySceneOnTop(HolidayEventId event);
