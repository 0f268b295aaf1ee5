/*
 * Turns reward texts into rows of item cells, and a number of seconds into countdown text. The
 * pieces chain: thingsOf reads the items, make puts a cell component on each slot, and fill draws
 * the items into those cells. Nothing is kept between calls, so the caller holds the cells.
 */
#include "Game/GiftPack/ui/GiftCells.h"

#include <algorithm>

#include "Game/Common/TextUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

namespace giftcells {

std::vector<ThingPtr> thingsOf(const std::string& text) {
    return ThingFactory::CreateThings(text, false).value_or(std::vector<ThingPtr>{});
}

std::vector<engine::Ref<UIThingClickTips>> make(std::initializer_list<engine::Ref<Tavrel::UIBinder>> slots) {
    std::vector<engine::Ref<UIThingClickTips>> cells;
    for (const auto& slot : slots)
        cells.push_back(slot ? engine::Ref<UIThingClickTips>(
                                   Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(slot->node()))
                             : engine::Ref<UIThingClickTips>());
    return cells;
}

void fill(const std::vector<engine::Ref<UIThingClickTips>>& cells, const std::vector<ThingPtr>& things) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // A null item hides its cell too, so item and cell positions stay matched.
        const bool shown = i < things.size() && things[i];
        cells[i]->node()->setActive(shown);
        if (shown) cells[i]->showThing(things[i], false, true);
    }
}

std::string leftTimeText(std::int64_t left) {
    // Clamped before the cast, since a value above INT32_MAX would not survive the narrowing.
    const auto s = static_cast<int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
    return Utils::GetDayCountDownText("FIRST_CHARGE_LIFT_TIME", s, Utils::DayRest::Clock);
}

}  // namespace giftcells
