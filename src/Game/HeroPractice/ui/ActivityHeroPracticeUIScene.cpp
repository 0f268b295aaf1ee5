/*
 * Runs the practice scene, a bar of pooled tab buttons with one panel per sub-activity, and the
 * login dialog that leads to it. Showing the scene subscribes to configuration, state and red-dot
 * events and then asks for the state. A configuration or state event rebuilds the bar and both
 * maps and ends by showing one panel, provided a season and open sub-activities exist. The tab on
 * show is kept in the shared proxy, so it outlives a rebuild and decides which tab comes back and
 * which click is ignored.
 */
#include "Game/HeroPractice/ui/ActivityHeroPracticeUIScene.h"

#include <algorithm>
#include "Game/HeroPractice/HeroPracticeScreens.h"

#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/HeroPractice/ui/HeroPracticeFightPanels.h"
#include "Game/HeroPractice/ui/HeroPracticePanels.h"
#include "Game/HeroPractice/ui/HeroPracticeUI.h"
#include "Game/HeroPractice/ui/LimitTimeSummonPanel.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/TimedEvent/widgets/EventButtonIconUITpl.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/ButtonClickName.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<ActivityHeroPracticeUIScene> kScene{ActivityHeroPracticeUIScene::PREFAB_PATH};
// Opening the screen by its HeroPracticeScreen request ends in Open(); nothing is read from the
// request itself.
const Tavrel::ScreenEntry<HeroPracticeScreen> kHeroPracticeScreen{
    [](const HeroPracticeScreen&) { ActivityHeroPracticeUIScene::Open(); }};
const Tavrel::ScreenClass<HeroPracticeUIDialog> kDialog{HeroPracticeUIDialog::PREFAB_PATH};

using HeroPracticeUI::setShown;
using T = HeroPracticeActivityType;

HeroPracticeProxy& practice() { return HeroPracticeProxy::getInstance(); }

// A layout without the binder yields an empty reference, so the scene still starts and that tab
// merely has no panel to show.
template <class Panel, class Binder>
engine::Ref<Panel> attachPanel(const Binder& binder) {
    if (!binder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node());
}

// A tab picture arrives later; it lands only on the image it was asked for, and only while the tab still shows
// the same sub-activity.
void loadTabPicture(HeroPracticeButtonIconUITpl* tab, const engine::Ref<engine::Image>& image,
                    const std::string& picture) {
    if (!image) return;
    image->node()->setActive(false);
    engine::Ref<HeroPracticeButtonIconUITpl> owner = tab;
    engine::Ref<engine::Image> target = image;
    const T type = tab->type();
    ItemSprites::load(HeroPracticeProxy::kPictureFolder + picture, static_cast<int>(tab->ownerKey()),
                      [owner, target, type](engine::Shared<engine::Sprite> sprite) {
                          auto* still = owner.get();
                          auto* shown = target.get();
                          // Tabs are pooled: one that asked for the gift picture may show the boss
                          // by the time it arrives. The type noted at the request no longer
                          // matches then, and the picture is dropped. A destroyed tab or image and
                          // a failed load end here too.
                          if (!still || !shown || still->type() != type || !sprite) return;
                          shown->setSprite(sprite);
                          shown->node()->setActive(true);
                      });
    image->node()->setActive(true);
}

}  // namespace

// ---- tab ----

void HeroPracticeButtonIconUITpl::UpdateInfo(T type, const std::string& name, const std::string& img_off,
                                             const std::string& img_on, engine::Callback<void(T)> on_click) {
    // The type is stored before anything else because UpdateRedDot asks the proxy with it, and a
    // late picture is checked against the tab's type.
    _act_type = type;
    _on_click = std::move(on_click);
    const std::string text = Lang::get(name);
    c_text_none->setText(text);
    c_text_select->setText(text);
    loadTabPicture(this, c_image_none, img_off);
    loadTabPicture(this, c_image_select, img_on);
    UpdateRedDot();
}

void HeroPracticeButtonIconUITpl::UpdateRedDot() {
    setShown(c_image_red_dot, practice().GetHeroPracticeActivityRedDot(_act_type));
}

void HeroPracticeButtonIconUITpl::SetSelect(bool selected) {
    ShowTabIconSelection(c_light_none, c_image_select, c_light_select, selected);
}

// Selection is read back from the light's node and not from a flag of its own, so a tab without
// that light always answers false.
bool HeroPracticeButtonIconUITpl::selected() const { return c_light_select && c_light_select->node()->activeSelf(); }

