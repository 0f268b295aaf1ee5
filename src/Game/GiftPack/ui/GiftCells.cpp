#include "Game/GiftPack/ui/GiftCells.h"

#include <algorithm>

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

namespace giftcells {

namespace {
constexpr int32_t kSecondsPerDay = 86400;
}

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
        const bool shown = i < things.size() && things[i];
        cells[i]->node()->setActive(shown);
        if (shown) cells[i]->showThing(things[i], false, true);
    }
}

std::string leftTimeText(std::int64_t left) {
    const auto s = static_cast<int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
    return Lang::format("FIRST_CHARGE_LIFT_TIME", s / kSecondsPerDay,
                        Tavrel::TimeUtil::GetTimeStrHHMMSS(s % kSecondsPerDay, ":", ":", "", false, false, ""));
}

}  // namespace giftcells
