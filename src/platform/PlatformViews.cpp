/*
 * Connects the generated screen classes to the page objects that hold their state. Events run one
 * way: show, hide and click handlers call the generated base and pass the event on to page_ or
 * dialog_. State runs the other way: update copies the page's fields into the widgets, writing
 * only what differs. Dialogs also close from update, once their state object is no longer open, so
 * a click handler never removes its own popup.
 */
#include "platform/PlatformViews.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace platform::views {

namespace {
// No code below reads these four constants; their constructors do the work during static
// initialisation, pairing each class with its screen path.
const Tavrel::ScreenClass<AdLoginUITpl> kAdLogin{"Event/AdLoginUITpl"};
const Tavrel::ScreenClass<PanelGoldChargeUITpl> kGoldCharge{"Event/PanelGoldChargeUITpl"};
const Tavrel::ScreenClass<AdRewardAlertUIDialog> kAdReward{"Common/AdRewardAlertUIDialog"};
const Tavrel::ScreenClass<CommentGuideUIDialog> kCommentGuide{"Common/CommentGuideUIDialog"};

// A missing widget is skipped, and an unchanged text is not set again, since update passes every
// label through here each time it runs.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text && text->text() != value) text->setText(value);
}

// The IsShow test makes repeated calls harmless: update may ask again after the popup has gone.
void closeDialog(Tavrel::UIDialog* dialog) {
    auto& popups = Tavrel::PopUpManager::instance();
    if (popups.IsShow(dialog)) popups.RemovePopUp(dialog);
}

template <class T>
void setShown(const engine::Ref<T>& widget, bool shown) {
    // Compares the node's own active flag, so a hidden parent does not cause repeated writes.
    if (widget && widget->node()->activeSelf() != shown) widget->node()->setActive(shown);
}
}  // namespace

void AdLoginUITpl::OnShow() {
    AdLoginUITplGen::OnShow();
    page_.OnShowPanel();
    page_.RefreshUI();
}

void AdLoginUITpl::OnHide() {
    // Hiding goes in the reverse order of showing: the page stops first, while the generated base
    // is still in its shown state.
    page_.OnHidePanel();
    AdLoginUITplGen::OnHide();
}

void AdLoginUITpl::update() {
    struct Widgets {
        engine::Ref<engine::Text> gold, offline, remine, receive, hasReceive, timeOut;
    };
    const Widgets widgets[2] = {{c_text_gift1_gold_count, c_text_gift1_offline, c_text_gift1_remine,
                                 c_buttonbg_gift1_receive, c_buttonbg_gift1_has_receive, c_buttonbg_gift1_time_out},
                                {c_text_gift2_gold_count, c_text_gift2_offline, c_text_gift2_remine,
                                 c_buttonbg_gift2_receive, c_buttonbg_gift2_has_receive, c_buttonbg_gift2_time_out}};
    // The buttons stay pressable in every state: the server decides whether a gift can be claimed.
    for (int i = 0; i < 2; ++i) {
        const auto& gift = page_.gift[i];
        const auto& w = widgets[i];
        // An empty amount clears the label; formatting it would leave the surrounding words
        // without a number.
        setText(w.gold, gift.gold.empty() ? std::string() : Lang::format("AD_LOGIN_GOLD", gift.gold));
        setText(w.offline, gift.offline);
        setText(w.remine, gift.remineShown ? gift.remine : std::string());
        setShown(w.receive, gift.receiveShown);
        setShown(w.hasReceive, gift.hasReceiveShown);
        // The time-out mark gives way to the other two: a gift flagged both received and timed out
        // shows only as received.
        setShown(w.timeOut, gift.timeOutShown && !gift.receiveShown && !gift.hasReceiveShown);
    }
}

void AdLoginUITpl::_OnClickButton_gift1_receive() {
    AdLoginUITplGen::_OnClickButton_gift1_receive();
    page_._OnClickButton_gift1_receive();
}

void AdLoginUITpl::_OnClickButton_gift2_receive() {
    AdLoginUITplGen::_OnClickButton_gift2_receive();
    page_._OnClickButton_gift2_receive();
}

void PanelGoldChargeUITpl::OnAwake() {
    PanelGoldChargeUITplGen::OnAwake();
    page_.OnAwake();
}

void PanelGoldChargeUITpl::OnShow() {
    PanelGoldChargeUITplGen::OnShow();
    page_.OnShow();
    // The page's OnShow hides the tiles and subscribes but fills in neither products nor the
    // rebate badge, so both are read here for data that arrived earlier. This must follow OnShow,
    // which would hide the tiles again.
    page_.refreshProductsPanel();
    page_._RefreshFirstInfo();
}

void PanelGoldChargeUITpl::OnHide() {
    page_.OnHide();
    PanelGoldChargeUITplGen::OnHide();
}

