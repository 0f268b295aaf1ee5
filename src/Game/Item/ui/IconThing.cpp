/*
 * Draws one item on two optional images and switches the whole node on or off, so the latest
 * showIcon call decides both picture and visibility.
 */
#include "Game/Item/ui/IconThing.h"

#include "Game/Item/ItemSprites.h"
#include "engine/core/Node.h"
#include "framework/core/ColorUtil.h"

void IconThing::showIcon(const ThingPtr& thing) {
    // Stored before the null test, so shown() is null too once the icon is hidden.
    _thing = thing;
    if (!thing) {
        if (icon) icon->setSprite(nullptr);
        node()->setActive(false);
        return;
    }
    if (icon) icon->setSprite(ItemSprites::loadNow(thing->icon_path(), static_cast<int>(id())));
    if (quality) {
        auto c = Tavrel::ColorUtil::getColor(thing->quality());
        quality->setColor({c.r, c.g, c.b, c.a});
    }
    node()->setActive(true);
}
