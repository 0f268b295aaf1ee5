/*
 * Draws a hero's worn armors into six slots and, on the tab, turns taps into dialogs and dress
 * commands. Both panels build a map from part number to slot in OnAwake; a redraw empties every
 * slot and then fills those that have an armor. The tab pulls its armors from SpecialArmorProxy
 * whenever an observer event arrives, while the view panel is handed a list. A tap on a filled tab
 * slot goes from the icon to the slot, which reports its part to the panel for the selection
 * effect and opens the info dialog.
 */
#include "Game/SpecialArmor/ui/SpecialArmorPanels.h"

#include <array>

#include "Game/Common/GuideSignals.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Item/ThingUtils.h"
#include "Game/SpecialArmor/SpecialArmorCommand.h"
#include "Game/SpecialArmor/ui/SpecialArmorInfoUIDialog.h"
#include "Game/SpecialArmor/ui/SpecialArmorSelectUIDialog.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<PanelSpecialArmorUITpl> kPanel{"Hero/Tpl/PanelSpecialArmorUITpl"};
const Tavrel::ScreenClass<PanelSpecialArmorViewUITpl> kViewPanel{"Hero/Tpl/PanelSpecialArmorViewUITpl"};
const HeroPageTab kSpecialArmorTab{HeroConst::TAB_SPECIAL_ARMOR, &HeroPageTabs::bindOn<PanelSpecialArmorUITpl>};

constexpr const char* kSelectEffect = "xuanzhong_Effect";
constexpr float kSelectEffectLife = 10;

// The reference is reset even when there is no effect manager, so hasSelectEffect reports no
// effect afterwards.
void despawnEffect(engine::Ref<Tavrel::EffectController>& effect) {
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && effect) effects->Despawn(effect.get());
    effect.reset();
}

}  // namespace

// Reached both from the engine and from ensureBound; the flag lets whichever comes second return
// without binding again.
void SpecialArmorSlot::OnAwake() {
    if (_bound) return;
    _bound = true;
    ItemSpecialArmorUITplGen::OnAwake();
    _icon = attach<IconArmorSpecialUITpl>(c_iconarmorspecialuitpl);
}

// OnAwake is virtual, so this runs the derived slot's binding. A slot without a node stays unbound
// and is tried again on the next call.
void SpecialArmorSlot::ensureBound() {
    if (!_bound && node()) OnAwake();
}

void SpecialArmorSlot::setArmor(const SpecialArmorPtr& shown) {
    if (!shown) return;
    ensureBound();
    _armor = shown;
    if (_icon) _icon->SetInfo(shown, true);
    if (c_text_level) c_text_level->setText("+" + std::to_string(shown->star));
}

// Clearing the icon leaves its click callback in place, so an emptied tab slot can still be tapped
// to open the select dialog.
void SpecialArmorSlot::reset() {
    ensureBound();
    _armor = nullptr;
    if (_icon) _icon->clear();
    if (c_text_level) c_text_level->setText("");
}

void ItemSpecialArmorUITpl::OnAwake() {
    // Must be tested here as well as in the base, because the base call sets the flag and the
    // icon's callback is to be wired only once.
    if (_bound) return;
    SpecialArmorSlot::OnAwake();
    if (_icon) _icon->armor_id_select_call_back = {this, &ItemSpecialArmorUITpl::_SelectArmor};
}

void ItemSpecialArmorUITpl::Initialize(int part) {
    ensureBound();
    _armor_type = part;
    // The red dot is registered under the part number as text, so part 2 uses the key "2".
    if (c_image_red_point)
        Tavrel::RedDotManager::getInstance().RegistRedDotSceneObject(SpecialArmorProxy::kSlotRedDot,
                                                                     std::to_string(part), c_image_red_point->node());
}

engine::Node* ItemSpecialArmorUITpl::icon_slot_tans() const {
    return c_iconarmorspecialuitpl ? c_iconarmorspecialuitpl->node() : nullptr;
}

// The id passed by the icon is ignored: the slot's own armor decides, since a cleared icon may
// still hold an earlier one.
void ItemSpecialArmorUITpl::_SelectArmor(const std::string&) {
    if (_armor) {
        func_click(_armor_type);
        auto* info = Tavrel::UIManager::instance().LoadUI<SpecialArmorInfoUIDialog>();
        if (!info) return;
        Tavrel::PopUpManager::instance().AddPopUp(info, {.param = _armor});
        // SetResert forces the normal mode, because the same dialog class is also used in view
        // mode without these buttons.
        info->SetResert();
        return;
    }
    // The select dialog reads its parameter as int32_t, and an Any holding another type would be
    // taken as part 0 and close it.
    Tavrel::PopUpManager::instance().AddPopUp<SpecialArmorSelectUIDialog>({.param = static_cast<int32_t>(_armor_type)});
}

