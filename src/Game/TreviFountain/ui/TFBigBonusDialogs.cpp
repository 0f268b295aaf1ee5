/*
 * Fills two pop-ups from the current season's place id: a preview row whose icons carry percent
 * labels, and a grid of cells from which the player picks a wish target. Both take the season from
 * TreviFountainProxy and the present wish from SummonProxy. A click in the grid just stores a
 * config id, and the ok button sends it through SummonCommand. Reward icons in the preview come
 * from a shared pool grouped by row id, so a row hands them back when it hides.
 */
#include "Game/TreviFountain/ui/TFBigBonusDialogs.h"

#include <fmt/format.h>

#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "Game/Summon/SummonCommand.h"
#include "Game/Summon/SummonProxy.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<TFBigBonusPreviewUIDialog> kPreview{"TreviFountain/TFBigBonusPreviewUIDialog"};
const Tavrel::ScreenClass<ItemTFBigBonusUITpl> kPreviewItem{"TreviFountain/Tpl/ItemTFBigBonusUITpl"};
const Tavrel::ScreenClass<TFChooseBigBonusUIDialog> kChoose{"TreviFountain/TFChooseBigBonusUIDialog"};

void close(Tavrel::UIDialog* dialog) { Tavrel::PopUpManager::instance().RemovePopUp(dialog); }
}  // namespace

// Weights become percentages of their own sum: weights 1 and 3 give 25.000% and 75.000%. The sum
// also takes in rows whose thing can't be read, so the visible labels may then add up to less than
// 100.
void ItemTFBigBonusUITpl::UpdateInfo(bool have_choice, const SummonConfigManager::WeightList& list) {
    auto& icons = UIThingClickTipsPool::getInstance();
    const int group = static_cast<int>(id());
    icons.DespawnToHideLayer(group);
    if (c_itemtfbigbonusuitpl_bigbonus) c_itemtfbigbonusuitpl_bigbonus->node()->setActive(!have_choice);
    double total = 0;
    for (const auto& row : list) total += row->weight();
    for (const auto& row : list) {
        ThingPtr thing = ThingFactory::ReadThing(row->thing(), "summon config reply, weight thing");
        UIThingClickTips* icon = c_context_box ? icons.Spawn(c_context_box->node(), group) : nullptr;
        if (!icon || !thing) continue;
        // A reused node may sit anywhere among its siblings; moving it last keeps the icons in
        // list order.
        icon->node()->setAsLastSibling();
        icon->showThing(thing, false, true);
        // A list whose weights sum to zero would divide by zero, hence the 0.000% label.
        icon->resetName(fmt::format("{:.3f}%", total == 0 ? 0.0 : row->weight() * 100.0 / total));
    }
}

void ItemTFBigBonusUITpl::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    ItemTFBigBonusUITplGen::OnHide();
}

void TFBigBonusPreviewUIDialog::OnAwake() {
    TFBigBonusPreviewUIDialogGen::OnAwake();
    if (c_itemtfbigbonusuitpl) _pool.SetTemplateObjectTemplate(c_itemtfbigbonusuitpl->node());
}

// The place id finds the place, is the key of its wish entry, and is the row type left out of the
// ordinary rewards. With place 7, rows of types 7, 7 and 1 and a wish for the first, the list is
// the wished row followed by the type 1 row.
void TFBigBonusPreviewUIDialog::OnShowDialog(const engine::Any& param) {
    TFBigBonusPreviewUIDialogGen::OnShowDialog(param);
    auto season = TreviFountainProxy::getInstance().CurrentGlobalConfig();
    if (!season) return close(this);
    const int32_t place_id = season->place_id();
    SummonConfigManager::WeightList list;
    const auto& wishes = SummonProxy::getInstance().GetSummonPlaceInfo(place_id).dic_wish_type;
    auto wish = wishes.find(place_id);
    const bool have_choice = wish != wishes.end() && wish->second;
    if (have_choice) list.push_back(wish->second);
    if (auto weights = SummonConfigManager::GetWeightConfigListByPlaceId(place_id))
        for (const auto& row : *weights)
            if (row && row->type() != place_id) list.push_back(row);
    ItemTFBigBonusUITpl* item = c_content_list ? _pool.Spawn(c_content_list->node()) : nullptr;
    if (item) item->UpdateInfo(have_choice, list);
}

