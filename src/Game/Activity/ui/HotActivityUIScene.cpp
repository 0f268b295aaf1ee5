/*
 * Turns the running activities into tabs and switches between the panels behind them. OnShowScene
 * attaches the listeners and asks for fresh data; the update event runs _Refresh, which rebuilds
 * the tabs through _InitActivity and then calls _ShowPanel. A click on a tab reaches _ShowPanel as
 * well, through ShowPanel, so panel switching, tab highlighting and click logging stay in one
 * place. The panels are components set up once in OnAwake on nodes of the scene, while the tabs
 * are pooled and given back on each rebuild and on hide.
 */
#include "Game/Activity/ui/HotActivityUIScene.h"

#include <charconv>
#include "Game/Activity/ActivityScreens.h"

#include "Game/Lobby/LobbyScreens.h"
#include "engine/core/Log.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/LogService.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
// Connects the HotActivityScreen request to Open, so other modules can open the scene with an
// activity id and without including this class.
const Tavrel::ScreenEntry<HotActivityScreen> kHotActivityScreen{
    [](const HotActivityScreen& s) { HotActivityUIScene::Open(s.activity); }};
const Tavrel::ScreenClass<HotActivityUIScene> kScene{HotActivityUIScene::PREFAB_PATH};
constexpr int kSceneFaq = 164728;

// Gives the name under which a selection is logged. An id without a case returns nullptr, and
// _ShowPanel then logs nothing, so a new activity needs a case here to be counted.
const char* clickName(ActivityHotId id) {
    switch (id) {
        case ActivityHotId::CHARGE_KEEP:
            return "popular_recharge_continuous";
        case ActivityHotId::CHARGE_ALL:
            return "popular_recharge";
        case ActivityHotId::CHARGE_DAILY:
            return "popular_recharge_daily";
        case ActivityHotId::WISH_GEM:
            return "popular_bless_gem";
        case ActivityHotId::WISH_SPECIAL_ARMOR:
            return "popular_bless_craft";
        case ActivityHotId::WISH_SHEN_HE:
            return "popular_bless_holycore";
        case ActivityHotId::WISH_TRAIN:
            return "popular_bless_train";
        case ActivityHotId::SHOP:
            return "popular_shop";
        default:
            return nullptr;
    }
}

// Finds or adds the panel component on the binder's node. A layout without that binder gives an
// empty ref, which is why _ShowPanel tests each panel before using it.
template <class Panel>
engine::Ref<Panel> panelOn(const engine::Ref<Tavrel::UIBinder>& binder) {
    if (!binder) return {};
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(binder->node());
}
}  // namespace

void HotActivityUIScene::Open(const std::string& param) {
    int id = 0;
    auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), id);
    auto& scenes = Tavrel::SceneManager::instance();
    // Text that does not start with a number, such as "abc", or one too large for an int sets
    // error. The scene then opens with no choice of its own, and the activity remembered in the
    // proxy stays as it was.
    if (param.empty() || error != std::errc()) return scenes.pushScene<HotActivityUIScene>();
    auto* scene = dynamic_cast<HotActivityUIScene*>(Tavrel::UIManager::instance().LoadUI<HotActivityUIScene>());
    if (!scene) return;
    // Comes before the push because it stores the id in the proxy, where _Refresh later looks for
    // it. No tabs exist yet on a newly loaded scene, so the highlight is set by that later
    // refresh.
    scene->ShowPanel(static_cast<ActivityHotId>(id));
    scenes.pushScene(scene);
}

