/*
 * Runs the tabbed free-reward dialog and the ad gift page inside it. OnAwake registers the pages
 * with the panel control, which has to happen before OnShowDialog or Open asks it to show one. The
 * ad page keeps no gift state of its own: it redraws from ActivityAdManager when that posts an
 * update, and once a second for the countdown. Code outside the dialog works through static
 * functions that look the dialog up by name, so it needs no pointer to it.
 */
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
#include "Game/Item/Thing.h"

#include <charconv>
#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/WelfareCenter.h"

#include "Game/Activity/ActivityAdManager.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Summon/TurntableActionUtil.h"
#include "Game/Summon/widgets/TurntableUITpl.h"
#include "engine/core/Factory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdRecords.h"
#include "platform/AdsManager.h"
#include "update/VersionProxy.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<WelfareCenterUIDialog> kDialog{WelfareCenterUIDialog::PREFAB_PATH};
// A WelfareCenterScreen request ends in Open with the tab as text, so it follows the same parsing
// as a direct call.
const Tavrel::ScreenEntry<WelfareCenterScreen> kWelfareCenterScreen{
    [](const WelfareCenterScreen& s) { WelfareCenterUIDialog::Open(s.tab); }};

constexpr float kMaskAlpha = 0.5f;
// Both lengths are counted from midnight: 12 x 3600 = 43200 for noon and 24 x 3600 = 86400 for the
// day's end.
constexpr int32_t kNoonSeconds = 43200;
constexpr int32_t kDaySeconds = 86400;
// The gold of a gift, as an item text: the icon comes from the item it builds.
constexpr const char* kGoldThing = "1:2:";

bool review() { return VersionProxy::Instance().IsReview(); }

// The binder sits in a function-local static, so it is initialised on first use, even when
// setExplorationPage runs during static initialisation of another source. It stays null until a
// page is set.
WelfareCenter::PageBinder& explorationPage() {
    static WelfareCenter::PageBinder bind = nullptr;
    return bind;
}

// The amount completes the item text, so 50 gold builds the item from "1:2:50". The node is
// switched on only once a sprite has arrived; a failed load leaves it as it was.
void showGoldIcon(const engine::Ref<engine::Image>& image, int gold, int owner) {
    auto thing = ThingFactory::create(kGoldThing + std::to_string(gold));
    if (!thing || !image) return;
    ItemSprites::load(thing->icon_path(), owner, [image](engine::Shared<engine::Sprite> sprite) {
        // The widget is looked up again here, because the load may finish after this function has
        // returned.
        engine::Image* target = image.get();
        if (!target || !sprite) return;
        target->setSprite(sprite);
        target->node()->setActive(true);
    });
}

// The three buttons share one place and each state lights one of them. NONE shares the timed-out
// face with TIME_OUT, so an unknown gift can't be clicked to claim.
void showOne(GiftState state, const engine::Ref<engine::Button>& receive, const engine::Ref<engine::Button>& got,
             const engine::Ref<engine::Button>& timeOut) {
    receive->node()->setActive(state == GiftState::CAN_GOT);
    got->node()->setActive(state == GiftState::HAS_GOT);
    timeOut->node()->setActive(state == GiftState::NONE || state == GiftState::TIME_OUT);
}
}  // namespace

// ---- the ad gift page ----

void NuteXianliUITpl::OnShow() {
    NuteXianliUITplGen::OnShow();
    auto& ads = ActivityAdManager::Instance();
    // Attached before RequestInfo below, so that the reply finds the page already listening.
    ads.observer.attach(ActivityAdManager::UPDATE_AD_LOGIN_INFO, {this, &NuteXianliUITpl::RefreshUI});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &NuteXianliUITpl::OnSecondUpdate});
    if (ads.NeedRequest) ads.RequestInfo();
    // Showing the page counts as viewing it. The flag is set before the red point is posted, so
    // whoever recomputes the point sees the new value, and later showings skip both steps.
    if (!ads.HasView) {
        ads.SetHasViewStatus(true);
        ads.PostRedPoint();
    }
}

// Undoes OnShow with the same object and method pairs; a pair left behind would keep calling a
// hidden page.
void NuteXianliUITpl::OnHide() {
    ActivityAdManager::Instance().observer.detach(ActivityAdManager::UPDATE_AD_LOGIN_INFO,
                                                  {this, &NuteXianliUITpl::RefreshUI});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &NuteXianliUITpl::OnSecondUpdate});
    NuteXianliUITplGen::OnHide();
}

void NuteXianliUITpl::RefreshUI(const engine::Any&) {
    const auto& config = AdCommonConfig::Instance();
    c_text_gift1_gold_count->setText(std::to_string(config.ad_login_gift1_gold));
    c_text_gift2_gold_count->setText(std::to_string(config.ad_login_gift2_gold));
    const int owner = static_cast<int>(ownerKey());
    showGoldIcon(c_image_gift1_icon, config.ad_login_gift1_gold, owner);
    showGoldIcon(c_image_gift2_icon, config.ad_login_gift2_gold, owner);
    c_text_gift1_offline->setText(Lang::get("AD_LOGIN_OFFLINE_DES"));
    c_text_gift2_offline->setText(Lang::get("AD_LOGIN_OFFLINE_DES"));
    ChangeState();
    // Called directly so the countdown matches the new states at once instead of waiting up to a
    // second for the next tick.
    OnSecondUpdate();
}

