/*
 * Shows the listed activities as tabs with one panel for the chosen tab: the summon panel, or the
 * rebate panel that cost and charge activities share. The scene spawns the tabs, picks one, and
 * gives the panel its settings before turning it on. The rebate panel then spawns a row per tier,
 * and the row derives its buttons from progress and received ids. Data is read from
 * ActivityControll, and reward claims go back to it as requests. Besides the close button, the
 * scene ends when the rebate panel's countdown runs out or when an update finds no activity open.
 */
#include "Game/Activity/ui/ActivityUIScene.h"

#include <algorithm>
#include <charconv>
#include "Game/Activity/ActivityScreens.h"

#include "Game/Common/LinkUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/widgets/EventSummonUITpl.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/widgets/EventButtonIconUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<ActivityUIScene> kScene{ActivityUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<ActivityScreen> kActivityScreen{[](const ActivityScreen&) { ActivityUIScene::Open(); }};
constexpr int kSceneFaq = 170022;
constexpr int kPanelFaq = 1111;
constexpr const char* kPanelFolder = "Assets/Textures/UIResources/Common/~pictures/Event/EventBig/";
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Used when the activity ends while the scene is up. Pop-ups go first, so that one opened over the
// scene does not stay above whatever comes back.
void closeScene() {
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::SceneManager::instance().popScene();
}

bool contains(const google::protobuf::RepeatedField<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Fills the first {cur} and the first {total} of the localized text; a placeholder the text lacks
// is passed over. With "{cur}/{total}", 3 and 10 give "3/10".
std::string progressText(int cur, int total) {
    std::string text = Lang::get("TASK_PROGRESS_TEXT");
    auto put = [&text](std::string_view key, int value) {
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(value));
    };
    put("{cur}", cur);
    put("{total}", total);
    return text;
}
}  // namespace

// ---- tier row ----

void ItemActivityTaskUITpl::OnAwake() {
    ItemActivityTaskUITplGen::OnAwake();
    c_text_btn_link->setText(Lang::get("TASK_BUTTON_GO"));
    c_text_btn_disabled->setText(Lang::get("TASK_BUTTON_RECEIVED"));
}

// Keeps a copy of the tier, because clicks come later than the redraw. The copy has to be stored
// before fill(), which reads the link back from it through CheckLink(). Without activity info the
// row stays as it was.
void ItemActivityTaskUITpl::UpdateInfo(const ProtoMessage::MsgActivityTplCostConfig& config) {
    const auto& info = ActivityControll::Instance().GetActivityTplInfo();
    if (!info) return;
    _cost_config = config;
    fill(ActivityTplType::COST, config.cfg_id(), info->cost_count(), config.cost_need(), config.content(),
         config.reward(), contains(info->cost_task_get(), config.cfg_id()));
}

// Charge counterpart of the method above. A reused row may hold both a cost and a charge config;
// _activity_type, set in fill(), decides which one counts.
void ItemActivityTaskUITpl::UpdateInfo(const ProtoMessage::MsgActivityTplChargeConfig& config) {
    const auto& info = ActivityControll::Instance().GetActivityTplInfo();
    if (!info) return;
    _charge_config = config;
    fill(ActivityTplType::CHARGE, config.cfg_id(), info->charge_count(), config.charge_need(), config.content(),
         config.reward(), contains(info->charge_task_get(), config.cfg_id()));
}

void ItemActivityTaskUITpl::fill(ActivityTplType type, int, int progress, int need, const std::string& content,
                                 const std::string& reward, bool received) {
    _activity_type = type;
    c_text_task_desc->setText(Lang::get(content));
    c_text_task_progress->setText(progressText(progress, need));
    c_text_task_desc->setColor(received ? kGrey : kWhite);
    c_text_task_progress->setColor(received ? kGrey : kWhite);
    // Rows are reused, so the buttons are set anew on either path; the link button stays off
    // unless CheckLink() turns it on. With a need of 10, progress 9 is still in progress and
    // progress 10 can be claimed.
    c_button_link->node()->setActive(false);
    if (received || progress < need) {
        c_button_receive_reward->node()->setActive(false);
        CheckLink();
        c_text_btn_disabled->setText(Lang::get(received ? "TASK_BUTTON_RECEIVED" : "TASK_BUTTON_IN_PROGRESS"));
    } else {
        c_button_disabled->node()->setActive(false);
        c_button_receive_reward->node()->setActive(true);
        c_text_btn_receive_reward->setText(Lang::get("TASK_BUTTON_RECEIVE"));
    }
    auto& icons = UIThingClickTipsPool::getInstance();
    const int group = static_cast<int>(id());
    // The icon pool is shared between rows. Using the row's own id as the group keeps this call
    // from taking away icons of other rows.
    icons.DespawnToHideLayer(group);
    for (const auto& part : Tavrel::splitText(reward, '|')) {
        if (part.empty()) continue;
        auto thing = ThingFactory::create(part);
        if (!thing) continue;
        UIThing* icon = icons.Spawn(c_panel_rewards->node(), group);
        if (!icon) continue;
        icon->showThing(thing, received, false, false, false, true);
        // A reused icon may sit anywhere among its siblings; moving it last keeps the icons in the
        // order of the reward text.
        icon->node()->setAsLastSibling();
    }
}