void HotActivityUIScene::OnAwake() {
    HotActivityUISceneGen::OnAwake();
    _panel_wish_reward = panelOn<HotActivityWishRewardUITpl>(c_hotactivitywishrewarduitpl);
    _panel_task = panelOn<HotActivityTaskUITpl>(c_hotactivitytaskuitpl);
    _panel_recharge = panelOn<HotActivityRechargeUITpl>(c_hotactivityrechargeuitpl);
    _panel_consume = panelOn<HotActivityConsumeUITpl>(c_hotactivityconsumeuitpl);
    _panel_shop = panelOn<HotActivityShopUITpl>(c_hotactivityshopuitpl);
    if (c_hotactivitybuttoniconuitpl) {
        engine::Node* tab = c_hotactivitybuttoniconuitpl->node();
        Tavrel::SceneObjectEx::AddComponentIfNeeded<HotActivityButtonIconUITpl>(tab);
        _pool.SetTemplateObjectTemplate(tab);
        // The layout's own tab serves as the template for the pool; it is switched off so that it
        // does not appear beside the spawned ones.
        tab->setActive(false);
    }
}

void HotActivityUIScene::OnShowScene(const engine::Any& param) {
    HotActivityUISceneGen::OnShowScene(param);
    auto& bus = Observer::getInstance();
    // The listeners are attached before the request goes out, so even an immediate answer would
    // find them. UPDATE_HOT_ACTIVITY_INFO has two separate handlers, and OnHideScene has to detach
    // both.
    bus.attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityUIScene::_Refresh}, false);
    bus.attach(ObserverCode::TASK_UPDATE, {this, &HotActivityUIScene::_UpdateRedDot}, false);
    bus.attach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityUIScene::_UpdateRedDot}, false);
    HotActivityCommand::RequestHotActivityInfo();
}

void HotActivityUIScene::_Refresh(const engine::Any&) {
    auto configs = HotActivityConfigManager::getInstance().GetAllActiveHotActivityList();
    // With no running activity the method stops before it touches the pool, so tabs already on
    // screen stay. The check also protects the configs.front() call below.
    if (configs.empty()) {
        engine::log::error("Active Activity Config is NULL, Please Check it!");
        return;
    }
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    // The map refers to the tabs just given back to the pool, so it is emptied along with them and
    // refilled by _InitActivity.
    _button_maps.clear();
    // The first listed activity is the default. With ids 3 and 5 running, a remembered 5 opens 5,
    // while a remembered 7 or NONE opens 3.
    auto chosen = static_cast<ActivityHotId>(configs.front().activity_id());
    const auto remembered = HotActivityProxy::getInstance().current_show_activity;
    // A remembered activity that no longer runs falls back to the first listed one.
    for (const auto& config : configs)
        if (remembered != ActivityHotId::NONE && config.activity_id() == static_cast<int>(remembered))
            chosen = remembered;
    // Tabs have to exist before _ShowPanel runs, because it marks the selected one by walking
    // _button_maps.
    _InitActivity(configs);
    _ShowPanel(chosen);
}

void HotActivityUIScene::_InitActivity(const std::vector<ProtoMessage::MsgActivityHotTimeConfig>& configs) {
    for (const auto& config : configs) {
        const auto id = static_cast<ActivityHotId>(config.activity_id());
        // Several activities may map to the same panel, since the choice goes by show type. An
        // activity of type NONE gets no panel but still gets its tab.
        switch (HotActivityProxy::GetShowType(id)) {
            case HotActicityShowType::RECHARGE:
                _panel_maps[id] = _panel_recharge.get();
                break;
            case HotActicityShowType::CONSUME:
                _panel_maps[id] = _panel_consume.get();
                break;
            case HotActicityShowType::TASK:
                _panel_maps[id] = _panel_task.get();
                break;
            case HotActicityShowType::WISH_REWARD:
                _panel_maps[id] = _panel_wish_reward.get();
                break;
            case HotActicityShowType::SHOP:
                _panel_maps[id] = _panel_shop.get();
                break;
            case HotActicityShowType::NONE:
                break;
        }
        // The local id hides the scene's id() method, hence this->id(). The scene id is the pool
        // group, the same one that the despawn calls use.
        auto* tab = _pool.Spawn(c_content_button->node(), static_cast<int>(this->id()));
        if (!tab) continue;
        tab->UpdateInfo(id, config.name(), config.icon_none(), config.icon_select(),
                        {this, &HotActivityUIScene::ShowPanel});
        // Moving each tab to the end as it is handled keeps the row in config order, whatever
        // place a reused object had before.
        tab->node()->setAsLastSibling();
        tab->node()->setName("Tab_" + std::to_string(config.activity_id()));
        _button_maps[id] = tab;
    }
}

