/*
 * Draws gem slots from a hero's dic_gem_slot map, where a missing key is a closed slot, 0 an open
 * empty one and any other value the config id of the gem set. In the editable panel a tap runs
 * through onSlotClick, which stores select_slot_id and leads to a prompt, a dialog or a request.
 * The map is not written here; the panel waits for observer events and draws again from the hero.
 * ADD_GEM_SLOT and ADD_GEM_TO_SLOT only set action_type, which the next refresh turns into a sound
 * and an effect. The view panel reads no hero itself and is handed one through UpdateHeroInfo.
 */
#include "Game/Gem/ui/GemPanels.h"

#include <array>

#include "Game/Common/LinkUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Gem/GemConfig.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/HeroGemCommand.h"
#include "Game/Gem/ui/ArmorGemUIDialog.h"
#include "Game/Gem/ui/PanelGemUIDialog.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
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
using WidgetRefs::show;

const Tavrel::ScreenClass<PanelGemUITpl> kPanel{"Hero/Tpl/PanelGemUITpl"};
const Tavrel::ScreenClass<PanelGemViewUITpl> kViewPanel{"Hero/Tpl/PanelGemViewUITpl"};
const HeroPageTab kGemTab{HeroConst::TAB_GEM, &HeroPageTabs::bindOn<PanelGemUITpl>};
// The panel arrives as its base class, so the cast picks out the gem view and leaves any other
// template alone.
const HeroViewTab kGemView{HeroConst::TAB_GEM, &HeroPageTabs::bindOn<PanelGemViewUITpl>,
                           [](Tavrel::UITemplate& shown, const OtherHeroView& view) {
                               if (auto* panel = dynamic_cast<PanelGemViewUITpl*>(&shown))
                                   panel->UpdateHeroInfo(view.hero);
                           }};
const Tavrel::ScreenClass<GemSlotUITpl> kSlot{"Hero/Tpl/GemSlotUITpl"};

constexpr const char* kSlotRedDot = "HERO__GEM_SLOT";
constexpr const char* kSlotEffect = "baoshixiangqian_Effect_1";
constexpr float kSlotEffectLife = 10;
// Where coin is to be had.
constexpr int kCoinLink = 17;

// The configured number may differ from the kSlotCount cells the panels build. With 6 configured,
// slot() returns null for 5 and 6 and the drawing loops skip them.
int32_t slotMax() { return Tavrel::CommonGlobalConfig::Instance().GEM_SLOT_COUNT_MAX; }

// Ends the effects a panel played: an effect left under a hidden panel would pop in again when it is shown.
void endEffects(std::vector<engine::Ref<Tavrel::EffectController>>& effects) {
    // Without a manager nothing is despawned, but the list is emptied all the same.
    if (auto* manager = Tavrel::UIEffectManager::Instance())
        for (auto& effect : effects)
            if (effect) manager->Despawn(effect.get());
    effects.clear();
}

// Gives 0 both for a closed slot and for an open empty one; callers that must tell them apart also
// ask contains().
int32_t gemIn(const HeroInfo& hero, int32_t slot_id) {
    const int32_t* gem = hero.dic_gem_slot.find(slot_id);
    return gem ? *gem : 0;
}

}  // namespace

void GemSlotUITpl::OnAwake() {
    // ensureBound may run this ahead of the regular call, so the second run has to do nothing. The
    // flag is set first, which also stops a nested call.
    if (_bound) return;
    _bound = true;
    GemSlotUITplGen::OnAwake();
    ui_thing = attach<UIThing>(c_uithinguitpl);
}

// Lets a cell be filled before its OnAwake has run. Without a node nothing is bound, and a later
// call tries again.
void GemSlotUITpl::ensureBound() {
    if (!_bound && node()) OnAwake();
}

void GemSlotUITpl::Initialize(int32_t slot_id, engine::Callback<void(int32_t)> func_click) {
    ensureBound();
    _slot_id = slot_id;
    _func_click = std::move(func_click);
}

