/*
 * Lets the player pick at most one hero from a list the opener supplies. Open() passes the
 * parameters through the pop-up manager to OnShowDialog(), which spawns one pooled item per hero.
 * Each item reports its toggle to onSelect(), which keeps _item_select as the single choice, and
 * the confirm button reads that choice. ItemHeroSelect is a separate clickable face that keeps no
 * link to the dialog.
 */
#include "Game/Hero/ui/CommonHeroSelectUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/Heroes.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "engine/core/Factory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<CommonHeroSelectUIDialog> kDialog{"Common/CommonHeroSelectUIDialog"};
const engine::Registered<engine::Component, ItemHeroSelect> kItemHeroSelect{"ItemHeroSelect"};
}  // namespace

void CommonHeroSelectItemUITpl::OnAwake() {
    CommonHeroSelectItemUITplGen::OnAwake();
    if (c_iconhero02uitpl)
        _icon_hero = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(c_iconhero02uitpl->node());
}

void CommonHeroSelectItemUITpl::setInfo(const HeroRef& hero, bool selected) {
    hero_info = hero;
    if (_icon_hero) _icon_hero->UpdateTileListItemData(hero, false, false, false);
    setSelect(selected);
}

void CommonHeroSelectItemUITpl::setSelect(bool selected) {
    // Set without notifying, since a notification would run _OnClickToggle_select() and lead back
    // into onSelect(), which calls this method itself.
    if (c_toggle_select) c_toggle_select->setIsOnWithoutNotify(selected);
    if (c_image_select) c_image_select->node()->setActive(selected);
}

bool CommonHeroSelectItemUITpl::selected() const { return c_toggle_select && c_toggle_select->isOn(); }

void CommonHeroSelectItemUITpl::_OnClickToggle_select(bool on) {
    CommonHeroSelectItemUITplGen::_OnClickToggle_select(on);
    // An item that has no hero yet reports nothing, so the dialog cannot end up with an empty item
    // as its choice.
    if (hero_info) act_select(on, this);
}

void CommonHeroSelectUIDialog::Open(const ShowParam& param) {
    Tavrel::PopUpManager::instance().AddPopUp<CommonHeroSelectUIDialog>({.param = param});
}

void CommonHeroSelectUIDialog::OnAwake() {
    CommonHeroSelectUIDialogGen::OnAwake();
    if (c_commonheroselectitemuitpl) _pool.SetTemplateObjectTemplate(c_commonheroselectitemuitpl->node());
}

void CommonHeroSelectUIDialog::OnShowDialog(const engine::Any& param) {
    CommonHeroSelectUIDialogGen::OnShowDialog(param);
    // Old items and the old choice go before the parameter is checked, so an opening without a
    // valid parameter shows an empty list, not the previous one.
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _item_select = {};
    const auto* show = param.tryGet<ShowParam>();
    if (!show) return;
    engine::Node* content = c_scrollview_hero ? c_scrollview_hero->content() : nullptr;
    for (const HeroRef& hero : show->hero_info_list) {
        CommonHeroSelectItemUITpl* item = _pool.Spawn(content, static_cast<int>(id()));
        if (!item) break;
        item->setInfo(hero, false);
        item->act_select = {this, &CommonHeroSelectUIDialog::onSelect};
        // Pooled items come back in no particular order, so each is moved to the end to follow the
        // opener's order.
        item->node()->setAsLastSibling();
    }
    if (c_text_button) c_text_button->setText(show->text_button);
    if (c_text_content) c_text_content->setText(show->text_content);
    if (c_text_title) c_text_title->setText(show->text_title);
}

void CommonHeroSelectUIDialog::OnHideDialog() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _item_select = {};
    CommonHeroSelectUIDialogGen::OnHideDialog();
}

std::vector<CommonHeroSelectItemUITpl*> CommonHeroSelectUIDialog::items() const {
    return _pool.GetActive(static_cast<int>(id()));
}

void CommonHeroSelectUIDialog::onSelect(bool on, CommonHeroSelectItemUITpl* item) {
    if (on) {
        // The former choice is unticked first. The comparison keeps an item that reports twice
        // from unticking itself.
        if (_item_select && _item_select.get() != item) _item_select->setSelect(false);
        _item_select = item;
        item->setSelect(true);
        return;
    }
    // Unticking clears the choice altogether; no earlier item is ticked again.
    if (_item_select) _item_select->setSelect(false);
    _item_select = {};
}

void CommonHeroSelectUIDialog::_OnClickButton_ok() {
    CommonHeroSelectUIDialogGen::_OnClickButton_ok();
    const engine::Any& param = showParam();
    // The choice has to be read before the pop-up is removed, because OnHideDialog() clears
    // _item_select and returns the items to the pool.
    if (const auto* show = param.tryGet<ShowParam>(); show && show->on_select)
        show->on_select(_item_select ? _item_select->hero_info : HeroRef());
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ItemHeroSelect::setHero(const HeroRef& value) {
    hero = value;
    // The hero is stored even when it is null, which makes onClick() do nothing.
    if (!value || !hero_avatar) return;
    hero_avatar->setSprite(Utils::loadUserFace(Heroes::avatar(value->cid, 0), static_cast<int64_t>(id())));
}

void ItemHeroSelect::setSelect(bool selected) {
    if (!img_select) return;
    // The current colour is read first so that only the alpha changes and the tint stays.
    engine::Color colour = img_select->color();
    // The alpha channel takes the raw number, so a selected mark is fully opaque.
    colour.a = selected ? kSelectedAlpha : 0;
    img_select->setColor(colour);
}

void ItemHeroSelect::onClick() {
    if (hero && on_click_call_back) on_click_call_back(hero);
}