// Points into the row's stored config, so the result holds until the next UpdateInfo(). Null means
// no config yet; an empty text means a tier without a link.
const std::string* ItemActivityTaskUITpl::link() const {
    if (_activity_type == ActivityTplType::COST) return _cost_config ? &_cost_config->link() : nullptr;
    return _charge_config ? &_charge_config->link() : nullptr;
}

// Shows either the link button or the disabled one, so a tier with a link offers the way there in
// place of a dead button.
void ItemActivityTaskUITpl::CheckLink() {
    const std::string* text = link();
    if (!text) return;
    c_button_link->node()->setActive(!text->empty());
    c_button_disabled->node()->setActive(text->empty());
}

void ItemActivityTaskUITpl::_OnClickButton_receive_reward() {
    ItemActivityTaskUITplGen::_OnClickButton_receive_reward();
    auto& activities = ActivityControll::Instance();
    if (_activity_type == ActivityTplType::COST) {
        // An unset protobuf number reads as 0, so such an id is not sent. The row does not mark
        // itself received here; that takes a new UpdateInfo().
        if (_cost_config && _cost_config->cfg_id() > 0) activities.RequestActivityCostReward(_cost_config->cfg_id());
        return;
    }
    if (_charge_config && _charge_config->cfg_id() > 0)
        activities.RequestActivityChargeReward(_charge_config->cfg_id());
}

// A link is a type number and an optional parameter: "8|1" starts type 8 with "1", "8" starts it
// with an empty text, and pieces after the second are ignored. If the head does not begin with a
// number, as in "x|1", from_chars reports an error and nothing opens.
void ItemActivityTaskUITpl::_OnClickButton_link() {
    ItemActivityTaskUITplGen::_OnClickButton_link();
    const std::string* text = link();
    if (!text || text->empty()) return;
    auto parts = Tavrel::splitText(*text, '|');
    int type = 0;
    const std::string& head = parts[0];
    auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), type);
    if (error != std::errc()) return;
    LinkUtils::linkStart(type, parts.size() > 1 ? parts[1] : std::string());
}

// ---- rebate panel ----

void FanliUITpl::OnAwake() {
    FanliUITplGen::OnAwake();
    if (!c_itemactivitytaskuitpl) return;
    // The layout's own row serves as the pool's template. It gets its component before the pool
    // takes it, so that spawned rows have one, and is then hidden so that it does not show as a
    // tier.
    engine::Node* row = c_itemactivitytaskuitpl->node();
    if (!row->getComponent<ItemActivityTaskUITpl>()) row->addComponent<ItemActivityTaskUITpl>();
    _pool.SetTemplateObjectTemplate(row);
    row->setActive(false);
}

// Has to run before the panel is turned on, as _ShowPanel() does, because the redraw reads the
// type and picture stored here.
void FanliUITpl::SetActivityType(ActivityTplType type, const std::string& img_panel, const std::string& name) {
    _activity_type = type;
    _img_panel = img_panel;
    c_text_name->setText(Lang::get(name));
}

void FanliUITpl::OnShow() {
    FanliUITplGen::OnShow();
    if (c_itemactivitytaskuitpl) c_itemactivitytaskuitpl->node()->setActive(false);
    // OnHide() undoes both registrations with the same object and method pairs; otherwise a hidden
    // panel would keep ticking and could close the scene.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &FanliUITpl::_OnSecondsUpdate});
    Observer::getInstance().attach(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO, {this, &FanliUITpl::_UpdateInfo});
    // Runs the first tick at once, so the countdown does not wait a second for its text. If the
    // time is already over, this closes the scene.
    _OnSecondsUpdate();
}