bool HeroPracticeButtonIconUITpl::redDotShown() const {
    return c_image_red_dot && c_image_red_dot->node()->activeSelf();
}

void HeroPracticeButtonIconUITpl::_OnClickButton_click() {
    HeroPracticeButtonIconUITplGen::_OnClickButton_click();
    // A click on the tab already on show stops here, so its panel is not hidden and filled again.
    // ShowPanel sets the value compared here.
    if (_act_type == practice().current_show_activity) return;
    _on_click(_act_type);
}

// ---- scene ----

void ActivityHeroPracticeUIScene::Open(const std::string&) {
    Tavrel::SceneManager::instance().pushScene<ActivityHeroPracticeUIScene>();
}

// Attaches the panels once and prepares the tab template. The template gets its component before
// the pool takes it, so that spawned copies carry it, and is then hidden so that it does not stand
// in the bar as an extra tab.
void ActivityHeroPracticeUIScene::OnAwake() {
    ActivityHeroPracticeUISceneGen::OnAwake();
    _panel_awake_task = attachPanel<PanelAwakeTaskUITpl>(c_panelawaketaskuitpl);
    _panel_summon_count_task = attachPanel<PanelSummonCountTaskUITpl>(c_panelsummoncounttaskuitpl);
    _panel_limit_time_summon = attachPanel<PanelLimitTimeSummonUITpl>(c_panellimittimesummonuitpl);
    _panel_gift = attachPanel<PanelHeroPracticeGiftUITpl>(c_panelheropracticegiftuitpl);
    _panel_challenge_boss = attachPanel<PanelChallengeBossUITpl>(c_panelchallengebossuitpl);
    _panel_play_hero_legand = attachPanel<PanelPlayHeroLegendUITpl>(c_panelplayherolegenduitpl);
    if (c_heropracticebuttoniconuitpl) {
        engine::Node* tab = c_heropracticebuttoniconuitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroPracticeButtonIconUITpl>(tab);
        _pool.SetTemplateObjectTemplate(tab);
        tab->setActive(false);
    }
}

// The listeners are attached before the request goes out, so its reply finds them in place. The
// bar is not built here; it appears when a configuration or state event reaches _Refresh.
void ActivityHeroPracticeUIScene::OnShow() {
    ActivityHeroPracticeUISceneGen::OnShow();
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::HERO_PRACTICE_GET_CONFIG, {this, &ActivityHeroPracticeUIScene::_Refresh}, false);
    bus.attach(ObserverCode::HERO_PRACTICE_GET_INFO, {this, &ActivityHeroPracticeUIScene::_OnInfo}, false);
    bus.attach(ObserverCode::HERO_PRACTICE_UPDATE_TAB_REDDOT, {this, &ActivityHeroPracticeUIScene::_OnTabRedDot},
               false);
    HeroPracticeCommand::RequestHeroPracticeInfo();
}

// Detaches the same three object and method pairs that OnShow attached. An event added there needs
// its counterpart here, or the bus would go on calling a hidden scene.
void ActivityHeroPracticeUIScene::OnHide() {
    ActivityHeroPracticeUISceneGen::OnHide();
    _HideAllPanels();
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::HERO_PRACTICE_GET_CONFIG, {this, &ActivityHeroPracticeUIScene::_Refresh});
    bus.detach(ObserverCode::HERO_PRACTICE_GET_INFO, {this, &ActivityHeroPracticeUIScene::_OnInfo});
    bus.detach(ObserverCode::HERO_PRACTICE_UPDATE_TAB_REDDOT, {this, &ActivityHeroPracticeUIScene::_OnTabRedDot});
}

void ActivityHeroPracticeUIScene::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    ActivityHeroPracticeUISceneGen::OnDestroyed();
}

// Answers null for a type that is not open in the present bar, even if the scene owns a panel for
// it, because the map holds open types only.
Tavrel::UITemplate* ActivityHeroPracticeUIScene::panel(T type) const {
    auto found = _panel_maps.find(type);
    return found == _panel_maps.end() ? nullptr : found->second.get();
}

// Works on the map of the last build, so _Refresh has to call it before clearing that map.
// Otherwise the panel of a sub-activity that has just closed would stay on screen with nothing
// left to hide it.
void ActivityHeroPracticeUIScene::_HideAllPanels() {
    for (auto& [type, shown] : _panel_maps)
        if (auto* p = shown.get()) p->node()->setActive(false);
}

void ActivityHeroPracticeUIScene::_OnInfo(const engine::Any&) {
    _Refresh();
    // If _Refresh stops early for want of a season or an open sub-activity, the old buttons are
    // still in the map, and this loop renews their dots.
    for (auto& [type, tab] : _button_maps)
        if (auto* t = tab.get()) t->UpdateRedDot();
}

