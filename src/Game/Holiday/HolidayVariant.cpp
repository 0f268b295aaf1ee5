/*
 * Keeps one constant row of settings for each of the two holiday events and hands out references
 * into it. holidayVariant turns an event id straight into an array position, and keysOf then
 * searches the chosen row for a tab's scene keys. The rows are filled by position, so what a value
 * means depends on its place among the struct's members. Static initialisation also registers the
 * callback through which the rank records learn which activity each holiday runs.
 */
#include "Game/Holiday/HolidayVariant.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "Game/Rank/RankInfo.h"

namespace {

using Tab = ActivityHolidayTab;

// The drop-summon rank records test their score against the running activity of their holiday.
const bool kDropScoreActivity = RankInfoHolidayDropSummonScore::SetCurrentActivity([](bool copy) {
    // The stores are read each time this is called, so the answer follows the configuration held
    // at that moment. With true it is the copy's activity id.
    return copy ? ActivityHolidayCopyConfigManager::GetActivityId() : ActivityHolidayConfigManager::GetActivityId();
});

// Row order must match HolidayEventId, HOLIDAY at 0 and COPY at 1. The eleven flags in a row are
// told apart only by position: the ninth, exchange_ok_runs_close, is false in the first row and
// true in the second. Two swapped flags would still compile, so a member added to the struct needs
// its value at the same place in both rows.
const HolidayVariant kVariants[] = {
    {
        HolidayEventId::HOLIDAY,
        "holiday",
        "lobby/out/activity_holiday_",
        "lobby/out/custom_gift_selected",
        "lobby/out/custom_gift_set_selected",
        Tavrel::DynamicConfigType::CustomGift,
        17,
        ObserverCode::ACTIVITY_HOLIDAY_HEIWU_UPDATE,
        ObserverCode::ACTIVITY_HOLIDAY_CELEBRATION_UPDATE,
        ObserverCode::BLACK_FIGHT_REDDOT,
        ObserverCode::RANK_ACTIVITY_HOLIDAY_DROP_SUMMON,
        static_cast<int32_t>(RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP),
        &Tavrel::CommonGlobalConfig::ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP,
        static_cast<int32_t>(LinkType::OPEN_ACTIVITY_HOLIDAY),
        ServerShared::FunctionName::ACTIVITY_HOLIDAY,
        2,
        188726,
        "cfg/activity_holiday/",
        "EventHoliday/",
        true,
        true,
        false,
        false,
        false,
        true,
        true,
        true,
        false,
        true,
        false,
        {{
            {Tab::LOGIN, "ActivityHolidayIconItemUITpl_login", "PanelHolidayLoginUITpl"},
            {Tab::GIFT, "ActivityHolidayIconItemUITpl_gift", "PanelHolidayGiftUITpl"},
            {Tab::GOODS_EXCHANGE, "ActivityHolidayIconItemUITpl_goods_exchange", "PanelHolidayGoodsExchangeUITpl"},
            {Tab::SUMMON_EXCHANGE, "ActivityHolidayIconItemUITpl_summon_exchange", "PanelHolidaySummonExchangeUITpl"},
            {Tab::CELEBRATION, "ActivityHolidayIconItemUITpl_celebration", "PanelHolidayCelebrationUITpl"},
            {Tab::WEEK_GIFT, "ActivityHolidayIconItemUITpl_week", "PanelHolidayWeekUITpl"},
            {Tab::CHALLENGE_BOSS, "ActivityHolidayIconItemUITpl_challenge_boss", "PanelHolidayChallengeBossUITpl"},
            {Tab::DROP_SUMMON, "ActivityHolidayIconItemUITpl_summon_by_drop", "PanelHolidaySummonByDropUITpl"},
            {Tab::BLACK_FIVE_GIFT, "ActivityHolidayIconItemUITpl_heiwu", "PanelHolidayHeiwuUITpl"},
        }},
    },
    {
        HolidayEventId::COPY,
        "holiday copy",
        "lobby/out/activity_holiday_copy_",
        "lobby/out/activity_holiday_copy_custom_gift_selected",
        "lobby/out/activity_holiday_copy_custom_gift_set_selected",
        Tavrel::DynamicConfigType::CustomGiftCopy,
        21,
        ObserverCode::ACTIVITY_HOLIDAY_COPY_HEIWU_UPDATE,
        ObserverCode::ACTIVITY_HOLIDAY_COPY_CELEBRATION_UPDATE,
        ObserverCode::BLACK_FIGHT_REDDOT_COPY,
        ObserverCode::RANK_ACTIVITY_HOLIDAY_COPY_DROP_SUMMON,
        static_cast<int32_t>(RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP),
        &Tavrel::CommonGlobalConfig::ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP_COPY,
        static_cast<int32_t>(LinkType::OPEN_ACTIVITY_HOLIDAY_COPY),
        ServerShared::FunctionName::ACTIVITY_HOLIDAY_COPY,
        13,
        225489,
        "cfg/activity_holiday_copy/",
        "EventHolidayCopy/",
        false,
        false,
        true,
        true,
        true,
        false,
        false,
        false,
        true,
        false,
        true,
        {{
            {Tab::LOGIN, "ActivityHolidayCopyIconItemUITpl_login", "PanelHolidayCopyLoginUITpl"},
            {Tab::GIFT, "ActivityHolidayCopyIconItemUITpl_gift", "PanelHolidayCopyGiftUITpl"},
            {Tab::GOODS_EXCHANGE, "ActivityHolidayCopyIconItemUITpl_goods_exchange",
             "PanelHolidayCopyGoodsExchangeUITpl"},
            {Tab::SUMMON_EXCHANGE, "ActivityHolidayCopyIconItemUITpl_summon_exchange",
             "PanelHolidayCopySummonExchangeUITpl"},
            {Tab::CELEBRATION, "ActivityHolidayCopyIconItemUITpl_celebration", "PanelHolidayCopyCelebrationUITpl"},
            {Tab::WEEK_GIFT, "ActivityHolidayCopyIconItemUITpl_week", "PanelHolidayCopyWeekUITpl"},
            {Tab::CHALLENGE_BOSS, "ActivityHolidayCopyIconItemUITpl_challenge_boss",
             "PanelHolidayCopyChallengeBossUITpl"},
            {Tab::DROP_SUMMON, "ActivityHolidayCopyIconItemUITpl_summon_by_drop", "PanelHolidayCopySummonByDropUITpl"},
            {Tab::BLACK_FIVE_GIFT, "ActivityHolidayCopyIconItemUITpl_heiwu", "PanelHolidayCopyHeiwuUITpl"},
        }},
    },
};

}  // namespace

// Searches by value, because a tab's number is not its index: SUMMON (4) has no entry, so
// CELEBRATION, with value 5, stands at index 4. The pointer leads into this row's own array and
// lives as long as the row.
const HolidayTabKeys* HolidayVariant::keysOf(ActivityHolidayTab tab) const {
    for (const auto& keys : tabs)
        if (keys.tab == tab) return &keys;
    // ActivityHolidayTab::SUMMON ends here, so a caller that may pass it must check for null.
    return nullptr;
}

// The id is used as an index without a range check, so it must be one of the two enumerators. Each
// call for the same id returns the same row.
const HolidayVariant& holidayVariant(HolidayEventId id) { return kVariants[static_cast<int>(id)]; }