void TFBigBonusPreviewUIDialog::OnHideDialog() {
    _pool.DespawnAllToHideLayer();
    TFBigBonusPreviewUIDialogGen::OnHideDialog();
}

void TFBigBonusPreviewUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    TFBigBonusPreviewUIDialogGen::OnDestroyed();
}

void TFBigBonusPreviewUIDialog::_OnClickButton_ok() {
    TFBigBonusPreviewUIDialogGen::_OnClickButton_ok();
    close(this);
}

void TFBigBonusPreviewUIDialog::_OnClickButton_close() {
    // The dialog base closes it; this close button sounds as a closing, not as a click.
    postSound("btn_close");
}

void TFChooseBigBonusUIDialog::OnAwake() {
    TFChooseBigBonusUIDialogGen::OnAwake();
    if (c_selecting_one) _select_thing = c_selecting_one->node()->getOrAddComponent<Game::UIThingSelectable>();
    if (c_uithingselectableuitpl) _pool.SetTemplateObjectTemplate(c_uithingselectableuitpl->node());
}

void TFChooseBigBonusUIDialog::OnShowDialog(const engine::Any& param) {
    TFChooseBigBonusUIDialogGen::OnShowDialog(param);
    _dic_thing_id__bonus_cid.clear();
    _pool.DespawnAllToHideLayer();
    auto& fountain = TreviFountainProxy::getInstance();
    fountain.UpdateBigBonusRP();
    auto season = fountain.CurrentGlobalConfig();
    if (!season) return close(this);
    _place_id = season->place_id();
    const auto& wishes = SummonProxy::getInstance().GetSummonPlaceInfo(_place_id).dic_wish_type;
    auto wish = wishes.find(_place_id);
    if (_select_thing) {
        // A wish entry may exist and still hold null, so both are tested before its thing is read.
        ThingPtr chosen = wish != wishes.end() && wish->second
                              ? ThingFactory::ReadThing(wish->second->thing(), "summon info reply, wish thing")
                              : nullptr;
        if (chosen) {
            _select_thing->showThing(chosen, false, true);
            _select_thing->SetSelectByWish();
        } else {
            _select_thing->SetNoItem();
            _select_thing->HideThingAll();
        }
    }
    for (const auto& row : TreviFountainProxy::OpenBigBonusChoices(_place_id)) {
        ThingPtr thing = ThingFactory::ReadThing(row->thing(), "summon config reply, weight thing");
        Game::UIThingSelectable* cell = c_content_root ? _pool.Spawn(c_content_root->node()) : nullptr;
        if (!cell || !thing) continue;
        cell->node()->setAsLastSibling();
        cell->showThing(thing, false, true);
        cell->SetNoSelecting();
        cell->TabSelecting(false);
        cell->onIconClick = {this, &TFChooseBigBonusUIDialog::_OnChoiceClick};
        // Thing ids are the keys, so if two choices give the same thing, the later row's config id
        // is the one kept.
        _dic_thing_id__bonus_cid[thing->thing_id()] = row->cfg_id();
    }
}

// Marks the clicked cell and remembers its config id for the ok button; no request goes out yet. A
// thing without a map entry leaves the earlier pick in place.
void TFChooseBigBonusUIDialog::_OnChoiceClick(const ThingPtr& thing) {
    if (!thing) return;
    for (Game::UIThingSelectable* cell : _pool.GetActive(0)) {
        cell->SetNoSelecting();
        cell->TabSelecting(cell->thing == thing);
    }
    auto found = _dic_thing_id__bonus_cid.find(thing->thing_id());
    if (found != _dic_thing_id__bonus_cid.end()) _current_select_cid = found->second;
}

void TFChooseBigBonusUIDialog::OnHideDialog() {
    // Zero means nothing picked, so the next opening can't send a choice left from this one.
    _current_select_cid = 0;
    _pool.DespawnAllToHideLayer();
    TFChooseBigBonusUIDialogGen::OnHideDialog();
}

void TFChooseBigBonusUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    TFChooseBigBonusUIDialogGen::OnDestroyed();
}

void TFChooseBigBonusUIDialog::_OnClickButton_ok() {
    TFChooseBigBonusUIDialogGen::_OnClickButton_ok();
    // The pick is passed on before closing, because OnHideDialog sets it back to 0. Without a pick
    // the dialog just closes.
    if (_current_select_cid != 0) SummonCommand::RequestWishSet(_place_id, _current_select_cid);
    close(this);
}
