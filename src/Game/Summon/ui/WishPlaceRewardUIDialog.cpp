/*
 * Fills a pop-up with one box per wish place, and each box with one icon per weight row. Boxes
 * come from the dialog's own pool and icons from the shared UIThingPool; both are put back on
 * hiding and again before each fill, so nothing from the last showing mixes with the new content.
 * The pool needs the template given in OnAwake before OnShowDialog can spawn from it.
 */
#include "Game/Summon/ui/WishPlaceRewardUIDialog.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Summon/WishConfig.h"
#include "engine/core/Node.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<WishPlaceRewardUIDialog> kScreen{"Summon/SummonPlaceRewardUIDialog"};
}

void ItemWishPlaceRewardBoxUITpl::OnHide() {
    _ReturnIcons();
    ItemPlaceRewardBoxUITplGen::OnHide();
}

// The box's id is the key its icons were spawned under, so only this box's icons go back and those
// of the other boxes stay.
void ItemWishPlaceRewardBoxUITpl::_ReturnIcons() {
    UIThingPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
}

void ItemWishPlaceRewardBoxUITpl::SetConfig(int place_id, const std::vector<WishWeightConfig*>& rows) {
    _ReturnIcons();
    for (const auto* row : rows) {
        UIThing* icon = UIThingPool::getInstance().Spawn(c_context_box->node(), static_cast<int>(id()));
        if (!icon) continue;
        // A pooled icon may still sit anywhere among its siblings; moving each one last as it is
        // filled keeps the icons in row order.
        icon->node()->setAsLastSibling();
        icon->showThing(ThingFactory::create(row->thing), false, false, false, false, true);
        icon->resetName(row->str_rate);
    }
    auto place = WishConfig::Get(place_id);
    // An id without a config writes an empty text, so a reused box does not keep the name of the
    // place it showed before.
    c_text_desc->setText(place ? place->name() : std::string());
}

void WishPlaceRewardUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<WishPlaceRewardUIDialog>({.mask_alpha = kMaskAlpha});
}

void WishPlaceRewardUIDialog::OnAwake() {
    SummonPlaceRewardUIDialogGen::OnAwake();
    if (c_itemplacerewardboxuitpl) _pool.SetTemplateObjectTemplate(c_itemplacerewardboxuitpl->node());
}

void WishPlaceRewardUIDialog::OnShowDialog(const engine::Any& param) {
    SummonPlaceRewardUIDialogGen::OnShowDialog(param);
    c_text_title->setText(Lang::get("TITLE_WISH_PLACE_REWARD"));
    _pool.DespawnAllToHideLayer();
    for (const auto& [place_id, rows] : WishWeightConfigManager::getInstance().dic__place_id__lst_config) {
        ItemWishPlaceRewardBoxUITpl* box = _pool.Spawn(c_content_list->node());
        if (!box) continue;
        box->node()->setAsLastSibling();
        box->SetConfig(place_id, rows);
    }
}

void WishPlaceRewardUIDialog::OnHideDialog() {
    _pool.DespawnAllToHideLayer();
    SummonPlaceRewardUIDialogGen::OnHideDialog();
}

void WishPlaceRewardUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    SummonPlaceRewardUIDialogGen::OnDestroyed();
}

void WishPlaceRewardUIDialog::_OnClickButton_ok() {
    SummonPlaceRewardUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void WishPlaceRewardUIDialog::_OnClickButton_close() {
    SummonPlaceRewardUIDialogGen::_OnClickButton_close();
    postSound("btn_close");
}