void ActivityHeroPracticeUIScene::_OnTabRedDot(const engine::Any& arg) {
    // The event has to carry the enum itself. Any other argument gives null and is ignored, as is
    // a type that has no button in the bar.
    const T* type = arg.tryGet<T>();
    if (!type) return;
    auto found = _button_maps.find(*type);
    if (found != _button_maps.end())
        if (auto* tab = found->second.get()) tab->UpdateRedDot();
}

void ActivityHeroPracticeUIScene::_Refresh(const engine::Any&) {
    _HideAllPanels();
    auto& manager = HeroPracticeConfigManager::getInstance();
    auto global = manager.CurrentGlobalConfig();
    if (!global) {
        engine::log::error("Active Global Config is NULL, Please Check it!");
        return;
    }
    auto active = manager.GetAllActiveActivityList();
    if (active.empty()) {
        engine::log::error("Active Activity Config is NULL, Please Check it!");
        return;
    }
    c_text_title->setText(Lang::get(global->entrance_name()));
    // The scene's own id serves as the pool group, here and at Spawn below, so the buttons handed
    // back are the ones this scene took.
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    // The buttons are pooled: entries of the last build would point at copies now showing other tabs.
    _button_maps.clear();
    _panel_maps.clear();
    const T shown = TabToShow(active, practice().current_show_activity);
    const std::map<T, engine::Ref<Tavrel::UITemplate>> panels = {
        {T::AWAKE_TASK, _panel_awake_task.get()},
        {T::SUMMON_COUNT_TASK, _panel_summon_count_task.get()},
        {T::LIMIT_TIME_SUMMON, _panel_limit_time_summon.get()},
        {T::GIFT, _panel_gift.get()},
        {T::CHALLENGE_BOSS, _panel_challenge_boss.get()},
        {T::PLAY_HERO_LEGAND, _panel_play_hero_legand.get()},
    };
    const int group = static_cast<int>(id());
    for (const auto& activity : active) {
        const T type = static_cast<T>(activity.activity_type());
        // Only panels of active sub-activities are entered in the map. ShowPanel looks them up
        // there, so a closed one cannot be shown.
        if (auto found = panels.find(type); found != panels.end()) _panel_maps[type] = found->second;
        HeroPracticeButtonIconUITpl* tab = _pool.Spawn(c_content_button->node(), group);
        // If no button can be spawned the loop goes on: the panel is already registered and can
        // still be shown, only without a tab.
        if (!tab) continue;
        tab->UpdateInfo(type, activity.name(), activity.img_toggle_off(), activity.img_toggle_on(),
                        {this, [this](T chosen) { ShowPanel(chosen); }});
        // Reused buttons may sit anywhere among their siblings. Moving each one to the end in turn
        // gives the bar the order of the active list.
        tab->node()->setAsLastSibling();
        tab->node()->setName("Tab_" + std::to_string(activity.activity_type()));
        _button_maps[type] = tab;
    }
    // This comes after the loop because ShowPanel looks up the panel and marks the selected button
    // through the two maps just filled.
    ShowPanel(shown);
}

// Static and free of scene state, so the choice depends on its two arguments alone. The fallback
// is the first entry of the list, which makes the order of the list matter.
T ActivityHeroPracticeUIScene::TabToShow(const std::vector<ProtoMessage::MsgActivityHeroPracticeConfig>& active,
                                         T remembered) {
    if (active.empty()) return T::NONE;
    // A remembered tab whose sub-activity has closed would show a panel whose count-down ends the scene at once.
    const bool still_open = std::any_of(active.begin(), active.end(), [remembered](const auto& a) {
        return static_cast<T>(a.activity_type()) == remembered;
    });
    return remembered != T::NONE && still_open ? remembered : static_cast<T>(active.front().activity_type());
}