void FanliUITpl::OnHide() {
    FanliUITplGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &FanliUITpl::_OnSecondsUpdate});
    Observer::getInstance().detach(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO, {this, &FanliUITpl::_UpdateInfo});
    _pool.DespawnToHideLayer(static_cast<int>(id()));
}

int FanliUITpl::rowCount() const { return static_cast<int>(_pool.GetActive(static_cast<int>(id())).size()); }

void FanliUITpl::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(id());
    _pool.DespawnToHideLayer(group);
    if (!_img_panel.empty()) {
        // The sprite may arrive after the panel is gone, so the callback keeps a Ref and checks it
        // instead of holding a plain pointer. If no sprite comes, the old picture stays.
        engine::Ref<engine::Image> bg = c_image_bg;
        ItemSprites::load(kPanelFolder + _img_panel, static_cast<int>(ownerKey()),
                          [bg](engine::Shared<engine::Sprite> sprite) {
                              if (auto* image = bg.get(); image && sprite) image->setSprite(sprite);
                          });
    }
    auto& activities = ActivityControll::Instance();
    engine::Node* content = c_transform_content->node();
    // The tiers are copied: the sort of the next redraw reorders the list the rows were filled from.
    if (_activity_type == ActivityTplType::COST) {
        auto tiers = activities.GetActivityTplCostConfig();
        for (const auto& tier : tiers)
            if (auto* row = _pool.Spawn(content, group)) {
                row->UpdateInfo(tier);
                row->node()->setAsLastSibling();
                row->node()->setName("Tier_" + std::to_string(tier.cfg_id()));
            }
        return;
    }
    // Any type other than COST lands here; _ShowPanel() turns this panel on just for COST and
    // CHARGE.
    auto tiers = activities.GetActivityTplChargeConfig();
    for (const auto& tier : tiers)
        if (auto* row = _pool.Spawn(content, group)) {
            row->UpdateInfo(tier);
            row->node()->setAsLastSibling();
            row->node()->setName("Tier_" + std::to_string(tier.cfg_id()));
        }
}

// An end of 1000 shows one second at clock 999 and closes the scene at 1000 or later, so a skipped
// tick does no harm. Without a global config the text is left alone.
void FanliUITpl::_OnSecondsUpdate() {
    const auto& global = ActivityControll::Instance().GetActivityTplGlobalConfig();
    if (!global) return;
    int seconds = std::max(0, global->end_time() - Tavrel::TimeUtil::now());
    if (seconds <= 0) return closeScene();
    c_text_count_down->setText(Utils::GetDayCountDownText("ACTIVITY_TIME", seconds, Utils::DayRest::Units, "#00FF00"));
}

void FanliUITpl::_OnClickButton_help() {
    FanliUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kPanelFaq});
}

// ---- scene ----

void ActivityUIScene::Open(const std::string&) { Tavrel::SceneManager::instance().pushScene<ActivityUIScene>(); }

void ActivityUIScene::OnAwake() {
    ActivityUISceneGen::OnAwake();
    if (c_panelsummonuitpl)
        _event_summon_panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<EventSummonUITpl>(c_panelsummonuitpl->node());
    if (c_fanliuitpl) _fanli_panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<FanliUITpl>(c_fanliuitpl->node());
    if (c_eventbuttoniconuitpl) {
        engine::Node* tab = c_eventbuttoniconuitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<EventButtonIconUITpl>(tab);
        _pool.SetTemplateObjectTemplate(tab);
        tab->setActive(false);
    }
}