void PanelGoldChargeUITpl::update() {
    setShown(c_image_bg, page_.imageBgShown);
    setShown(c_image_sh, page_.imageShShown);
    setShown(c_image_fanli, page_.fanliShown);
    setShown(c_image_vip_to_bg, page_.vipToShown);
    setShown(c_panel_vip_lv_progress, page_.progressShown);
    setText(c_text_vip_from_lv, page_.vipFrom.empty() ? std::string() : Lang::format("CHARGE_VIP", page_.vipFrom));
    setText(c_text_vip_to_lv, page_.vipTo.empty() ? std::string() : Lang::format("CHARGE_VIP", page_.vipTo));
    setText(c_text_vip_lv_progress, page_.vipProgress);
    setText(c_text_vip_lv_tips, page_.vipTips);
    // The slider only displays progress, so it is set without notifying listeners, as if no one
    // had moved it.
    if (c_slider_vip_lv_progress && c_slider_vip_lv_progress->value() != page_.slider)
        c_slider_vip_lv_progress->setValueWithoutNotify(page_.slider);
    // The leading :: picks the page class; inside this namespace the bare name means the view.
    for (size_t i = 0; i < ::PanelGoldChargeUITpl::kTiles; ++i) syncTile(i);
}

void PanelGoldChargeUITpl::syncTile(size_t index) {
    const engine::Ref<Tavrel::UIBinder> all[::PanelGoldChargeUITpl::kTiles] = {
        c_itemshoprubyuitpl_1, c_itemshoprubyuitpl_2, c_itemshoprubyuitpl_3,
        c_itemshoprubyuitpl_4, c_itemshoprubyuitpl_5, c_itemshoprubyuitpl_6};
    const auto& tile = page_.tiles[index];
    const auto& binder = all[index];
    setShown(binder, tile.shown);
    // Drawing a pack is left to the plugged-in cell and happens once per product: drawn_ remembers
    // what each tile last got. If tile 2 is hidden and comes back with the same product, only its
    // visibility changes; a different product is drawn anew.
    if (!tile.shown || !tile.product || !binder || drawn_[index] == tile.product) return;
    drawn_[index] = tile.product;
    if (const auto& show = ::PanelGoldChargeUITpl::showTile()) show(binder->node(), tile.product);
}

void PanelGoldChargeUITpl::_OnClickImage_vip_from_bg() {
    PanelGoldChargeUITplGen::_OnClickImage_vip_from_bg();
    page_._OnClickImage_vip_from_bg();
}

void PanelGoldChargeUITpl::_OnClickImage_vip_to_bg() {
    PanelGoldChargeUITplGen::_OnClickImage_vip_to_bg();
    // The page treats this as a click on the current level's badge, so both badges lead to the
    // same VIP dialog.
    page_._OnClickImage_vip_to_bg();
}

void PanelGoldChargeUITpl::_OnClickimg_help() {
    PanelGoldChargeUITplGen::_OnClickimg_help();
    page_._OnClickimg_help();
}

void AdRewardAlertUIDialog::OnShowDialog(const engine::Any& param) {
    AdRewardAlertUIDialogGen::OnShowDialog(param);
    // The adventure info is optional and is handed over before dialog_.OnShowDialog, so it is
    // already in place when that call runs.
    if (param.is<AdventureInfo>()) dialog_.setAdventureInfo(param.get<AdventureInfo>());
    dialog_.OnShowDialog(AdGiftHolder::Instance().state());
    // Rewards are held under this dialog's id. Releasing first drops what an earlier showing under
    // the same id may have left, before showRewards adds the new ones.
    dialog_.releaseRewards(static_cast<int>(id()));
    if (c_go_content) dialog_.showRewards(c_go_content->node(), static_cast<int>(id()));
}

void AdRewardAlertUIDialog::OnHideDialog() {
    // Matches the showRewards call made under the same id when the dialog was shown.
    dialog_.releaseRewards(static_cast<int>(id()));
    AdRewardAlertUIDialogGen::OnHideDialog();
}

void AdRewardAlertUIDialog::update() {
    // The buttons reach only dialog_, so this is where its closing takes effect on screen; the
    // labels are left alone from then on.
    if (!dialog_.open) {
        closeDialog(this);
        return;
    }
    setText(c_text_title, dialog_.title);
    setText(c_text_tips, dialog_.tips);
    setText(c_text_remine, dialog_.remine);
}

void AdRewardAlertUIDialog::_OnClickButton_confirm() {
    AdRewardAlertUIDialogGen::_OnClickButton_confirm();
    dialog_._OnClickButton_confirm();
}

void AdRewardAlertUIDialog::_OnClickButton_cancel() {
    AdRewardAlertUIDialogGen::_OnClickButton_cancel();
    dialog_._OnClickButton_cancel();
}

void CommentGuideUIDialog::OnShowDialog(const engine::Any& param) {
    CommentGuideUIDialogGen::OnShowDialog(param);
    // Must be set on every showing: the flag stays false after an earlier close, and update would
    // remove the popup at once.
    dialog_.open = true;
}

void CommentGuideUIDialog::update() {
    if (!dialog_.open) closeDialog(this);
}

void CommentGuideUIDialog::_OnClickButton_close() {
    CommentGuideUIDialogGen::_OnClickButton_close();
    dialog_._OnClickButton_close();
}

void CommentGuideUIDialog::_OnClickButton_giveup() {
    CommentGuideUIDialogGen::_OnClickButton_giveup();
    dialog_._OnClickButton_giveup();
}

void CommentGuideUIDialog::_OnClickButton_view() {
    CommentGuideUIDialogGen::_OnClickButton_view();
    dialog_._OnClickButton_view();
}

}  // namespace platform::views
