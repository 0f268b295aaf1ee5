// What the holidays do when the player summons: their configuration and state are asked for again once the
// summon places are known and after a summon at a high or activity place, and a pull at a holiday's drop-summon
// place counts into its rank score.

#include "Game/Holiday/ActivityHolidayCommand.h"
#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Summon/SummonCommand.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"

namespace {

void refreshHolidays() {
    ActivityHolidayCommand::requestConfig([] {
        if (ActivityHolidayConfigManager::IsDuring()) ActivityHolidayCommand::requestInfo({});
    });
    ActivityHolidayCopyCommand::requestConfig([] {
        if (ActivityHolidayCopyConfigManager::IsDuring()) ActivityHolidayCopyCommand::requestInfo({});
    });
}

// The rank lists of the holidays' drop summons count every pull made at their places.
void countDropSummon(int32_t place_id, int32_t summon_count) {
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    const int64_t score = int64_t{summon_count} * global.ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP;
    RankProxy& ranks = RankProxy::getInstance();
    // Forced: a list capped below the rows the tab shows would otherwise wait out the ranking's 10 seconds.
    auto requestTop = [&](RankType type, int32_t activity_id) {
        if (ranks.GetRankInfoCount(type) < global.ACTIVITY_HOLIDAY_SUMMON_RANK_SHOW_COUNT)
            RankCommand::RequestRankZoneTopInfo(type, global.ACTIVITY_HOLIDAY_SUMMON_RANK_SHOW_COUNT, activity_id,
                                                true);
    };
    if (place_id == global.ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP) {
        ranks.rank_drop_summon_info_self->AddScore(score);
        Observer::getInstance().update(ObserverCode::RANK_ACTIVITY_HOLIDAY_DROP_SUMMON);
        ranks.rank_drop_summon_info_self_copy->AddScore(score);
        Observer::getInstance().update(ObserverCode::RANK_ACTIVITY_HOLIDAY_COPY_DROP_SUMMON);
        requestTop(RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP, ActivityHolidayConfigManager::GetActivityId());
    }
    if (place_id == global.ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP_COPY) {
        ranks.rank_drop_summon_info_self_copy->AddScore(score);
        Observer::getInstance().update(ObserverCode::RANK_ACTIVITY_HOLIDAY_COPY_DROP_SUMMON);
        requestTop(RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP,
                   ActivityHolidayCopyConfigManager::GetActivityId());
    }
}

// Places from 7 up are the high places, the relic place and the activity places.
constexpr int32_t kFirstPlaceWithHolidayRefresh = 7;

const bool kSummons = SummonCommand::AddListener({
    .placesLoaded = refreshHolidays,
    .summoned =
        [](int32_t place_id, int32_t summon_count) {
            if (place_id < kFirstPlaceWithHolidayRefresh) return;
            ActivityHolidayCommand::requestInfo({});
            ActivityHolidayCopyCommand::requestInfo({});
            countDropSummon(place_id, summon_count);
        },
});

}  // namespace
