/*
 * Fills one box with reward icons and sums their weights along the way, so each icon's chance and
 * the total for the type are measured against the same weight_sum.
 */
#include "Game/Summon/ui/ItemPlaceRewardBoxUITpl.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"
#include "framework/ui/text/Lang.h"

void ItemPlaceRewardBoxUITpl::OnHide() {
    _ReturnIcons();
    ItemPlaceRewardBoxUITplGen::OnHide();
}

// Icons are spawned under this box's id, and returning them by that id leaves other boxes' icons
// alone.
void ItemPlaceRewardBoxUITpl::_ReturnIcons() { UIThingPool::getInstance().DespawnToHideLayer(static_cast<int>(id())); }

void ItemPlaceRewardBoxUITpl::UpdateInfo(int32_t reward_type, const SummonConfigManager::WeightList& list,
                                         int64_t weight_sum) {
    // A repeated update replaces the old icons instead of adding to them.
    _ReturnIcons();
    int64_t class_sum = 0;
    for (const auto& row : list) {
        // Added before the spawn, so a missing icon still counts: weights 10 and 30 give a total
        // of 40.
        class_sum += row->weight();
        UIThing* icon = UIThingPool::getInstance().Spawn(c_context_box->node(), static_cast<int>(id()));
        if (!icon) continue;
        icon->node()->setAsLastSibling();
        icon->showThing(ThingFactory::ReadThing(row->thing(), "summon config reply, weight thing"), false, true, false,
                        false, true);
        icon->resetName(SummonPlaceRewardUIDialog::ChanceText(row->weight(), weight_sum));
    }
    std::string desc = Lang::format("SUMMON_TYPE_DESC_" + std::to_string(reward_type),
                                    SummonPlaceRewardUIDialog::ChanceText(class_sum, weight_sum));
    const int32_t floor = SummonConfigManager::GetCountFloors(reward_type);
    if (floor > 0) desc += Lang::format("SUMMON_FLOORS_DESC", floor);
    c_text_desc->setText(desc);
}