// Resets the cell and then draws one of three states: gem, plus or lock. A nonzero id with no
// config row is drawn like an empty slot. The selection mark is cleared too, so every redraw drops
// the highlight while the panel's select_slot_id stays.
void GemSlotUITpl::setInfo(int32_t gem_cfg_id, bool is_slot_open) {
    ensureBound();
    show(c_image_select, false);
    if (ui_thing) ui_thing->node()->setActive(false);
    if (c_text_name) c_text_name->setText("");
    if (c_text_lv) c_text_lv->setText("");
    auto gem = gem_cfg_id != 0 ? GemConfig::Get(gem_cfg_id) : nullptr;
    if (!gem) {
        show(c_image_add, is_slot_open);
        show(c_image_lock, !is_slot_open);
        return;
    }
    if (ui_thing) {
        ui_thing->node()->setActive(true);
        ui_thing->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, 1);
        ui_thing->SetCountVisible(false);
    }
    show(c_image_add, false);
    show(c_image_lock, false);
    if (c_text_name) c_text_name->setText(Tavrel::ColorUtil::makeRichTextColor(gem->name_simple(), gem->quality));
    if (c_text_lv)
        c_text_lv->setText(Tavrel::ColorUtil::makeRichTextColor("Lv." + std::to_string(gem->level), gem->quality));
}

// The slot id is the key of the red dot, so Initialize has to come first; before it the key would
// be "0".
void GemSlotUITpl::RegistRedDot() {
    ensureBound();
    if (c_image_red_point)
        Tavrel::RedDotManager::getInstance().RegistRedDotSceneObject(kSlotRedDot, std::to_string(_slot_id),
                                                                     c_image_red_point->node());
}

void GemSlotUITpl::ShowRedDotView(bool on) {
    ensureBound();
    show(c_image_red_point, on);
}

void GemSlotUITpl::setSelected(bool on) {
    ensureBound();
    show(c_image_select, on);
}

// The mark's active state is the only record of the selection; without the image the answer is
// false.
bool GemSlotUITpl::selected() const { return c_image_select && c_image_select->node()->activeSelf(); }

void GemSlotUITpl::_OnClickButton_click() {
    postSound("btn_choose");
    _func_click(_slot_id);
}

int32_t PanelGemUITpl::_getCoinAddGemSlotNeed(int32_t n) { return Tavrel::GameCommonConfig::Instance().gemSlotCost(n); }

void PanelGemUITpl::OnAwake() {
    PanelGemUITplGen::OnAwake();
    const std::array binders = {c_gemslotuitpl_1, c_gemslotuitpl_2, c_gemslotuitpl_3, c_gemslotuitpl_4};
    // Slot ids start at 1 and the array at 0. slot() looks cells up by position, so it relies on
    // the cells being attached in id order without a gap.
    for (int32_t id = 1; id <= kSlotCount; ++id) {
        auto* slot = attach<GemSlotUITpl>(binders[id - 1]);
        if (!slot) continue;
        slot->node()->setName("Scene_Gem_Panel_Slot_" + std::to_string(id) + "_Name");
        slot->Initialize(id, {this, &PanelGemUITpl::onSlotClick});
        slot->RegistRedDot();
        slot_list.push_back(slot);
    }
    show(c_image_red_point, false);
}

void PanelGemUITpl::OnShow() {
    PanelGemUITplGen::OnShow();
    // Draws at once, because changes made while the panel was hidden reached no handler.
    refresh();
    auto& bus = Observer::getInstance();
    for (ObserverCode code :
         {ObserverCode::GEM_CHANGE, ObserverCode::HERO_SHOW_CHANGE, ObserverCode::UPDATE_HERO_GEM_INFO})
        bus.attach(code, {this, &PanelGemUITpl::refresh}, false);
    // These two handlers draw nothing. The effect appears only when one of the three refresh
    // events follows.
    bus.attach(ObserverCode::ADD_GEM_SLOT, {this, &PanelGemUITpl::onSlotOpened}, false);
    bus.attach(ObserverCode::ADD_GEM_TO_SLOT, {this, &PanelGemUITpl::onGemSet}, false);
    postSound("card_open");
}