void ItemSpecialArmorUITpl::_OnClickToggle_armor(bool on) {
    SpecialArmorSlot::_OnClickToggle_armor(on);
    func_click(_armor_type);
}

// The icon's callback is left unset here, so the icon declines clicks and no dialog opens.
void ItemSpecialArmorViewUITpl::OnAwake() {
    if (_bound) return;
    SpecialArmorSlot::OnAwake();
    if (c_image_red_point) c_image_red_point->node()->setActive(false);
}

void PanelSpecialArmorUITpl::OnAwake() {
    PanelSpecialArmorUITplGen::OnAwake();
    const std::array binders = {c_itemspecialarmoruitpl1, c_itemspecialarmoruitpl2, c_itemspecialarmoruitpl3,
                                c_itemspecialarmoruitpl4, c_itemspecialarmoruitpl5, c_itemspecialarmoruitpl6};
    // Parts count from 1 and the array from 0: part 1 takes binders[0], part 6 takes binders[5]. A
    // widget that can't be attached gets no map entry, and slot() then returns null for its part.
    for (int part = 1; part <= kSlotCount; ++part) {
        auto* slot = attach<ItemSpecialArmorUITpl>(binders[part - 1]);
        if (!slot) continue;
        slot->Initialize(part);
        _dic__type__armor_slot[part] = slot;
    }
}

void PanelSpecialArmorUITpl::OnShow() {
    PanelSpecialArmorUITplGen::OnShow();
    // Draws once at the start, because the observers report only later changes. Each attach here
    // needs the matching detach in OnHide.
    _RefreshUI();
    Observer::getInstance().attach(ObserverCode::UPDATE_SPECIAL_ARMOR, {this, &PanelSpecialArmorUITpl::_RefreshUI},
                                   false);
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelSpecialArmorUITpl::_RefreshUI}, false);
}

void PanelSpecialArmorUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::UPDATE_SPECIAL_ARMOR, {this, &PanelSpecialArmorUITpl::_RefreshUI});
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelSpecialArmorUITpl::_RefreshUI});
    destroySelectEffect();
    PanelSpecialArmorUITplGen::OnHide();
}

ItemSpecialArmorUITpl* PanelSpecialArmorUITpl::slot(int part) const {
    auto found = _dic__type__armor_slot.find(part);
    return found == _dic__type__armor_slot.end() ? nullptr : found->second.get();
}

void PanelSpecialArmorUITpl::_RefreshUI(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    // Every slot is emptied first, since the loop below visits only worn armors and would leave a
    // removed one on show.
    for (auto& [part, slot] : _dic__type__armor_slot)
        if (slot) slot->reset();
    for (const SpecialArmorPtr& armor : SpecialArmorProxy::getInstance().GetDressedArmorByHeroId(hero->hid)) {
        // With dressMax() at 4, an armor of part 5 is skipped although the panel has a slot for
        // it.
        if (armor->type > SpecialArmorProxy::dressMax()) continue;
        // Parts beyond the six slots have nowhere to show.
        ItemSpecialArmorUITpl* shown = slot(armor->type);
        if (!shown) continue;
        shown->setArmor(armor);
        shown->func_click = {this, &PanelSpecialArmorUITpl::OnSelectArmor};
    }
    // The selection marks a worn armor: it goes with the armor taken off, rather than linger on an empty slot.
    const ItemSpecialArmorUITpl* selected = slot(_selected_part);
    // With nothing selected the part is 0, which has no slot, so this ends in a harmless reset.
    // After a change of hero the mark stays if the new hero wears an armor of the same part.
    if (!selected || !selected->armor()) destroySelectEffect();
    postSound("card_open");
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ARMOR_UPDATE);
}

void PanelSpecialArmorUITpl::destroySelectEffect() {
    despawnEffect(_effect_select_armor);
    _selected_part = 0;
}

