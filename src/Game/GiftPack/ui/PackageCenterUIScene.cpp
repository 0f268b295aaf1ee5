/*
 * Runs the gift centre scene, where each tab toggle stands for one panel. OnAwake attaches the
 * panel components and collects their nodes, OnShowScene settles which tabs are offered and opens
 * the first page, and after that OpenPanel or the toggle handlers swap pages. Both routes hide the
 * listed panels before showing one, so a single page is active. _if_open_panel records that
 * OpenPanel has picked a page, which stops _CheckMenuItemState from moving the selection when the
 * first-charge info changes.
 */
#include "Game/GiftPack/ui/PackageCenterUIScene.h"

#include <charconv>
#include "Game/GiftPack/GiftPackScreens.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/ui/GiftPanels.h"
#include "Game/GiftPack/ui/PanelSummonPackageUITpl.h"
#include "Game/Player/UserSession.h"
#include "Game/Skin/ui/SkinGiftBagPanel.h"
#include "engine/ui/Toggle.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "platform/GameSDKManager.h"
#include "platform/PanelGoldChargeUITpl.h"
#include "platform/PlatformViews.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<PackageCenterUIScene> kScene{PackageCenterUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<PackageCenterScreen> kPackageCenterScreen{
    [](const PackageCenterScreen& s) { PackageCenterUIScene::Open(s.panel); }};

bool review() { return VersionProxy::Instance().IsReview(); }

using WidgetRefs::show;

template <class W>
engine::Node* nodeOf(const engine::Ref<W>& widget) {
    return widget ? widget->node() : nullptr;
}
}  // namespace

void PackageCenterUIScene::Open(const std::string& param) {
    Tavrel::SceneManager::instance().pushScene<PackageCenterUIScene>();
    if (param.empty()) return;
    int panel = 0;
    // Reads the leading number only, so "2abc" counts as 2. Text that starts with no number, or
    // one too large for int, leaves the scene on the page it already shows.
    auto [end, err] = std::from_chars(param.data(), param.data() + param.size(), panel);
    if (err != std::errc()) return;
    if (auto* scene = Tavrel::UIManager::instance().GetUI<PackageCenterUIScene>()) scene->OpenPanel(panel);
}

bool PackageCenterUIScene::skinTabOpen() {
    if (review() ||
        !Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::HERO_SKIN), "hero_skin"))
        return false;
    return true;
}

void PackageCenterUIScene::OnAwake() {
    PackegeCenterUIDialogGen::OnAwake();
    // Null when the layout lacks the widget; the code that uses these panel pointers checks for
    // that.
    _skin_gift_bag_panel = nodeOf(c_panelskingiftbaguitpl);
    if (_skin_gift_bag_panel) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelSkinGiftBagUITpl>(_skin_gift_bag_panel);
        _skin_gift_bag_panel->setActive(false);
    }
    if (auto* node = nodeOf(c_panelgoldchargeuitpl)) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<platform::views::PanelGoldChargeUITpl>(node);
        _gold_charge_panel = node;
    }
    if (auto* node = nodeOf(c_panelsummonpackageuitpl)) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<PanelSummonPackageUITpl>(node);
        _summon_package_panel = node;
    }
    if (auto* node = nodeOf(c_eventweeklimituitpl)) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<EventWeekLimitUITpl>(node);
        _week_limit_panel = node;
    }
    if (auto* node = nodeOf(c_eventmonthlimituitpl)) {
        Tavrel::SceneObjectEx::AddComponentIfNeeded<EventMonthLimitUITpl>(node);
        _month_limit_panel = node;
    }
    // Copies the pointers, so it has to follow the assignments above. A panel missing from this
    // list would stay visible under the next page, as _hideAllPannel walks nothing else.
    _pannel_list = {_skin_gift_bag_panel, _gold_charge_panel, _summon_package_panel, _week_limit_panel,
                    _month_limit_panel};
}

void PackageCenterUIScene::OnShowScene(const engine::Any& param) {
    PackegeCenterUIDialogGen::OnShowScene(param);
    auto& gifts = GiftDataManager::getInstance();
    const engine::Callback<void()> check{this, &PackageCenterUIScene::_CheckMenuItemState};
    gifts.FistChargeChange.remove(check);
    gifts.FistChargeChange.add(check);
    gifts.ReloadFirstChargeInfo();
    // Runs while no page has been picked yet, so it may select the fallback tab; OpenPanel at the
    // end then puts the real first page in its place.
    _CheckMenuItemState();
    // Hidden first and shown again only if the skin tab is open, which also makes it the first
    // page instead of gold charge.
    show(c_button_skin_gift_bag, false);
    show(c_button_week_limit, !review() && Utils::CheckFunctionOpen("pack_week"));
    show(c_button_month_limit, !review() && Utils::CheckFunctionOpen("pack_month"));
    int panel = kGoldCharge;
    if (skinTabOpen()) {
        show(c_button_skin_gift_bag, true);
        panel = kSkinGiftBag;
    }
    OpenPanel(panel);
}