// The code and method pairs must match those in OnShow; a pair missed here would go on calling a
// hidden panel.
void PanelGemUITpl::OnHide() {
    auto& bus = Observer::getInstance();
    for (ObserverCode code :
         {ObserverCode::GEM_CHANGE, ObserverCode::HERO_SHOW_CHANGE, ObserverCode::UPDATE_HERO_GEM_INFO})
        bus.detach(code, {this, &PanelGemUITpl::refresh});
    bus.detach(ObserverCode::ADD_GEM_SLOT, {this, &PanelGemUITpl::onSlotOpened});
    bus.detach(ObserverCode::ADD_GEM_TO_SLOT, {this, &PanelGemUITpl::onGemSet});
    endEffects(ui_effect_list);
    PanelGemUITplGen::OnHide();
}

// Slot 1 is at index 0. With four cells, 0 and 5 both give null.
GemSlotUITpl* PanelGemUITpl::slot(int32_t slot_id) const {
    if (slot_id < 1 || slot_id > static_cast<int32_t>(slot_list.size())) return nullptr;
    return slot_list[slot_id - 1].get();
}

void PanelGemUITpl::refresh(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    // Leaving here keeps action_type, so the effect waits for a refresh that has a hero to draw.
    if (!hero || !hero->hero_config) return;
    for (const auto& slot : slot_list)
        if (slot) slot->setInfo(gemIn(*hero, slot->slot_id()), hero->dic_gem_slot.contains(slot->slot_id()));
    if (action_type != Action::NONE) {
        postSound(action_type == Action::SLOT_OPENED ? "effect_unlock" : "effect_xiangqian");
        // The event's payload is not read, so the target is the slot last tapped. If none was
        // tapped yet the id is 0, the target is null and only the sound plays.
        GemSlotUITpl* target = slot(select_slot_id);
        if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && target)
            if (auto* played = effects->Play(kSlotEffect, target->node(), true, true, 0, kSlotEffectLife))
                ui_effect_list.push_back(played);
    }
    // Cleared after use so that further refresh events from the same change do not play the effect
    // again.
    action_type = Action::NONE;
}

void PanelGemUITpl::onSlotClick(int32_t slot_id) {
    // Stored before any branch, because onGemChosen and the effect in refresh read it later.
    select_slot_id = slot_id;
    for (int32_t id = 1; id <= slotMax(); ++id)
        if (GemSlotUITpl* each = slot(id)) each->setSelected(id == slot_id);
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    // The closed test must come before gemIn, which would report a closed slot as 0 and let it
    // pass for an empty one.
    if (!hero->dic_gem_slot.contains(slot_id)) return openSlot(slot_id);
    if (gemIn(*hero, slot_id) != 0) {
        Tavrel::PopUpManager::instance().AddPopUp<ArmorGemUIDialog>({.param = slot_id});
        return;
    }
    if (GemManager::getInstance().CheckGemCanUseInHero(slot_id).how_to_get_shown) return;
    auto* choice = Tavrel::UIManager::instance().LoadUI<PanelGemUIDialog>();
    if (!choice) return;
    // Set before the dialog is shown, so a gem tapped there already has somewhere to report.
    choice->SetSelectCallback({this, &PanelGemUITpl::onGemChosen});
    Tavrel::PopUpManager::instance().AddPopUp(choice, {.param = slot_id, .mask_alpha = 0});
}