void ActivityHeroPracticeUIScene::ShowPanel(T type) {
    _HideAllPanels();
    auto& proxy = practice();
    // The type is remembered even when it has no panel, since the next rebuild and the tab clicks
    // compare against this value.
    proxy.current_show_activity = type;
    if (auto* shown = panel(type)) {
        // The limited summon panel is filled before its node is activated, so it does not appear
        // with its previous contents.
        if (type == T::LIMIT_TIME_SUMMON && _panel_limit_time_summon) _panel_limit_time_summon->SetInfo();
        shown->node()->setActive(true);
        if (type == T::LIMIT_TIME_SUMMON) proxy.limit_time_summon_tab_reddot_has_show = true;
        if (type == T::GIFT) proxy.gift_tab_reddot_has_show = true;
        // The seen flags are set before this call, because the button asks the proxy for its dot
        // again. In the opposite order the tab just opened would keep its dot until the next
        // update.
        if (type == T::LIMIT_TIME_SUMMON || type == T::GIFT) _OnTabRedDot(engine::Any(type));
    }
    // Runs over all buttons, so the earlier tab loses its light in the same pass that lights the
    // new one.
    for (auto& [tab_type, tab] : _button_maps)
        if (auto* t = tab.get()) t->SetSelect(tab_type == type);
}

void ActivityHeroPracticeUIScene::_OnClickButton_help() {
    ActivityHeroPracticeUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void ActivityHeroPracticeUIScene::_OnClickButton_close() {
    ActivityHeroPracticeUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
    // The egg machine manager is a shared instance, so a choice made while this scene was open
    // would outlast it; closing sets it back to 0.
    EggMachineManager::Instance().choose_discount_goods = 0;
}

// ---- login pop-up ----

void HeroPracticeUIDialog::OnShowDialog(const engine::Any& param) {
    HeroPracticeUIDialogGen::OnShowDialog(param);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &HeroPracticeUIDialog::_OnSecond});
    // The season is taken once, when the dialog is shown. The count-down and the texts keep to it
    // even if a new configuration arrives meanwhile.
    _config_global = HeroPracticeConfigManager::getInstance().CurrentGlobalConfig();
    // A figure left from an earlier showing goes first, so showing the dialog again does not put
    // two heroes on the same node.
    _DestroySpine();
    c_text_1->setText(Lang::get("女神降临"));
    c_text_2->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_OPEN_2"));
    // Without a season the quality is 0 and both badges are hidden. They exclude each other: 6
    // shows the SSR+ badge, 7 the UR one.
    const int quality = _config_global ? _config_global->screen_quality() : 0;
    setShown(c_image_ssr_plus, quality == 6);
    setShown(c_image_ur, quality == 7);
    if (!_config_global) return;
    if (!_config_global->screen_spine_hero().empty() && c_transform_hero)
        _spine_hero =
            Tavrel::SpineManager::getInstance().getSpine(_config_global->screen_spine_hero(), c_transform_hero->node(),
                                                         true, Tavrel::SpineMaterialType::NOMRAL, false);
    c_text_3->setText(Lang::get(_config_global->screen_desc()));
    c_text_hero_name->setText(Lang::get(_config_global->screen_name()));
    // Called once by hand so that the time is filled in at once and not only at the next tick.
    _OnSecond();
}

void HeroPracticeUIDialog::_OnSecond() {
    if (!_config_global) return;
    const int32_t left = _config_global->end_time() - Tavrel::TimeUtil::now();
    // The end second itself already closes the dialog. With an end time of 1000, at 999 there is 1
    // second left and it stays; at 1000 the result is 0 and it closes with a notice. A late tick
    // at 1003 gives -3, which the text shows as 0.
    if (left < 1) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    }
    c_text_left_time->setText(HeroPracticeUI::TimeLeftText(std::max(left, 0)));
}

// The tick is unregistered before the figure is destroyed, so _OnSecond is no longer called while
// the dialog is taken down.
void HeroPracticeUIDialog::OnHideDialog() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &HeroPracticeUIDialog::_OnSecond});
    _DestroySpine();
    HeroPracticeUIDialogGen::OnHideDialog();
}

void HeroPracticeUIDialog::_DestroySpine() {
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
}

void HeroPracticeUIDialog::_OnClickButton_go() {
    HeroPracticeUIDialogGen::_OnClickButton_go();
    Tavrel::LogService::LogButtonClick(std::string(Tavrel::ButtonClickName::MAIN_HERO_PRACTICE));
    auto& popups = Tavrel::PopUpManager::instance();
    popups.RemovePopUp(this);
    auto* gifts = dynamic_cast<Tavrel::UIDialog*>(Tavrel::UIManager::instance().GetUI(CustomGiftScreen::kClass));
    // The cast gives null when the gift screen is not there or is no dialog, and only one that is
    // really showing is removed. Both pop-ups are taken away before the scene opens, so neither is
    // left lying over it.
    if (gifts && popups.IsShow(gifts)) popups.RemovePopUp(gifts);
    ActivityHeroPracticeUIScene::Open();
}

void HeroPracticeUIDialog::_OnClickButton_close() {
    HeroPracticeUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
