/*
 * Shows the details of a single relic and passes the player's button presses on to RelicCommand or
 * to the select, strengthen and reset screens. Open hands the relic over as the pop-up parameter;
 * OnShowDialog unpacks it into _relic, which the click handlers read later. The RELIC_UPDATE
 * subscription lives from OnShowDialog to OnHideDialog and repaints the attribute block alone, so
 * the level, name and buttons keep the state they had on opening.
 */
#include "Game/Relic/ui/RelicInfoUIDialog.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/Heroes.h"
#include "Game/Relic/RelicCommand.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/ui/RelicResetUIDialog.h"
#include "Game/Relic/ui/RelicSelectUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenUIScene.h"
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<RelicInfoUIDialog> kInfoDialog{RelicInfoUIDialog::PREFAB_PATH};

constexpr float kFullOpacity = 1.0f;

}  // namespace

static const Tavrel::ScreenEntry<RelicInfoScreen> kRelicInfoScreenEntry{
    [](const RelicInfoScreen& s) { RelicInfoUIDialog::Open(s.relic); }};

void RelicInfoUIDialog::Open(const RelicInfoPtr& relic) {
    Tavrel::PopUpOptions options;
    options.param = relic;
    Tavrel::PopUpManager::instance().AddPopUp<RelicInfoUIDialog>(options);
}

void RelicInfoUIDialog::OnAwake() {
    RelicInfoUIDialogGen::OnAwake();
    if (c_relicattributefixduitpl)
        _relic_attr = c_relicattributefixduitpl->node()->getOrAddComponent<RelicAttributeFixdUITpl>();
    if (c_uithinguitpl) _icon_relic = c_uithinguitpl->node()->getOrAddComponent<UIThingRelic>();
}

void RelicInfoUIDialog::OnShowDialog(const engine::Any& param) {
    RelicInfoUIDialogGen::OnShowDialog(param);
    // Attached ahead of the parameter check, so the detach in OnHideDialog has its counterpart
    // even when the dialog is dismissed for lack of a relic.
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &RelicInfoUIDialog::_RefreshRelicAttrs}, false);
    const RelicInfoPtr* given = param.tryGet<RelicInfoPtr>();
    if (!given || !*given) {
        _relic = nullptr;
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    _relic = *given;
    const RelicInfo& relic = *_relic;
    // hero is null both for an unworn relic and for one worn by a hero that Heroes::find does not
    // know; own tells the two apart, true for the first and false for the second.
    HeroRef hero = relic.is_dressed() ? Heroes::find(relic.dressed_hid) : nullptr;
    // A relic worn by a hero the player does not have belongs to another player.
    bool own = !relic.is_dressed() || hero;
    show(c_button_exchange, own && relic.is_dressed());
    show(c_button_undress, own && relic.is_dressed());
    // A relic at its maximum fails the strict comparison: with a maximum of 5, level 4 still
    // offers the button and level 5 does not.
    show(c_button_strengthen, own && relic.config_relic && relic.quality_level < relic.config_relic->quality_level_max);
    if (_icon_relic) _icon_relic->SetRelic(_relic, kFullOpacity);
    _RefreshRelicAttrs();
    c_text_quality_level->setText(ServerShared::HeroQualityLevelExtensions::parseQualityLevel(relic.quality_level));
    c_text_name->setText(relic.name());
    c_text_content->setText(relic.desc());
    c_text_attr_exclusive->setText(relic.GetAttrExclusiveDesc(hero.get(), true));
    show(c_button_reset, RelicProxy::getInstance().GetRelic(relic.relic_id) && relic.config_attr_exclusive &&
                             relic.config_attr_exclusive->hero != 0);
}

void RelicInfoUIDialog::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::RELIC_UPDATE, {this, &RelicInfoUIDialog::_RefreshRelicAttrs});
    RelicInfoUIDialogGen::OnHideDialog();
}

void RelicInfoUIDialog::_RefreshRelicAttrs(const engine::Any&) {
    if (_relic_attr && _relic) _relic_attr->SetRelic(_relic);
}

void RelicInfoUIDialog::_OnClickButton_exchange() {
    RelicInfoUIDialogGen::_OnClickButton_exchange();
    // The button was set up when the dialog opened, so the worn state is tested again at the
    // moment of the click.
    if (!_relic || !_relic->is_dressed()) return;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    RelicSelectUIDialog::Open();
}

void RelicInfoUIDialog::_OnClickButton_undress() {
    RelicInfoUIDialogGen::_OnClickButton_undress();
    if (!_relic || !_relic->is_dressed()) return;
    RelicCommand::UndressRelic(_relic->relic_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void RelicInfoUIDialog::_OnClickButton_strengthen() {
    RelicInfoUIDialogGen::_OnClickButton_strengthen();
    // The local copy keeps the relic alive and reachable whatever RemoveAllPopUp does to this
    // dialog, which is itself one of the pop-ups being removed.
    RelicInfoPtr relic = _relic;
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    RelicStrengthenUIScene::Open(relic);
}

void RelicInfoUIDialog::_OnClickButton_reset() {
    RelicInfoUIDialogGen::_OnClickButton_reset();
    RelicResetUIDialog::Open(_relic);
}