void ActivityUIScene::OnShow() {
    ActivityUISceneGen::OnShow();
    auto& activities = ActivityControll::Instance();
    const auto& global = activities.GetActivityTplGlobalConfig();
    c_text_title->setText(global ? Lang::get(global->name()) : std::string());
    // Tabs come first: _ShowPanel() marks the chosen one through _button_maps, which this call
    // fills.
    _InitActivity();
    auto visible = activities.GetActivityTplConfig();
    if (visible.empty()) return;
    int32_t chosen = _activity_id;
    // A tab chosen earlier survives hiding and is used again. With none yet, the first summon
    // activity goes before list order: a cost activity 11 followed by a summon activity 12 opens
    // 12. Without a summon activity the first in the list opens.
    if (chosen == 0) {
        for (const auto& activity : visible)
            if (activity.activity_type() == static_cast<int>(ActivityTplType::SUMMON)) {
                chosen = activity.activity_id();
                break;
            }
        if (chosen == 0) chosen = visible.front().activity_id();
    }
    _ShowPanel(chosen);
    Observer::getInstance().attach(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO, {this, &ActivityUIScene::_UpdateShow});
}

void ActivityUIScene::_InitActivity() {
    const int group = static_cast<int>(id());
    for (const auto& activity : ActivityControll::Instance().GetActivityTplConfig()) {
        EventButtonIconUITpl* tab = _pool.Spawn(c_content_button->node(), group);
        if (!tab) continue;
        const auto type = static_cast<ActivityTplType>(activity.activity_type());
        const int32_t activity_id = activity.activity_id();
        // The reward check captures type and id by value, because it can be asked after the list
        // this loop walks has been replaced.
        tab->UpdateInfo(activity_id,
                        [type, activity_id] { return ActivityControll::Instance().CheckHaveReward(type, activity_id); },
                        activity.name(), activity.img_toggle_off(), activity.img_toggle_on(),
                        {this, [this](int32_t activity_id) { _ShowPanel(activity_id); }});
        tab->node()->setAsLastSibling();
        tab->node()->setName("Tab_" + std::to_string(activity.activity_id()));
        _button_maps[activity.activity_id()] = tab;
    }
}

void ActivityUIScene::_ShowPanel(int32_t activity_id) {
    _activity_id = activity_id;
    // Both panels go off first. Cost and charge share one, so a switch between them has to turn it
    // off and on again to start with the new type.
    if (_event_summon_panel) _event_summon_panel->node()->setActive(false);
    if (_fanli_panel) _fanli_panel->node()->setActive(false);
    const auto* activity = ActivityControll::Instance().GetActivityTplItemConfig(activity_id);
    if (!activity) return;
    auto type = static_cast<ActivityTplType>(activity->activity_type());
    if ((type == ActivityTplType::CHARGE || type == ActivityTplType::COST) && _fanli_panel) {
        _fanli_panel->SetActivityType(type, activity->img_panel(), activity->name());
        _fanli_panel->node()->setActive(true);
    } else if (type == ActivityTplType::SUMMON && _event_summon_panel) {
        _event_summon_panel->SetPlaceID(activity->summon_place());
        // Passed as a function so that the end time is read at each call and follows a changed
        // config; with no config it gives 0.
        _event_summon_panel->SetActivityCentre([] {
            const auto& global = ActivityControll::Instance().GetActivityTplGlobalConfig();
            return global ? global->end_time() : 0;
        });
        _event_summon_panel->node()->setActive(true);
        Tavrel::LogService::LogButtonClick("limited_summon_diamond_icon");
    }
    for (auto& [id, tab] : _button_maps)
        if (tab) tab->SetSelect(id == activity_id);
}

// The same notice makes the rebate panel redraw, so its arrival alone does not mean the end; the
// open state decides.
void ActivityUIScene::_UpdateShow(const engine::Any&) {
    if (!ActivityControll::Instance().CheckActivityIsOpen()) closeScene();
}

void ActivityUIScene::OnHide() {
    ActivityUISceneGen::OnHide();
    if (_event_summon_panel) _event_summon_panel->node()->setActive(false);
    if (_fanli_panel) _fanli_panel->node()->setActive(false);
    Observer::getInstance().detach(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO, {this, &ActivityUIScene::_UpdateShow});
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    // The tabs have just gone back to the pool, so the pointers kept here must not be used again;
    // the next OnShow() fills the map anew.
    _button_maps.clear();
}

void ActivityUIScene::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    ActivityUISceneGen::OnDestroyed();
}

void ActivityUIScene::_OnClickButton_help() {
    ActivityUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kSceneFaq});
}

void ActivityUIScene::_OnClickButton_close() {
    ActivityUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
    // The show type and the chosen discount goods live in singletons that outlast the scene, so
    // they are set back by hand.
    EventManager::Instance().current_show_type = 0;
    EggMachineManager::Instance().choose_discount_goods = 0;
}
