/*
 * Holds the two fixed sets of nested template keys, one per holiday event, and hands out the right
 * one by event id.
 */
#include "Game/Holiday/ui/HolidayNestedKeys.h"

namespace {

const HolidayNestedKeys kHoliday{
    {"ItemSummonByDropRankShowUITpl1", "ItemSummonByDropRankShowUITpl2", "ItemSummonByDropRankShowUITpl3"},
    "ItemDropSummonShopUITpl",
    {"ItemDropSummonShopGoodsUITpl1", "ItemDropSummonShopGoodsUITpl2"},
    "SummonExchangeItemUITpl",
    {"ItemBossEntranceUITpl_1", "ItemBossEntranceUITpl_2", "ItemBossEntranceUITpl_3", "ItemBossEntranceUITpl_4",
     "ItemBossEntranceUITpl_5"},
    "HolidayCelebrationRowUITpl",
    {"HolidayCelebrationItemUITpl_1", "HolidayCelebrationItemUITpl_2", "HolidayCelebrationItemUITpl_3"},
};

// The place of "Copy" differs from key to key, and the celebration cells have the same keys as in
// the first event, so no suffix rule would produce this table.
const HolidayNestedKeys kCopy{
    {"ItemSummonByDropRankShowCopyUITpl1", "ItemSummonByDropRankShowCopyUITpl2", "ItemSummonByDropRankShowCopyUITpl3"},
    "ItemDropSummonShopCopyUITpl",
    {"ItemDropSummonShopGoodsCopyUITpl1", "ItemDropSummonShopGoodsCopyUITpl2"},
    "SummonExchangeItemCopyUITpl",
    {"ItemBossEntranceCopyUITpl_1", "ItemBossEntranceCopyUITpl_2", "ItemBossEntranceCopyUITpl_3",
     "ItemBossEntranceCopyUITpl_4", "ItemBossEntranceCopyUITpl_5"},
    "HolidayCopyCelebrationRowUITpl",
    {"HolidayCelebrationItemUITpl_1", "HolidayCelebrationItemUITpl_2", "HolidayCelebrationItemUITpl_3"},
};

}  // namespace

const HolidayNestedKeys& holidayNestedKeys(HolidayEventId event) {
    // Any id other than COPY gets the first event's set. The reference stays valid for the whole
    // run.
    return event == HolidayEventId::COPY ? kCopy : kHoliday;
}
