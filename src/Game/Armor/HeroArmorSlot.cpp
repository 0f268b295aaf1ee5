/*
 * Shows an armor piece on the widgets of a slot and passes clicks on with the part number. Widget
 * references and the callback may be unset, so they are checked before use.
 */
#include "Game/Armor/HeroArmorSlot.h"

#include "Game/Item/ItemSprites.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"

void HeroArmorSlot::setArmor(const HeroArmorPtr& armor) {
    if (!armor) {
        if (txt_strengthen_level) txt_strengthen_level->setText("");
        return;
    }
    _armor = armor;
    if (txt_strengthen_level)
        txt_strengthen_level->setText(armor->strengthen_level > 0 ? "+" + std::to_string(armor->strengthen_level)
                                                                  : std::string());
    if (!icon) return;
    // The new picture is set before the node turns active again after hideArmorIcon.
    icon->setSprite(ItemSprites::loadNow(kIconFolder + armor->icon, static_cast<int>(id())));
    icon->node()->setActive(true);
}

void HeroArmorSlot::hideArmorIcon() {
    if (icon) icon->node()->setActive(false);
}

void HeroArmorSlot::onClick() {
    if (click_call_back) click_call_back(armor_part_type);
}
