/*
 * Shows the level of the hero that HeroProxy currently presents and passes the level-up, attribute
 * and group buttons on to the hero code. While the panel is visible, two observer codes rerun
 * refresh; OnShow attaches them and OnHide detaches them, so the two lists must stay in step. The
 * hero is fetched anew on each use rather than stored.
 */
#include "Game/Armor/ArmorPanels.h"

#include "Game/Hero/HeroAttributeUIDialog.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGroupUIDialogs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroUIScene.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<PanelArmorUITpl> kPanel{"Hero/Tpl/PanelArmorUITpl"};
}  // namespace

void PanelArmorUITpl::OnShow() {
    PanelArmorUITplGen::OnShow();
    NotBuiltYet("armour pieces");
    // Draws the current hero at once; later redraws come from the notifications attached below.
    refresh();
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelArmorUITpl::refresh}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelArmorUITpl::refresh}, false);
}

void PanelArmorUITpl::OnHide() {
    // Names the same code, object and method as the attach in OnShow, which identifies the handler
    // to remove.
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelArmorUITpl::refresh});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &PanelArmorUITpl::refresh});
    PanelArmorUITplGen::OnHide();
}

void PanelArmorUITpl::refresh(const engine::Any&) {
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    // With no hero shown, the text is emptied so that the previous hero's level does not linger.
    if (c_text_level) c_text_level->setText(hero ? std::to_string(hero->level) : std::string());
}

void PanelArmorUITpl::_OnClickButton_level_up() {
    PanelArmorUITplGen::_OnClickButton_level_up();
    if (HeroRef hero = HeroProxy::getInstance().getShowHero())
        HeroCommand::RequestHeroLevelUp(hero->hid, 1, {this, &PanelArmorUITpl::onLevelUp});
}

void PanelArmorUITpl::onLevelUp() {
    // Runs as the callback of the level-up request, so the page is looked up at that moment and
    // skipped if the UI manager has none.
    if (auto* page = Tavrel::UIManager::instance().GetUI<HeroUIScene>()) page->OnLevelUpSuccess();
}

void PanelArmorUITpl::_OnClickButton_attribute() {
    PanelArmorUITplGen::_OnClickButton_attribute();
    if (HeroRef hero = HeroProxy::getInstance().getShowHero()) HeroAttributeUIDialog::Open({hero, true});
}

void PanelArmorUITpl::_OnClickButton_group() {
    PanelArmorUITplGen::_OnClickButton_group();
    HeroGroupUIDialog::ShowDialog(HeroProxy::getInstance().getShowHero());
}
