// The read-only armour panel of a hero: another player's, from the server's reply, or the player's own.
#include <vector>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorPanelParts.h"
#include "Game/Armor/ui/ArmorPanels.h"
#include "Game/Armor/ui/ButtonArmorUITpl.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "engine/text/Text.h"
#include "framework/assets/EffectController.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"

using ServerShared::LevelOpenID;
using WidgetRefs::setText;
using WidgetRefs::show;
using namespace ArmorPanelParts;

namespace {
const Tavrel::ScreenClass<PanelArmorViewUITpl> kViewPanel{PanelArmorViewUITpl::OBJECT_TEMPLATE_PATH};
}  // namespace

void PanelArmorViewUITpl::OnAwake() {
    PanelArmorViewUITplGen::OnAwake();
    _slots = buildSlots({c_buttonarmoruitpl1, c_buttonarmoruitpl2, c_buttonarmoruitpl3, c_buttonarmoruitpl4,
                         c_buttonarmoruitpl5, c_buttonarmoruitpl6},
                        false);
    // The slot components are switched off but stay in _slots, so UpdateHeroArmors can still reset
    // and fill them.
    for (const auto& [part, slot] : _slots)
        if (slot) slot->enabled = false;
    if (c_uithinguitpl_relic) _icon_relic = c_uithinguitpl_relic->node()->getOrAddComponent<UIThingRelic>();
}

// Gives the selection effect back to its manager before the base class hides the panel, then drops
// the reference so that a second hide does not despawn it again.
void PanelArmorViewUITpl::OnHide() {
    if (_effect_select_armor)
        if (auto* effects = Tavrel::UIEffectManager::Instance()) effects->Despawn(_effect_select_armor.get());
    _effect_select_armor.reset();
    PanelArmorViewUITplGen::OnHide();
}

// Returns null both for a part without an entry and for an entry whose widget is absent; callers
// must check.
ButtonArmorUITpl* PanelArmorViewUITpl::slot(int armor_part) const {
    const auto* found = _slots.find(armor_part);
    return found ? found->get() : nullptr;
}

void PanelArmorViewUITpl::UpdateHeroArmors(const HeroRef& hero) {
    // Without a hero there is no id to look up, so the other overload gets an empty list, which
    // resets the slots.
    if (!hero) return UpdateHeroArmors({}, hero);
    UpdateHeroArmors(ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid), hero,
                     RelicProxy::getInstance().GetRelicDress(hero->hid));
}

void PanelArmorViewUITpl::UpdateHeroArmors(const std::vector<HeroArmorPtr>& armors, const HeroRef& hero,
                                           const RelicInfoPtr& relic) {
    // Reset first, because the loop below touches just the slots that have a piece; a part the new
    // hero leaves bare would otherwise keep the previous hero's armor.
    for (const auto& [part, slot] : _slots)
        if (slot) slot->reset();
    // Counts the pieces at each illusion level, leaving out level 0: pieces at 3, 3, 1 and 0 give
    // {3: 2, 1: 1}. This needs its own pass, as illusionSetActive must see the full counts before
    // the first slot is drawn.
    engine::OrderedMap<int32_t, int32_t> counts;
    for (const auto& armor : armors)
        if (armor && armor->illusion_level >= 1) ++counts[armor->illusion_level];
    for (const auto& armor : armors) {
        if (!armor) continue;
        ButtonArmorUITpl* button = slot(armor->armor_part);
        if (!button) continue;
        button->setArmor(armor, false, illusionSetActive(*armor, counts));
    }
    if (_icon_relic) _icon_relic->SetRelic(relic, 1);
    show(c_uithinguitpl_relic, relic != nullptr);
    postSound("card_open");
    // The pieces and relic are already drawn by now; without a hero the level, fight value and
    // attribute texts keep what they had.
    if (!hero) return;
    setText(c_text_level, std::to_string(hero->level));
    setText(c_text_fight_value, std::to_string(hero->fight_value));
    setText(c_text_hp, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::MAX_HP)));
    setText(c_text_attack, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::MAX_ATTACK)));
    setText(c_text_defend, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::DEFEND)));
}

// Takes the level as an argument since the hero's owner may be another player, whose level decides
// the lock.
void PanelArmorViewUITpl::UpdateRelicLock(int32_t player_level) {
    show(c_image_relic_lock, !Utils::CheckLevelOpen(static_cast<int32_t>(LevelOpenID::RELIC), player_level));
}

void PanelArmorViewUITpl::_OnClickButton_attribute() {
    postSound("btn_addition");
    HeroPageTabs::showViewAttributes();
}

void PanelArmorViewUITpl::_OnClickButton_relic() {
    PanelArmorViewUITplGen::_OnClickButton_relic();
    // An empty relic slot opens nothing.
    if (_icon_relic && _icon_relic->relic()) Tavrel::openScreen(RelicInfoScreen{_icon_relic->relic()});
}
