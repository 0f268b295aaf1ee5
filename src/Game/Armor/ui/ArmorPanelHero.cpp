// The hero side of the armour tab: the hero's level-up block and figures, its dress slots, and the buttons to
// its attributes, skins, bonds and dress.
#include <algorithm>
#include <string>
#include <vector>

#include "Game/Armor/ui/ArmorPanelParts.h"
#include "Game/Armor/ui/ArmorPanels.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Skin/DressCommand.h"
#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Skin/widgets/DressWidgets.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/ScreenEntry.h"
#include "update/VersionProxy.h"

using ServerShared::LevelOpenID;
using WidgetRefs::setText;
using WidgetRefs::show;
using namespace ArmorPanelParts;

ButtonDressUITpl* PanelArmorUITpl::dressSlot(DressPartType part) const {
    const auto* found = _dic__type__dress_slot.find(static_cast<int32_t>(part));
    return found ? found->get() : nullptr;
}

bool PanelArmorUITpl::dressShown() const { return shown(c_sceneobject_dress); }

// Fills in the level and picks one of three buttons: level up, awaken or max level. The cap is
// level_max from the awake row plus the bonus of an advanced hero. With level_max 100 and a bonus
// of 20 the cap is 120: at level 110 level up shows; at 120 awaken shows while awake is below
// awake_max, and the max button once it is not.
void PanelArmorUITpl::_onHeroInfoUpdate(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    setText(c_text_level, std::to_string(hero->level));
    const int32_t awake = hero->awake_info->awake();
    const int32_t awake_max =
        hero->is_main_hero ? MainHeroAwakeConfigManager::getInstance().awake_max : hero->awake_info->awake_max();
    // The main hero's awake count is translated to a star through MainHeroAwakeConfig before the
    // shared awake table is read. Other heroes use the count itself as the star, as does the main
    // hero when its row is absent.
    int32_t star = awake;
    if (hero->is_main_hero)
        if (auto main = MainHeroAwakeConfig::Get(awake)) star = main->hero_star;
    auto awake_row = HeroAwakeConfigManager::getInstance().getConfig(hero->quality_level(), star);
    auto level_row = HeroLevelConfig::Get(hero->level);
    int32_t bonus = 0;
    if (hero->if_advance) {
        auto god = GodHeroConfig::Get(hero->cid);
        auto god_row =
            god ? HeroGodAwakeConfigManager::getInstance().getConfig(god->quality_level, hero->awake_info->god_awake())
                : nullptr;
        if (!god_row) {
            engine::log::warn("config error: no god-awake row for hero {}", hero->cid);
            // The buttons keep their earlier state here, because a cap worked out without the
            // bonus could be too low and offer the wrong one.
            return;
        }
        // A negative increase counts as 0, so the bonus can't lower the cap.
        bonus = std::max(0, god_row->level_increase());
    }
    if (awake_row && level_row) {
        const int32_t cap = awake_row->level_max() + bonus;
        if (awake < awake_max || hero->level < cap) {
            show(c_button_level_max, false);
            const bool below_cap = hero->level < cap;
            show(c_button_level_up, below_cap);
            show(c_button_awake, !below_cap);
            if (below_cap) {
                // Costs are refreshed only while the hero is below the cap. The core cost is
                // hidden when the need is 0, so no empty price is shown.
                setText(c_text_exp, Tavrel::ColorUtil::makeRichTextCountNeed(level_row->hero_exp_need, User::hero_exp));
                const int64_t cores =
                    GoodsManager::getInstance().getGoodsCount(Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE);
                setText(c_text_goods, Tavrel::ColorUtil::makeRichTextCountNeed(level_row->hero_core_need, cores));
                show(c_text_goods, level_row->hero_core_need > 0);
                show(c_image_goods, level_row->hero_core_need > 0);
            }
            return;
        }
    }
    // Reached when both awakening and level are at their limits, and also when awake_row or
    // level_row is missing.
    show(c_button_level_max, true);
    show(c_button_level_up, false);
    show(c_button_awake, false);
}

void PanelArmorUITpl::_onHeroAttribute(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    setText(c_text_fight_value, std::to_string(hero->fight_value));
    setText(c_text_hp, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::MAX_HP)));
    setText(c_text_attack, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::MAX_ATTACK)));
    setText(c_text_defend, std::to_string(fightAttr(*hero, ServerShared::AttributeFight::DEFEND)));
}

// Switches between the armor and dress views. The one-key strengthen button belongs to the armor
// view but also needs its level gate, so it can stay hidden with on false. The hero_dress button
// is not handled here; the click handlers settle it after calling this.
void PanelArmorUITpl::_ShowDress(bool on) {
    show(c_button_hero_armor, on);
    show(c_sceneobject_armors, !on);
    show(c_image_one_key_strengthen, !on && levelOpen(LevelOpenID::ARMOR_ONE_KEY_STRENGTHEN));
    show(c_sceneobject_dress, on);
    show(c_button_get_dress, on);
    show(c_dress_rp, on);
    show(c_armor_rp, !on);
}

