/*
 * Fills a node with icons for the items in a text, taken from a shared pool where the group number
 * tells whose icons to return.
 */
#include "Game/Holiday/ui/HolidayWidgets.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"

void holidayReturnRewards(int group) { UIThingClickTipsPool::getInstance().DespawnToHideLayer(group); }

void holidayShowRewards(engine::Node* parent, const std::string& items, int group) {
    holidayReturnRewards(group);
    holidayAddRewards(parent, items, group);
}

void holidayAddRewards(engine::Node* parent, const std::string& items, int group) {
    // By now holidayShowRewards has already returned the group's old icons, so a null parent just
    // leaves none.
    if (!parent) return;
    for (const ThingPtr& thing : ThingFactory::ReadThings(items, "holiday config reply, rewards")) {
        if (!thing) continue;
        if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(parent, group)) {
            icon->node()->setAsLastSibling();
            icon->showThing(thing, false, false, false, false, true);
        }
    }
}
