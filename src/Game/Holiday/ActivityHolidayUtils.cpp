/*
 * Answers questions about a holiday event's celebration board, its red dots and its tab countdown
 * by joining two sources: the configuration in the event's store and the player's state in its
 * proxy. The board helpers build on each other, from row to cell to lock to red dot, and a missing
 * entry gives null, a locked row or no dot. Apart from the countdown, which can close the scene,
 * these functions only read. The event is looked up by id on each call because the pair of events
 * is replaced after starting over.
 */
#include "Game/Holiday/ActivityHolidayUtils.h"

#include <algorithm>

#include "Game/Common/TextUtils.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

const engine::OrderedMap<int32_t, HolidayCelebrationCell>* HolidayUtils::GetCelebrationRowInfos(int32_t row) const {
    return HolidayEvent::get(_event).proxy.dic_celebration.find(row);
}

// The result points into the event's configuration store, so use it at once rather than keep it.
const ProtoMessage::MsgCfgActivityHolidayCelebration* HolidayUtils::GetCelebrationConfig(int32_t row,
                                                                                         int32_t col) const {
    const HolidayCelebrationRow* cell = HolidayEvent::get(_event).config.celebrationConfig(row, col);
    return cell ? cell->get() : nullptr;
}

const ProtoMessage::MsgActivityHolidayCelebrationIndex* HolidayUtils::GetCelebrationInfo(int32_t row,
                                                                                         int32_t col) const {
    const auto* cells = GetCelebrationRowInfos(row);
    const HolidayCelebrationCell* cell = cells ? cells->find(col) : nullptr;
    return cell ? cell->get() : nullptr;
}

bool HolidayUtils::IsCelebrationBuyLimit(int32_t row, int32_t col) const {
    const auto* cell = GetCelebrationInfo(row, col);
    return cell && cell->limit_num() > 0;
}

// Missing state or configuration counts as locked. The first cell's configuration decides for the
// whole row which earlier row must be started.
bool HolidayUtils::IsCelebrationRowLock(int32_t row) const {
    const auto* cells = GetCelebrationRowInfos(row);
    if (!cells || cells->empty()) return true;
    const auto& first = *cells->begin()->second;
    const auto* config = GetCelebrationConfig(first.row_index(), first.col_index());
    if (!config) return true;
    // -1 means that the row has no prerequisite.
    if (config->unlock_pre_row_index() == -1) return false;
    const auto* before = GetCelebrationRowInfos(config->unlock_pre_row_index());
    if (!before || before->empty()) return true;
    for (const auto& [col, cell] : *before) {
        const auto* cell_config = GetCelebrationConfig(cell->row_index(), col);
        // The state holds the purchases left and the configuration the full allowance, so a
        // smaller state means something was bought. With an allowance of 3, a cell at 3 keeps the
        // row locked and a cell at 2 opens it; one such cell is enough.
        if (cell_config && cell->limit_num() < cell_config->limit_num()) return false;
    }
    return true;
}

bool HolidayUtils::CelebrationRedDot(int32_t row, bool check_open) const {
    const HolidayEvent& event = HolidayEvent::get(_event);
    if (check_open && !event.config.CheckOpen(ActivityHolidayTab::CELEBRATION)) return false;
    const auto* cells = GetCelebrationRowInfos(row);
    if (!cells || cells->empty() || IsCelebrationRowLock(row)) return false;
    for (const auto& [col, cell] : *cells) {
        const auto* config = GetCelebrationConfig(row, col);
        // A sold-out cell gives no dot, however much event money the player has.
        if (config && cell->limit_num() >= 1 && User::CheckMoneyEnough(event.variant.coin_money, config->money_count()))
            return true;
    }
    return false;
}

bool HolidayUtils::CelebrationRedDot() const {
    const HolidayEvent& event = HolidayEvent::get(_event);
    if (!event.config.CheckOpen(ActivityHolidayTab::CELEBRATION)) return false;
    for (const auto& [row, cells] : event.proxy.dic_celebration)
        if (CelebrationRedDot(row, false)) return true;
    // The tab was tested once above, so the rows are asked without repeating that test.
    return false;
}

bool HolidayUtils::DropSummonRedDot() const {
    const HolidayEvent& event = HolidayEvent::get(_event);
    return event.config.CheckOpen(ActivityHolidayTab::DROP_SUMMON) &&
           GoodsManager::getInstance().getGoodsCount(event.config.goods_candy_id) > 0;
}

int32_t HolidayUtils::SecondsLeft(ActivityHolidayTab tab) const {
    const HolidayTabConfig* row = HolidayEvent::get(_event).config.tabConfig(tab);
    if (!row) return 0;
    // Clamped so a passed end reads as 0: an end of 1000 at time 1010 gives 0, not -10.
    return std::max(0, row->end_time - Tavrel::TimeUtil::now());
}

std::string HolidayUtils::TimeText(int32_t seconds) {
    return Utils::GetDayCountDownText("ACTIVITY_HOLIDAY_TIME", seconds, Utils::DayRest::Clock, "#00FF00");
}

bool holidaySceneOnTop(HolidayEventId event) {
    const std::string top = Tavrel::SceneManager::instance().PeekSceneName();
    return top == (event == HolidayEventId::HOLIDAY ? "ActivityHolidayUIScene" : "ActivityHolidayCopyUIScene");
}

std::string HolidayUtils::CountDownText(ActivityHolidayTab tab) const {
    const int32_t seconds = SecondsLeft(tab);
    // At the end the event's scene closes, once: only while it is the top scene, so a panel still ticking under
    // another scene, or a second panel in the same second, neither toasts again nor pops a scene that is not its.
    const HolidayTabConfig* row = HolidayEvent::get(_event).config.tabConfig(tab);
    // The end time is part of the key, so a tab given a new end time can close the scene again.
    const std::pair<ActivityHolidayTab, int32_t> end{tab, row ? row->end_time : 0};
    // The insert must stay last: were it tried while another scene is on top, the end would be
    // used up without closing anything.
    if (seconds == 0 && holidaySceneOnTop(_event) && _ended.insert(end).second) {
        Prompt::autoAlert(Lang::get("ACTIVITY_TIME_END"));
        Tavrel::SceneManager::instance().popScene();
    }
    return TimeText(seconds);
}