void PanelGemUITpl::openSlot(int32_t slot_id) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    // The alert names what the next slot in order costs; the coin test is for the slot tapped.
    const int32_t next_cost = _getCoinAddGemSlotNeed(static_cast<int32_t>(hero->dic_gem_slot.size()) + 1);
    const std::string cost = Lang::get("COIN") + "*" + std::to_string(next_cost);
    Prompt::OKCancel options;
    // Copied into the callback, so the request goes to the hero the prompt was opened for even if
    // another is on display by the time OK is pressed.
    const std::string hid = hero->hid;
    options.ok_click_callback = {this, [hid, slot_id] {
                                     // Tested when OK is pressed, not when the prompt opens, so
                                     // coin gained or spent in between counts. Too little coin
                                     // leads to the coin link and sends no request.
                                     if (User::coin < _getCoinAddGemSlotNeed(slot_id))
                                         return LinkUtils::linkStart(kCoinLink, "");
                                     HeroGemCommand::requestAddGemSlot(hid, slot_id, false);
                                 }};
    Prompt::alertOKCancel(Lang::get("GEM_SLOT_OPEN_REQUEST", {"{cost}", cost}), std::move(options));
}

void PanelGemUITpl::onGemChosen(int32_t cfg_id) {
    // The hero is read when the gem is chosen, while the slot is the one stored at the tap.
    if (HeroRef hero = Heroes::shownHero()) HeroGemCommand::requestAddGemToHero(hero->hid, select_slot_id, cfg_id);
}

void PanelGemUITpl::_OnClickButton_auto_equip() {
    PanelGemUITplGen::_OnClickButton_auto_equip();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    bool any_open = false;
    for (int32_t id = 1; id <= slotMax(); ++id) any_open = any_open || hero->dic_gem_slot.contains(id);
    // At least one open slot is enough to go on; filled slots count as open too.
    if (!any_open) return Prompt::autoAlert(Lang::get("还未开启宝石孔，不能穿戴宝石！"));
    if (GemManager::getInstance().CheckGemCanUseInHero(0).how_to_get_shown) return;
    // Reads whether the panel's red point is lit at the moment of the tap; the result goes along
    // with the request.
    const bool block = c_image_red_point && c_image_red_point->node()->activeSelf();
    HeroGemCommand::requestAutoGemEquip(hero->hid, block);
}

void PanelGemUITpl::_OnClickButton_unequip_all() {
    PanelGemUITplGen::_OnClickButton_unequip_all();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    bool any_gem = false;
    for (const auto& [id, gem] : hero->dic_gem_slot) any_gem = any_gem || gem != 0;
    // Sent even when no gem is worn, with the flag telling which case it is: slots {1: 0, 2: 1203}
    // give true, {1: 0} gives false.
    HeroGemCommand::requestUnEquipAll(hero->hid, any_gem);
}

void PanelGemViewUITpl::OnAwake() {
    PanelGemViewUITplGen::OnAwake();
    const std::array binders = {c_gemslotuitpl_1, c_gemslotuitpl_2, c_gemslotuitpl_3, c_gemslotuitpl_4};
    for (int32_t id = 1; id <= PanelGemUITpl::kSlotCount; ++id) {
        auto* slot = attach<GemSlotUITpl>(binders[id - 1]);
        if (!slot) continue;
        // The empty callback keeps the cells read-only, and no red dot is registered for them.
        slot->Initialize(id, {});
        slot_list.push_back(slot);
    }
}

void PanelGemViewUITpl::OnShow() {
    PanelGemViewUITplGen::OnShow();
    postSound("card_open");
}

void PanelGemViewUITpl::OnHide() {
    endEffects(ui_effect_list);
    PanelGemViewUITplGen::OnHide();
}

GemSlotUITpl* PanelGemViewUITpl::slot(int32_t slot_id) const {
    if (slot_id < 1 || slot_id > static_cast<int32_t>(slot_list.size())) return nullptr;
    return slot_list[slot_id - 1].get();
}

void PanelGemViewUITpl::UpdateHeroInfo(const HeroRef& hero) {
    // A missing hero or config leaves the cells as they were last drawn.
    if (!hero || !hero->hero_config) return;
    for (int32_t id = 1; id <= slotMax(); ++id) {
        GemSlotUITpl* each = slot(id);
        if (!each) continue;
        each->setInfo(gemIn(*hero, id), hero->dic_gem_slot.contains(id));
        // The cells use the same template as the editable tab, so the red point has to be switched
        // off here.
        each->ShowRedDotView(false);
    }
}