// The old effect goes first, so the panel holds one at most. The part is recorded only once an
// effect has been requested, which keeps it at 0 when there is no effect manager.
void PanelSpecialArmorUITpl::OnSelectArmor(int part) {
    destroySelectEffect();
    ItemSpecialArmorUITpl* selected = slot(part);
    if (!selected || !selected->icon_slot_tans()) return;
    if (auto* effects = Tavrel::UIEffectManager::Instance()) {
        _effect_select_armor =
            effects->Play(kSelectEffect, selected->icon_slot_tans(), true, false, 0, kSelectEffectLife);
        _selected_part = part;
    }
}

void PanelSpecialArmorUITpl::_OnClickButton_autoequip() {
    PanelSpecialArmorUITplGen::_OnClickButton_autoequip();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    auto& store = SpecialArmorProxy::getInstance();
    std::vector<std::string> ids;
    for (int32_t part = 1; part <= SpecialArmorProxy::dressMax(); ++part) {
        SpecialArmorPtr best = store.GetUndressedPowerfulArmor(part);
        if (!best) continue;
        SpecialArmorPtr worn = store.GetArmorDressed(hero->hid, part);
        // An empty part takes its best unworn armor. Otherwise a negative CompareTo means the
        // unworn one ranks ahead, and a tie of 0 keeps what is worn.
        if (!worn || best->CompareTo(*worn) < 0) ids.push_back(best->armor_id);
    }
    if (!ids.empty()) return SpecialArmorCommand::DressSpecialArmor(hero->hid, ids);
    // Reached when there is nothing better to put on. The first part with neither a worn nor an
    // unworn armor opens the how-to-get dialog: with parts 1 and 2 worn and nothing owned for part
    // 3, it opens for part 3. If no part is like that, nothing happens.
    for (int32_t part = 1; part <= SpecialArmorProxy::dressMax(); ++part) {
        if (store.GetArmorDressed(hero->hid, part) || !store.GetUndressedArmorByPart(part).empty()) continue;
        Utils::ShowHowToGetDialog(ServerShared::ThingType::SpecialArmor, part, 0);
        return;
    }
}

void PanelSpecialArmorUITpl::_OnClickButton_unequip() {
    PanelSpecialArmorUITplGen::_OnClickButton_unequip();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    auto worn = SpecialArmorProxy::getInstance().GetDressedArmorByHeroId(hero->hid);
    if (worn.empty()) return Prompt::autoAlert(Lang::get("当前没有穿戴任何装备"));
    // The ids are gathered first so that one command takes everything off.
    std::vector<std::string> ids;
    for (const SpecialArmorPtr& armor : worn) ids.push_back(armor->armor_id);
    SpecialArmorCommand::UndressSpecialArmor(ids);
}

void PanelSpecialArmorViewUITpl::OnAwake() {
    PanelSpecialArmorViewUITplGen::OnAwake();
    const std::array binders = {c_itemspecialarmoruitpl1, c_itemspecialarmoruitpl2, c_itemspecialarmoruitpl3,
                                c_itemspecialarmoruitpl4, c_itemspecialarmoruitpl5, c_itemspecialarmoruitpl6};
    for (int part = 1; part <= PanelSpecialArmorUITpl::kSlotCount; ++part) {
        auto* slot = attach<ItemSpecialArmorViewUITpl>(binders[part - 1]);
        if (!slot) continue;
        slot->ensureBound();
        slot->armor_type = part;
        _dic__type__armor_slot[part] = slot;
    }
}

void PanelSpecialArmorViewUITpl::OnHide() {
    despawnEffect(_effect_select_armor);
    PanelSpecialArmorViewUITplGen::OnHide();
}

ItemSpecialArmorViewUITpl* PanelSpecialArmorViewUITpl::slot(int part) const {
    auto found = _dic__type__armor_slot.find(part);
    return found == _dic__type__armor_slot.end() ? nullptr : found->second.get();
}

// Slots are emptied before filling, so an empty list gives an empty panel. If two armors share a
// part, the later one in the list is shown.
void PanelSpecialArmorViewUITpl::UpdateHeroShow(const HeroRef&, const std::vector<SpecialArmorPtr>& armors) {
    for (auto& [part, slot] : _dic__type__armor_slot)
        if (slot) slot->reset();
    for (const SpecialArmorPtr& armor : armors) {
        if (!armor || armor->type > SpecialArmorProxy::dressMax()) continue;
        if (ItemSpecialArmorViewUITpl* shown = slot(armor->type)) shown->setArmor(armor);
    }
    postSound("card_open");
}