void PackageCenterUIScene::OnHideScene() {
    PackegeCenterUIDialogGen::OnHideScene();
    GiftDataManager::getInstance().FistChargeChange.remove({this, &PackageCenterUIScene::_CheckMenuItemState});
    // Cleared so that the next showing may use the fallback tab again until OpenPanel picks a
    // page.
    _if_open_panel = false;
}

void PackageCenterUIScene::OpenPanel(int panel) {
    engine::Node* page = nullptr;
    engine::Toggle* toggle = nullptr;
    switch (panel) {
        case kGoldCharge:
            GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_recharge", "1");
            page = _gold_charge_panel;
            toggle = c_button_gold_charge.get();
            break;
        case kWeekLimit:
            page = _week_limit_panel;
            toggle = c_button_week_limit.get();
            break;
        case kMonthLimit:
            page = _month_limit_panel;
            toggle = c_button_month_limit.get();
            break;
        case kSkinGiftBag:
            page = _skin_gift_bag_panel;
            toggle = c_button_skin_gift_bag.get();
            break;
        default:
            return;
    }
    // Checked before anything is hidden, so a missing page or toggle leaves the current page in
    // place instead of a blank scene.
    if (!page || !toggle) return;
    _if_open_panel = true;
    _hideAllPannel();
    // The page goes active before its toggle is set. Should setting the toggle call the tab's
    // handler, _switchTo finds the page already active and stops, without a click sound or log
    // entry; gold charge passes always and runs through.
    page->setActive(true);
    toggle->setIsOn(true);
}

engine::Node* PackageCenterUIScene::shownPanel() const {
    for (engine::Node* panel : _pannel_list)
        if (panel && panel->activeSelf()) return panel;
    return nullptr;
}

void PackageCenterUIScene::_CheckMenuItemState() {
    // In review mode the tabs and the selection are left as they are.
    if (review()) return;
    engine::Toggle* fallback = nullptr;
    engine::Node* fallback_panel = nullptr;
    if (Utils::CheckFunctionHide("pack_summon")) {
        show(c_button_summon_package, false);
        // With the summon tab hidden, the week tab takes over as fallback.
        fallback = c_button_week_limit.get();
        fallback_panel = _week_limit_panel;
    } else {
        // The tab row places the summon tab in its slot.
        fallback = c_button_summon_package.get();
        fallback_panel = _summon_package_panel;
    }
    // fallback_panel is only tested for presence; this method sets the toggle and does not
    // activate the panel itself.
    if (!_if_open_panel && fallback && fallback_panel) fallback->setIsOn(true);
}

void PackageCenterUIScene::_hideAllPannel() {
    for (engine::Node* panel : _pannel_list)
        if (panel && panel->activeSelf()) panel->setActive(false);
}

void PackageCenterUIScene::_switchTo(engine::Node* panel, const char* click_name, bool always) {
    if (!panel) return;
    // Keeps a repeat selection of the open tab from replaying the sound and logging again. With
    // always set, the panel is switched off and on again even when it is already showing.
    if (!always && panel->activeSelf()) return;
    postSound("btn_click");
    _hideAllPannel();
    panel->setActive(true);
    Tavrel::LogService::LogButtonClick(click_name);
}

void PackageCenterUIScene::_OnClickButton_close() {
    PackegeCenterUIDialogGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

void PackageCenterUIScene::_OnClickButton_skin_gift_bag(bool on) {
    // Toggle handlers also receive the off state, which is ignored here because the tab being
    // turned on does the hiding.
    if (on) _switchTo(_skin_gift_bag_panel, "gift_skin", false);
}
void PackageCenterUIScene::_OnClickButton_gold_charge(bool on) {
    if (on) _switchTo(_gold_charge_panel, "gift_diamond", true);
}
void PackageCenterUIScene::_OnClickButton_summon_package(bool on) {
    if (on) _switchTo(_summon_package_panel, "gift_summon", false);
}
void PackageCenterUIScene::_OnClickButton_week_limit(bool on) {
    if (on) _switchTo(_week_limit_panel, "gift_week", false);
}
void PackageCenterUIScene::_OnClickButton_month_limit(bool on) {
    if (on) _switchTo(_month_limit_panel, "gift_month", false);
}
