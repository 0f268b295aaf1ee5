/*
 * Runs two linked dialogs over the dress store: one describes a dress and its set, the other lists
 * unworn dresses of one part. Each Open packs its argument into the pop-up's parameter, and
 * OnShowDialog unpacks it by exact type, closing the dialog when it is missing. Exchange leads
 * from the first dialog to the second, and strengthen leaves the pop-ups for a scene. Changes to
 * what a hero wears go out through DressCommand, after which the dialog closes.
 */
#include "Game/Skin/ui/DressDialogs.h"

#include <algorithm>

#include "Game/Hero/Heroes.h"
#include "Game/Skin/DressCommand.h"
#include "Game/Skin/SkinScreens.h"
#include "Game/Skin/ui/HeroDressStrengthenUIScene.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenEntry<HeroDressInfoScreen> kInfoEntry{[](const HeroDressInfoScreen& s) {
    if (s.dress) HeroDressInfoUIDialog::Open(s.dress);
}};
const Tavrel::ScreenEntry<HeroDressSelectScreen> kSelectEntry{
    [](const HeroDressSelectScreen& s) { HeroDressSelectUIDialog::Open(s.part); }};
const Tavrel::ScreenClass<HeroDressInfoUIDialog> kInfo{"Armor/HeroDressInfoUIDialog"};
const Tavrel::ScreenClass<HeroDressSelectUIDialog> kSelect{"Armor/HeroDressSelectUIDialog"};

// The type stored in param must be the one the dialog's OnShowDialog asks tryGet for: HeroDressPtr
// for the info dialog, DressPartType for the select dialog.
Tavrel::PopUpOptions withMask(engine::Any param) {
    return {.param = std::move(param), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f};
}
}  // namespace

void HeroDressInfoUIDialog::Open(const HeroDressPtr& dress) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroDressInfoUIDialog>(withMask(dress));
}

void HeroDressInfoUIDialog::OnAwake() {
    HeroDressInfoUIDialogGen::OnAwake();
    _item_dress = DressWidgets::attach<ItemDressSelectUITpl>(c_itemdressselectuitpl);
    // The cell is the one the select list uses; here it only displays the dress, so its select
    // button is hidden.
    if (_item_dress) _item_dress->ShowSelectButton(false);
    _lst_item_group = {DressWidgets::attach<ItemDressGroupAttrUITpl>(c_itemdressgroupattruitpl1),
                       DressWidgets::attach<ItemDressGroupAttrUITpl>(c_itemdressgroupattruitpl2),
                       DressWidgets::attach<ItemDressGroupAttrUITpl>(c_itemdressgroupattruitpl3)};
}

