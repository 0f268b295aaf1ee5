/*
 * Loads the rows of the notice table and answers two questions about a row: when it next shows,
 * and with which text key. NoticeInfo asks both again after each showing.
 */
#include "Game/Login/NoticeConfig.h"
#include "engine/core/Random.h"

#include <random>

#include "framework/core/TimeUtil.h"

// Fields are filled from column 0 on in the order they are passed, so this order has to follow the
// table's columns.
void NoticeConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, notice_id, notice_type, notify_level, priority, notify_type, loop_type, time_start, loop_count,
             time_interval, content);
}

int NoticeConfig::getStartTimeNext(int now) const {
    using Tavrel::TimeUtil;
    // NoticeInfo reads 0 as "no next showing", so a notice without a cycle is not due from the
    // table.
    if (loop_type != DAILY && loop_type != WEEKLY) return 0;
    int base = loop_type == DAILY ? TimeUtil::getTimeOfToday() : TimeUtil::getTimeOfLastMonday(now);
    // With DAILY, time_start 36000, loop_count 3 and time_interval 600, a call 36700 seconds into
    // the day passes over 36000 and 36600 and returns the slot at 37200.
    for (int k = 0; k < loop_count; ++k) {
        int t = base + time_start + k * time_interval;
        if (t >= now) return t;
    }
    // Reached when this cycle has no slot left, or at once when loop_count is 0; the answer is
    // then the first slot of the next day or week.
    int next = loop_type == DAILY ? TimeUtil::getTimeOfTomorrow() : TimeUtil::getTimeOfNextMonday(now);
    return next + time_start;
}

int NoticeConfig::getStartTimeNext() const { return getStartTimeNext(Tavrel::TimeUtil::now()); }

std::string NoticeConfig::getRandomContent() const {
    // An empty list has no valid index to draw, so it is answered before the random pick.
    if (content.empty()) return {};
    return content[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(content.size())))];
}

engine::Ptr<NoticeConfig> NoticeConfig::Get(int notice_id) {
    return NoticeConfigManager::Manager().GetConfig(notice_id);
}

// The one instantiation that the extern template declaration in the header refers to; without it
// the singleton's members would be unresolved at link time.
template class Tavrel::ConfigSingleton<NoticeConfigManager>;