void PanelArmorUITpl::_CheckFunctionOpen() {
    show(c_sceneobject_relic, Utils::CheckFunctionOpen("relic"));
    // This flag overrides the function gates for the three buttons below, while the relic block
    // has already been settled by its own gate.
    if (VersionProxy::Instance().IsReview()) {
        show(c_button_hero_dress, false);
        show(c_button_hero_skin, false);
        show(c_button_hero_group, false);
        return;
    }
    show(c_button_hero_dress, Utils::CheckFunctionOpen("dress") && !dressShown());
    show(c_button_hero_skin, Utils::CheckFunctionOpen("hero_skin"));
    show(c_button_hero_group, Utils::CheckFunctionOpen("hero_group"));
}

// Collects at most one dress per slot and sends them in a single request, or nothing when no slot
// improves. What is worn is read from the slot widgets, so hero_id must be the hero that
// _UpdateDress last filled them for. Take three slots: one empty with a candidate, one whose dress
// loses to its candidate, one with no candidate. Two ids are sent.
void PanelArmorUITpl::_AutoEquipAllDress(const std::string& hero_id) {
    std::vector<std::string> ids;
    for (const auto& [part, button] : _dic__type__dress_slot) {
        HeroDressPtr candidate =
            HeroDressProxy::getInstance().GetUndressedPowerfulDress(static_cast<DressPartType>(part));
        if (!candidate) continue;
        const HeroDressPtr worn = button ? button->dress_info() : nullptr;
        // IfBetter is asked of the worn dress, and true is taken to mean the candidate wins;
        // swapping the two would reverse the choice.
        if (!worn || worn->IfBetter(*candidate)) ids.push_back(candidate->dress_id);
    }
    if (!ids.empty()) DressCommand::DressDress(hero_id, ids);
}

void PanelArmorUITpl::_UpdateDress(const engine::Any&) {
    HeroRef hero = Heroes::shownHero();
    // Slots are emptied before the hero check, so the previous hero's dresses don't linger in
    // parts the new hero leaves bare, or when no hero is shown.
    for (const auto& [part, button] : _dic__type__dress_slot)
        if (button) button->reset();
    if (!hero) return;
    for (const HeroDressPtr& dress : HeroDressProxy::getInstance().GetDressedDress(hero->hid))
        if (ButtonDressUITpl* button = dressSlot(dress->dress_part())) button->SetInfo(dress);
}

void PanelArmorUITpl::_OnDressSlotClick(DressPartType part) {
    ButtonDressUITpl* button = dressSlot(part);
    if (button && button->dress_info()) return Tavrel::openScreen(HeroDressInfoScreen{button->dress_info()});
    Tavrel::openScreen(HeroDressSelectScreen{part});
}

void PanelArmorUITpl::_OnClickButton_level_up() {
    PanelArmorUITplGen::_OnClickButton_level_up();
    if (HeroRef hero = Heroes::shownHero())
        HeroCommand::RequestHeroLevelUp(hero->hid, 1, {this, &PanelArmorUITpl::onLevelUp});
}

void PanelArmorUITpl::onLevelUp() { HeroPageTabs::levelUpDone(); }

// No awakening is requested here; the player is taken to the skill tab.
void PanelArmorUITpl::_OnClickButton_awake() {
    PanelArmorUITplGen::_OnClickButton_awake();
    HeroPageTabs::showTab(HeroConst::TAB_SKILL);
}

void PanelArmorUITpl::_OnClickButton_attribute() {
    postSound("btn_addition");
    if (HeroRef hero = Heroes::shownHero()) Tavrel::openScreen(HeroAttributeScreen{hero, true});
}

void PanelArmorUITpl::_OnClickButton_hero_skin() {
    PanelArmorUITplGen::_OnClickButton_hero_skin();
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(LevelOpenID::HERO_SKIN), "hero_skin")) return;
    if (HeroSkinProxy::GetSkin(hero->skin_cid)) return Tavrel::openScreen(HeroSkinScreen{});
    // Skins not loaded yet: the scene opens on the shown hero's skin once they are in, if they hold it.
    HeroSkinCommand::RequestHeroSkinInfo({this, [] {
                                              // Looked up again instead of capturing hero, because
                                              // the shown hero may have changed before the reply
                                              // arrived.
                                              HeroRef shown = Heroes::shownHero();
                                              if (shown && HeroSkinProxy::GetSkin(shown->skin_cid))
                                                  Tavrel::openScreen(HeroSkinScreen{});
                                          }});
}

void PanelArmorUITpl::_OnClickButton_hero_group() {
    PanelArmorUITplGen::_OnClickButton_hero_group();
    HeroRef hero = Heroes::shownHero();
    Tavrel::openScreen(HeroGroupScreen{hero ? hero->cid : 0});
}

void PanelArmorUITpl::_OnClickButton_hero_dress() {
    if (!Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(LevelOpenID::DRESS), "dress")) return;
    PanelArmorUITplGen::_OnClickButton_hero_dress();
    _ShowDress(true);
    // The dress view is now open, so the button leading to it goes; returning to armor settles it
    // again through _CheckFunctionOpen.
    show(c_button_hero_dress, false);
}

void PanelArmorUITpl::_OnClickButton_hero_armor() {
    PanelArmorUITplGen::_OnClickButton_hero_armor();
    _ShowDress(false);
    // Must follow _ShowDress(false): it reads dressShown(), and with the dress view still active
    // the dress button would stay hidden.
    _CheckFunctionOpen();
}

void PanelArmorUITpl::_OnClickButton_get_dress() {
    PanelArmorUITplGen::_OnClickButton_get_dress();
    Tavrel::openScreen(WishScreen{});
}