void HeroDressInfoUIDialog::OnShowDialog(const engine::Any& param) {
    HeroDressInfoUIDialogGen::OnShowDialog(param);
    const HeroDressPtr* given = param.tryGet<HeroDressPtr>();
    _dress = given ? *given : nullptr;
    // The code below reads config without checking it again, so a dress with no config is dropped
    // too. Clearing _dress also turns the button handlers into no-ops.
    if (!_dress || !_dress->config) {
        _dress = nullptr;
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    const bool worn = _dress->is_dressed();
    for (const auto& button : {c_button_exchange, c_button_undress, c_button_strengthen})
        if (button) button->node()->setActive(worn);
    if (_item_dress) _item_dress->SetInfo(_dress);
    if (c_text_part) c_text_part->setText(Lang::get(std::string(DressParts::Name(_dress->dress_part()))));
    if (c_text_quality)
        c_text_quality->setText(Tavrel::ColorUtil::makeRichTextColor(
            Lang::get(std::string(DressParts::QualityName(_dress->quality()))), _dress->quality()));
    // Counts the pieces of this dress's set on the hero who wears it. For an unworn dress it stays
    // 0, whatever any hero has on.
    int worn_count = 0;
    if (worn)
        for (const HeroDressPtr& other : HeroDressProxy::getInstance().GetDressedDress(_dress->dressed_hero_id))
            if (other->config && other->config->group == _dress->config->group) ++worn_count;
    // Matching rows take the slots in map order. With two rows for the set, slots 0 and 1 are
    // filled and the loop below hides slot 2; a fourth row would find no slot and end the search.
    std::size_t next = 0;
    for (const auto& [index, row] : DressGroupConfig::ConfigMap()) {
        if (!row || row->group != _dress->config->group) continue;
        if (next >= _lst_item_group.size()) break;
        if (const auto& item = _lst_item_group[next++]) {
            item->node()->setActive(true);
            item->SetInfo(*row, worn_count);
        }
    }
    // Slots are switched both ways on each showing, since an earlier dress may have used more or
    // fewer of them.
    for (; next < _lst_item_group.size(); ++next)
        if (const auto& item = _lst_item_group[next]) item->node()->setActive(false);
}

void HeroDressInfoUIDialog::_OnClickButton_undress() {
    HeroDressInfoUIDialogGen::_OnClickButton_undress();
    if (!_dress) return;
    DressCommand::UndressDress(_dress->dress_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void HeroDressInfoUIDialog::_OnClickButton_exchange() {
    HeroDressInfoUIDialogGen::_OnClickButton_exchange();
    if (!_dress) return;
    // Read the part before closing, so that no member of the dialog is touched after RemovePopUp.
    const DressPartType part = _dress->dress_part();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    HeroDressSelectUIDialog::Open(part);
}

void HeroDressInfoUIDialog::_OnClickButton_strengthen() {
    HeroDressInfoUIDialogGen::_OnClickButton_strengthen();
    if (!_dress) return;
    // At the top level only the notice appears, and this dialog stays open.
    if (_dress->if_level_max) return Prompt::autoAlert(Lang::get("DRESS_LEVEL_MAX"));
    // The local copy holds the dress while every pop-up, this one included, is removed.
    HeroDressPtr dress = _dress;
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    HeroDressStrengthenUIScene::Open(dress);
}

void HeroDressSelectUIDialog::Open(DressPartType part) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroDressSelectUIDialog>(withMask(part));
}

void HeroDressSelectUIDialog::OnAwake() {
    HeroDressSelectUIDialogGen::OnAwake();
    if (c_itemdressselectuitpl) _pool.SetTemplateObjectTemplate(c_itemdressselectuitpl->node());
}

void HeroDressSelectUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    HeroDressSelectUIDialogGen::OnDestroyed();
}

void HeroDressSelectUIDialog::OnShowDialog(const engine::Any& param) {
    HeroDressSelectUIDialogGen::OnShowDialog(param);
    const DressPartType* part = param.tryGet<DressPartType>();
    if (!part) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    // Clearing comes before the null check on the list, so cells of a previously shown part don't
    // linger when this part has none.
    _pool.DespawnToHideLayer(0);
    // This is a pointer into the store, null if it has no list for the part; null and empty both
    // show the empty text.
    std::vector<HeroDressPtr>* list = HeroDressProxy::getInstance().GetUndressedDress(*part);
    if (c_text_empty) c_text_empty->node()->setActive(!list || list->empty());
    if (!list) return;
    // The store's own list keeps the new order.
    std::stable_sort(list->begin(), list->end(),
                     [](const HeroDressPtr& a, const HeroDressPtr& b) { return a->quality() > b->quality(); });
    for (const HeroDressPtr& dress : *list) {
        ItemDressSelectUITpl* cell = _pool.Spawn(c_content_dress ? c_content_dress->node() : nullptr);
        if (!cell) return;
        cell->node()->setAsLastSibling();
        cell->act_click = {this, &HeroDressSelectUIDialog::_OnDressSelect};
        cell->SetInfo(dress);
    }
}

void HeroDressSelectUIDialog::_OnDressSelect(const HeroDressPtr& dress) {
    // The hero is looked up at the moment of the pick, not when the dialog opened. With no hero
    // shown, the pick does nothing and the dialog stays open.
    HeroRef hero = Heroes::shownHero();
    if (!hero || !dress) return;
    DressCommand::DressDress(hero->hid, dress->dress_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
