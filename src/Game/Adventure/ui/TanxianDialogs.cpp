/*
 * Runs three pop-ups of the exploration board: the offer of a cell's reward, the question asked
 * when that offer is closed, and the purchase of stamina. Confirming the offer, or choosing to
 * view from the question, plays a video through watchForReward and then asks for the reward;
 * giving up sends a request to drop it. Replies are not handled here: TanxianUITpl listens on the
 * board's observer, closes the question or the purchase when the outcome is announced, and redraws
 * the board.
 */
#include "Game/Adventure/ui/TanxianDialogs.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "Game/Adventure/AdventureScreens.h"
#include "Game/Adventure/CheckerboardCommand.h"
#include "Game/Adventure/CheckerboardConfig.h"
#include "Game/Adventure/CheckerboardProxy.h"
#include "Game/Common/WidgetRefs.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdsManager.h"

namespace {

const Tavrel::ScreenClass<TanxianGridUIDialog> kGrid{TanxianGridUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TanxianCloseConfirmUIDialog> kCloseConfirm{TanxianCloseConfirmUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<TanxianBuyStaminaUIDialog> kBuyStamina{TanxianBuyStaminaUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<TanxianGridScreen> kGridScreen{
    [](const TanxianGridScreen& s) { TanxianGridUIDialog::Open(s.cfg_id); }};
const Tavrel::ScreenEntry<TanxianBuyStaminaScreen> kBuyScreen{
    [](const TanxianBuyStaminaScreen&) { TanxianBuyStaminaUIDialog::Open(); }};

constexpr int kLogSlot = 0;
constexpr int kFailReason = 0;
constexpr int kMinutesPerHour = 60;

CheckerboardProxy& board() { return CheckerboardProxy::Instance(); }

using WidgetRefs::show;

// Null stands for the kinds without a time amount; OnShowDialog then goes on to its WENHAO and
// blank cases.
const char* tipsKey(CheckerboardType type, bool in_hours) {
    switch (type) {
        case CheckerboardType::COIN:
            return in_hours ? "CHECKERBOARD_HOUR_COIN_TIPS" : "CHECKERBOARD_MINUTE_COIN_TIPS";
        case CheckerboardType::EXP:
            return in_hours ? "CHECKERBOARD_HOUR_EXP_TIPS" : "CHECKERBOARD_MINUTE_EXP_TIPS";
        case CheckerboardType::FAST_BATTLE:
            return in_hours ? "CHECKERBOARD_HOUR_FAST_BATTLE_TIPS" : "CHECKERBOARD_MINUTE_FAST_BATTLE_TIPS";
        case CheckerboardType::HERO_EXP:
            return in_hours ? "CHECKERBOARD_HOUR_HERO_EXP_TIPS" : "CHECKERBOARD_MINUTE_HERO_EXP_TIPS";
        case CheckerboardType::SHEN_HE:
            return in_hours ? "CHECKERBOARD_HOUR_SHENHE_TIPS" : "CHECKERBOARD_MINUTE_SHENHE_TIPS";
        default:
            return nullptr;
    }
}

// Watches the video for the waiting reward; on its end the reward is asked for.
void watchForReward(const char* placement, engine::Object* owner, engine::Callback<void()> after_claim) {
    // TanxianUITpl answers this event by lifting the input mask it set for the roll, so the page
    // takes input again.
    board().observer.update(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT_BTN_REFRESH);
    // Read before the video starts, so the id passed on is that of the offer on show even if the
    // board changes meanwhile.
    const int cfg_id = board().CfgId();
    AdWatch::watch(placement, kLogSlot, cfg_id, kFailReason,
                   {owner, [after_claim] {
                        // after_claim runs as soon as the request has been sent, not when its
                        // reply arrives.
                        CheckerboardCommand::Instance().RequestReceiveCheckerboardReward();
                        if (after_claim) after_claim();
                    }});
}

}  // namespace

// ---- the offer

void TanxianGridUIDialog::Open(int32_t cfg_id) {
    Tavrel::PopUpManager::instance().AddPopUp<TanxianGridUIDialog>(
        {.param = engine::Any(cfg_id), .show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
}

void TanxianGridUIDialog::OnShowDialog(const engine::Any& param) {
    TanxianGridUIDialogGen::OnShowDialog(param);
    // tryGet has to name the type that Open packed, int32_t; a missing param or one of another
    // type leaves the dialog without a row.
    const auto* cfg_id = param.tryGet<int32_t>();
    auto row = cfg_id ? CheckerboardConfig::Get(*cfg_id) : nullptr;
    show(c_image_common, false);
    show(c_image_wenhao, false);
    if (!row) return;
    if (c_text_content) c_text_content->setText(row->desc());
    const auto type = static_cast<CheckerboardType>(row->type);
    // From 60 minutes on the hour text is used: 45 gives the minute text with "45", 120 the hour
    // text with what hours(120) returns.
    const bool in_hours = row->minutes >= kMinutesPerHour;
    if (const char* key = tipsKey(type, in_hours)) {
        const std::string amount = in_hours ? CheckerboardConfig::hours(row->minutes) : std::to_string(row->minutes);
        if (c_text_tips) c_text_tips->setText(Lang::format(key, amount));
        if (c_text_title) c_text_title->setText(Lang::get("CHECKERBOARD_TITLE_1"));
        show(c_image_common, true);
    } else if (type == CheckerboardType::WENHAO) {
        if (c_text_tips) c_text_tips->setText(Lang::get("CHECKERBOARD_MINUTE_WEN_HAO_TIPS"));
        if (c_text_title) c_text_title->setText(Lang::get("CHECKERBOARD_TITLE_2"));
        show(c_image_wenhao, true);
    } else {
        // A kind with no text of its own blanks the title and tips, so those of an earlier offer
        // do not remain.
        if (c_text_title) c_text_title->setText({});
        if (c_text_tips) c_text_tips->setText({});
    }
}

void TanxianGridUIDialog::_OnClickButton_confirm() {
    TanxianGridUIDialogGen::_OnClickButton_confirm();
    watchForReward("TanxianGrid", this, {this, [this] { Tavrel::PopUpManager::instance().RemovePopUp(this); }});
}

void TanxianGridUIDialog::_OnClickButton_close() {
    // The dialog is already closed by the base.
    TanxianGridUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().AddPopUp<TanxianCloseConfirmUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
}

// ---- the close confirmation

void TanxianCloseConfirmUIDialog::Close() {
    Tavrel::PopUpManager::instance().RemovePopUp<TanxianCloseConfirmUIDialog>();
}

void TanxianCloseConfirmUIDialog::_OnClickButton_giveup() {
    TanxianCloseConfirmUIDialogGen::_OnClickButton_giveup();
    auto& popups = Tavrel::PopUpManager::instance();
    popups.RemovePopUp<TanxianCloseConfirmUIDialog>();
    popups.RemovePopUp<TanxianGridUIDialog>();
    // The id is read before the give-up request goes out, so the log names the offer being
    // dropped.
    Tavrel::LogService::LogRewardAdsGetReward(kLogSlot, board().CfgId(), 0);
    CheckerboardCommand::Instance().RequestGiveUpCheckerboardReward();
    // Has TanxianUITpl lift the input mask that was set for the roll.
    board().observer.update(CheckerboardProxy::RANDOM_CHECKERBOARD_POINT_BTN_REFRESH);
}

void TanxianCloseConfirmUIDialog::_OnClickButton_view() {
    TanxianCloseConfirmUIDialogGen::_OnClickButton_view();
    // No follow-up is passed: TanxianUITpl removes this pop-up when the reward is reported as
    // received, now or earlier.
    watchForReward("TanxianClose", this, {});
}

// ---- the stamina purchase

void TanxianBuyStaminaUIDialog::Open() {
    Tavrel::PopUpManager::instance().AddPopUp<TanxianBuyStaminaUIDialog>(
        {.show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void TanxianBuyStaminaUIDialog::Close() { Tavrel::PopUpManager::instance().RemovePopUp<TanxianBuyStaminaUIDialog>(); }

void TanxianBuyStaminaUIDialog::OnShowDialog(const engine::Any& param) {
    TanxianBuyStaminaUIDialogGen::OnShowDialog(param);
    _count = 1;
    _draw();
}

void TanxianBuyStaminaUIDialog::OnHideDialog() {
    _count = 1;
    TanxianBuyStaminaUIDialogGen::OnHideDialog();
}

void TanxianBuyStaminaUIDialog::_draw() {
    if (c_inputfield_count) c_inputfield_count->setText(std::to_string(_count));
    // The price depends on how many were bought before as well as on the count; without board info
    // it is reckoned from 0 bought.
    const int bought = board().CheckerboardInfo ? board().CheckerboardInfo->buy_count() : 0;
    if (c_text_cost) c_text_cost->setText(std::to_string(CheckerboardProxy::StaminaPrice(bought, _count)));
}

void TanxianBuyStaminaUIDialog::_OnClickButton_add() {
    TanxianBuyStaminaUIDialogGen::_OnClickButton_add();
    // At 99 another tap leaves 99, and _OnClickButton_sub likewise stops at 1, so the count sent
    // on confirm stays in that range.
    _count = std::min(_count + 1, kMaxCount);
    _draw();
}

void TanxianBuyStaminaUIDialog::_OnClickButton_sub() {
    TanxianBuyStaminaUIDialogGen::_OnClickButton_sub();
    _count = std::max(_count - 1, 1);
    _draw();
}

void TanxianBuyStaminaUIDialog::_OnChangeInputField_count() {
    if (!c_inputfield_count) return;
    const std::string text = c_inputfield_count->text();
    // Parsed wide and clamped afterwards, so a large entry such as 5000000000 becomes 99 instead
    // of failing, while 0 and -5 become 1. Empty text, "12a" or a number beyond long long is
    // rejected, and then the typed text is left in the field as well.
    long long value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return;  // not a number: the count stays
    _count = static_cast<int>(std::clamp<long long>(value, 1, kMaxCount));
    _draw();
}

void TanxianBuyStaminaUIDialog::_OnClickButton_confirm() {
    TanxianBuyStaminaUIDialogGen::_OnClickButton_confirm();
    // TanxianUITpl closes this dialog when the purchase is announced and redraws the stamina.
    CheckerboardCommand::Instance().RequestBuyCheckerboardStamina(_count);
}