void NuteXianliUITpl::ChangeState() {
    // Before the first reply both gifts read as not claimable: the page shows its timed-out faces.
    const auto& ads = ActivityAdManager::Instance();
    showOne(ads.GiftStateOf(1), c_button_gift1_receive, c_button_gift1_has_receive, c_button_gift1_time_out);
    showOne(ads.GiftStateOf(2), c_button_gift2_receive, c_button_gift2_has_receive, c_button_gift2_time_out);
}

// One text serves both gifts. Gift 1 counts down to noon and gift 2 to midnight, and gift 2 is
// handled last, so its time wins while both are claimable. At 10:00 toNoon is 43200 - 36000 = 7200
// and toMidnight is 50400; at 13:00 toNoon is -3600, so only gift 2 can still show a time.
void NuteXianliUITpl::OnSecondUpdate() {
    auto& ads = ActivityAdManager::Instance();
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    const int32_t now = Tavrel::TimeUtil::now();
    const int32_t toNoon = today + kNoonSeconds - now;
    const int32_t toMidnight = today + kDaySeconds - now;
    auto& text = c_text_left_time;
    if (ads.GiftStateOf(1) == GiftState::CAN_GOT && toNoon >= 1) {
        text->setText(Lang::get("剩余时间：") + Tavrel::TimeUtil::GetTimeStrHHMMSS(toNoon));
        text->node()->setActive(true);
    } else {
        text->node()->setActive(false);
    }
    // Zero or less means the day counted from is over: the text hides and new states are requested
    // instead of counting below zero.
    if (toMidnight <= 0) {
        text->node()->setActive(false);
        ads.RequestInfo();
        return;
    }
    if (ads.GiftStateOf(2) == GiftState::CAN_GOT) {
        text->setText(Lang::get("剩余时间：") + Tavrel::TimeUtil::GetTimeStrHHMMSS(toMidnight));
        text->node()->setActive(true);
    }
}

void NuteXianliUITpl::_OnClickButton_gift1_receive() {
    NuteXianliUITplGen::_OnClickButton_gift1_receive();
    _Receive(1);
}

void NuteXianliUITpl::_OnClickButton_gift2_receive() {
    NuteXianliUITplGen::_OnClickButton_gift2_receive();
    _Receive(2);
}

// The gift number is captured by value, so the claim made after the video still names the gift
// that was clicked.
void NuteXianliUITpl::_Receive(int gift_no) {
    // Music and sounds are muted for the video and restored after it, whatever its outcome; a failed video
    // is told to the player and claims nothing.
    AdWatch::watch(kPlacement, kAdSlot, gift_no, kFailReason,
                   {this, [gift_no] { ActivityAdManager::Instance().RequestReceive(gift_no); }});
}

// ---- the dialog ----

void WelfareCenterUIDialog::Open(const std::string& param) {
    Tavrel::PopUpOptions options;
    options.mask_alpha = kMaskAlpha;
    auto* dialog = Tavrel::UIManager::instance().LoadUI<WelfareCenterUIDialog>();
    if (!dialog) return;
    Tavrel::PopUpManager::instance().AddPopUp(dialog, options);
    // The red point picks the first page on showing; a given page then replaces it.
    if (param.empty()) return;
    int page = 0;
    auto [end, err] = std::from_chars(param.data(), param.data() + param.size(), page);
    // from_chars reads the leading digits and throws nothing: "3" shows the turntable, while "abc"
    // gives an error and leaves the page chosen on showing.
    if (err == std::errc()) dialog->ShowPanel(page);
}

bool WelfareCenterUIDialog::IsOpen() {
    auto* shown = Tavrel::UIManager::instance().peekUI("WelfareCenterUIDialog");
    // A dialog that is loaded but hidden, itself or through a parent, counts as closed.
    return shown && shown->node()->activeInHierarchy();
}

void WelfareCenterUIDialog::SetUIMask(bool shown) {
    // The cast gives null when no such dialog is loaded, which turns the call into a no-op.
    auto* open = dynamic_cast<WelfareCenterUIDialog*>(Tavrel::UIManager::instance().peekUI("WelfareCenterUIDialog"));
    if (open) open->SetMask(shown);
}