void HotActivityUIScene::ShowPanel(ActivityHotId id) { _ShowPanel(id); }

void HotActivityUIScene::_ShowPanel(ActivityHotId id) {
    // Everything is switched off before anything is switched on. Two activities can share a panel,
    // so hiding the unselected ones after activation could hide the chosen panel too.
    for (auto& [activity, panel] : _panel_maps)
        if (panel) panel->node()->setActive(false);
    HotActivityProxy::getInstance().current_show_activity = id;
    switch (HotActivityProxy::GetShowType(id)) {
        case HotActicityShowType::RECHARGE:
            if (_panel_recharge) _panel_recharge->node()->setActive(true);
            break;
        case HotActicityShowType::CONSUME:
            if (_panel_consume) _panel_consume->node()->setActive(true);
            break;
        case HotActicityShowType::TASK:
            if (_panel_task) {
                // The id is set while the panel is still inactive, so its show code does not draw
                // the previous activity.
                _panel_task->SetActivityId(id);
                _panel_task->node()->setActive(true);
            }
            break;
        case HotActicityShowType::WISH_REWARD:
            if (_panel_wish_reward) {
                _panel_wish_reward->SetActivityId(id);
                _panel_wish_reward->node()->setActive(true);
            }
            break;
        case HotActicityShowType::SHOP:
            if (_panel_shop) _panel_shop->SetVisible(true);
            break;
        case HotActicityShowType::NONE:
            break;
    }
    // Each tab is told true or false, so this one pass also clears the old selection.
    for (auto& [activity, tab] : _button_maps)
        if (tab) tab->SetSelect(activity == id);
    if (const char* name = clickName(id)) Tavrel::LogService::LogButtonClick(name);
}

void HotActivityUIScene::_UpdateRedDot(const engine::Any&) {
    for (auto& [activity, tab] : _button_maps)
        if (tab) tab->UpdateRedDot();
}

// Returns null for an activity without a tab, which includes all of them before the first refresh
// and after the scene is hidden.
HotActivityButtonIconUITpl* HotActivityUIScene::tab(ActivityHotId id) const {
    auto found = _button_maps.find(id);
    return found == _button_maps.end() ? nullptr : found->second.get();
}

void HotActivityUIScene::_OnClickButton_help() {
    HotActivityUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kSceneFaq});
}

void HotActivityUIScene::_OnClickButton_close() {
    HotActivityUISceneGen::_OnClickButton_close();
    // Forgets the choice, so the next plain opening starts at the first listed activity.
    // OnHideScene leaves it alone, so a scene that is merely hidden comes back to the same tab.
    HotActivityProxy::getInstance().current_show_activity = ActivityHotId::NONE;
    Tavrel::SceneManager::instance().popScene();
}

void HotActivityUIScene::OnHideScene() {
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _button_maps.clear();
    HotActivityUISceneGen::OnHideScene();
    auto& bus = Observer::getInstance();
    // Each detach repeats the code and method pair of an attach in OnShowScene. A pair left out
    // would keep the hidden scene listening.
    bus.detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityUIScene::_Refresh});
    bus.detach(ObserverCode::TASK_UPDATE, {this, &HotActivityUIScene::_UpdateRedDot});
    bus.detach(ObserverCode::UPDATE_HOT_ACTIVITY_INFO, {this, &HotActivityUIScene::_UpdateRedDot});
}

void HotActivityUIScene::OnDestroyed() {
    HotActivityUISceneGen::OnDestroyed();
    _pool.UnloadUnusedAsset();
}