void WelfareCenterUIDialog::OnAwake() {
    WelfareCenterUIDialogGen::OnAwake();
    // Without a binder or a tab node the exploration page is registered as null; its tab and its
    // opening test are still registered.
    auto* exploration = explorationPage() && c_tanxianuitpl ? explorationPage()(c_tanxianuitpl->node()) : nullptr;
    _panel_control.Regist(TANXIAN, exploration, c_toggle_tanxian.get(),
                          [] { return Utils::CheckFunctionOpenAndPrompt("checkerboard"); });
    _panel_control.Regist(NUTEXIANLI, attach<NuteXianliUITpl>(c_nutexianliuitpl), c_toggle_nutexianli.get(),
                          [] { return ActivityAdManager::Instance().IsOpen(); });
    _panel_control.Regist(TURNTABLE, attach<TurntableUITpl>(c_turntableuitpl), c_toggle_turntable.get(),
                          [] { return Utils::CheckFunctionOpenAndPrompt("turntable"); });
    Tavrel::PanelToggleControlOwnerManager::Regist("WelfareCenterUIDialog", this);
}

void WelfareCenterUIDialog::OnShowDialog(const engine::Any& param) {
    WelfareCenterUIDialogGen::OnShowDialog(param);
    // Clears a mask that an animation may have left on in an earlier showing, which would
    // otherwise block input.
    SetMask(false);
    int page = TANXIAN;
    bool chosen = false;
    // The page may come as text or as an int. Empty or unreadable text leaves chosen false and
    // page at TANXIAN, so the red points decide.
    if (const std::string* text = param.tryGet<std::string>(); text && !text->empty()) {
        auto [end, err] = std::from_chars(text->data(), text->data() + text->size(), page);
        chosen = err == std::errc();
    } else if (const int* number = param.tryGet<int>()) {
        page = *number;
        chosen = true;
    }
    if (!chosen) {
        // The array order is the priority: with points lit on tabs 2 and 3, page 2 opens. With
        // none lit, page stays at TANXIAN.
        const std::pair<int, engine::Toggle*> tabs[] = {{TANXIAN, c_toggle_tanxian.get()},
                                                        {NUTEXIANLI, c_toggle_nutexianli.get()},
                                                        {TURNTABLE, c_toggle_turntable.get()}};
        for (const auto& [type, toggle] : tabs) {
            if (!toggle || !Utils::RedPointVisible(toggle->node())) continue;
            page = type;
            break;
        }
    }
    // Overrides even a page given by the caller, since the other two tabs are hidden below in this
    // mode.
    if (review()) page = TURNTABLE;
    ShowPanel(page);
    _panel_control.CheckOpen();
    // Done after CheckOpen, so these two tabs end up hidden whatever it decided about them.
    if (review()) {
        c_toggle_tanxian->node()->setActive(false);
        c_toggle_nutexianli->node()->setActive(false);
    }
}

void WelfareCenterUIDialog::OnHideDialog() {
    WelfareCenterUIDialogGen::OnHideDialog();
    _panel_control.HideAllPanels();
}

void WelfareCenterUIDialog::ShowPanel(int type) {
    // Jump links and callers can pass any number; one outside 1 to 3 leaves the current page as it
    // is.
    if (type < TANXIAN || type > TURNTABLE) return;
    _panel_control.Show(type);
}

bool WelfareCenterUIDialog::IfPanelShowed(int type) { return _panel_control.IfShowed(type); }

void WelfareCenterUIDialog::SetMask(bool value) { c_image_mask->node()->setActive(value); }

void WelfareCenterUIDialog::_OnClickButton_close() {
    WelfareCenterUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp<WelfareCenterUIDialog>();
}

void WelfareCenterUIDialog::_OnClickToggle_tanxian(bool on) {
    // Switching tabs also reports the tab being left, with on false. Returning here keeps the base
    // handler and the click log to the tab that was entered.
    if (!on) return;
    WelfareCenterUIDialogGen::_OnClickToggle_tanxian(on);
    Tavrel::LogService::LogButtonClick("bonus_ludo");
}

void WelfareCenterUIDialog::_OnClickToggle_nutexianli(bool on) {
    if (!on) return;
    WelfareCenterUIDialogGen::_OnClickToggle_nutexianli(on);
    Tavrel::LogService::LogButtonClick("bonus_nuitgift");
}

void WelfareCenterUIDialog::_OnClickToggle_turntable(bool on) {
    if (!on) return;
    WelfareCenterUIDialogGen::_OnClickToggle_turntable(on);
    Tavrel::LogService::LogButtonClick("bonus_roulette");
}

// The turntable's spin masks the open dialog until the wheel rests.
const bool kTurntableMask = TurntableActionUtil::SetHostMask([](bool masked) {
    // Masking requires an open dialog, but unmasking always goes through, so a spin that ends
    // after the dialog was hidden still clears its mask.
    if (!masked || WelfareCenterUIDialog::IsOpen()) WelfareCenterUIDialog::SetUIMask(masked);
});

bool WelfareCenter::isOpen() { return WelfareCenterUIDialog::IsOpen(); }

void WelfareCenter::setInputMask(bool shown) { WelfareCenterUIDialog::SetUIMask(shown); }

// Has to run before the dialog awakes, because OnAwake reads the binder just once. The constant
// true lets a call serve as the initialiser of a namespace-scope constant.
bool WelfareCenter::setExplorationPage(PageBinder bind) {
    explorationPage() = bind;
    return true;
}
