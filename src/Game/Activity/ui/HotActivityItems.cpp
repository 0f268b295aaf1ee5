/*
 * Fills the widgets of the hot activity screens: tab buttons, task rows, the gifts on the
 * charge-keep bar, and the shop shelf with its cells. An update method hands each widget its data,
 * which it keeps for its click handlers, and task, red-dot and purchase state is read from the
 * proxies at that moment. Clicks call back, follow a link, open a screen or send a request without
 * redrawing the widget, so a changed state shows after another update. Pooled icons and cells are
 * grouped by the id of the widget that spawned them.
 */
#include "Game/Activity/ui/HotActivityItems.h"

#include <algorithm>
#include <charconv>

#include "Game/Common/LinkUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Task/TaskCommand.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/PathConst.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<ItemHotActivityShopBuyShelfUITpl> kShelf{"Main/Shop/ItemShopChuChuangTiaoUITpl"};

constexpr const char* kTabPictures = "Assets/Textures/UIResources/Common/~pictures/HotActivity/";
constexpr const char* kChestPictures = "Assets/Textures/UIResources/Common/~pictures/Task/";
constexpr int kMoneyGold = 2;
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1.f};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

using WidgetRefs::show;

// Replaces the first {cur} and the first {total} of the localized text: "{cur}/{total}" with 3 and
// 10 becomes "3/10". A placeholder the text does not contain is passed over.
std::string progressText(std::int64_t cur, std::int64_t total) {
    std::string text = Lang::get("TASK_PROGRESS_TEXT");
    auto put = [&text](std::string_view key, std::int64_t value) {
        if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(value));
    };
    put("{cur}", cur);
    put("{total}", total);
    return text;
}

void setSprite(const engine::Ref<engine::Image>& image, const std::string& path, int owner) {
    if (!image) return;
    // A sprite that fails to load leaves the image with its present picture and colour.
    if (auto sprite = Tavrel::uiHost().loadSprite(path, owner)) {
        image->setSprite(sprite);
        image->setColor(engine::Color::white());
    }
}
}  // namespace

// ---- tab button ----

void HotActivityButtonIconUITpl::UpdateInfo(ActivityHotId act_id, const std::string& name, const std::string& icon_none,
                                            const std::string& icon_select,
                                            engine::Callback<void(ActivityHotId)> on_click) {
    _on_click = std::move(on_click);
    _act_id = act_id;
    c_text_none->setText(Lang::get(name));
    c_text_select->setText(Lang::get(name));
    setSprite(c_image_none, kTabPictures + icon_none, static_cast<int>(id()));
    setSprite(c_image_select, kTabPictures + icon_select, static_cast<int>(id()));
    // Comes after _act_id is set, because the red dot is looked up by that id.
    UpdateRedDot();
}

void HotActivityButtonIconUITpl::UpdateRedDot() {
    show(c_image_red_dot, HotActivityProxy::getInstance().GetHotActivityRedDot(_act_id));
}

void HotActivityButtonIconUITpl::SetSelect(bool selected) {
    if (selected) {
        show(c_light_none, false);
        show(c_image_select, true);
        show(c_light_select, true);
        return;
    }
    show(c_light_none, true);
    show(c_light_select, false);
}

void HotActivityButtonIconUITpl::_OnClickButton_click() {
    HotActivityButtonIconUITplGen::_OnClickButton_click();
    if (_on_click) _on_click(_act_id);
}

// ---- task row ----

void ItemHotActivityTaskUITpl::OnAwake() {
    ItemHotActivityTaskUITplGen::OnAwake();
    c_text_btn_link->setText(Lang::get("TASK_BUTTON_GO"));
    c_text_btn_disabled->setText(Lang::get("TASK_BUTTON_RECEIVED"));
}

void ItemHotActivityTaskUITpl::UpdateInfo(const TaskInfoPtr& task_info) {
    // Returns before storing anything, so a task without configuration leaves the row on its
    // previous task.
    if (!task_info || !task_info->config) return;
    _task_info = task_info;
    const ITaskConfig& row = *task_info->config;
    const std::int64_t value = TaskProxy::getInstance().getTaskConditionValue(row.task_condition, row.is_daily);
    const bool claimed = task_info->state == ServerShared::TaskState::GET_REWARD;
    c_text_task_desc->setText(row.content_show);
    // Progress is capped at the target: a value of 12 against a target of 10 reads as 10 of 10.
    c_text_task_progress->setText(progressText(std::min(value, row.task_value), row.task_value));
    c_text_task_desc->setColor(claimed ? kGrey : kWhite);
    c_text_task_progress->setColor(claimed ? kGrey : kWhite);
    // Hidden up front for the complete state, which does not call CheckLink; in the other states
    // CheckLink decides again.
    show(c_button_link, false);
    if (task_info->state == ServerShared::TaskState::COMPLETE) {
        show(c_button_receive_reward, true);
        show(c_button_disabled, false);
        c_text_btn_receive_reward->setText(Lang::get("TASK_BUTTON_RECEIVE"));
    } else {
        show(c_button_receive_reward, false);
        CheckLink();
        c_text_btn_disabled->setText(Lang::get(claimed ? "TASK_BUTTON_RECEIVED" : "TASK_BUTTON_IN_PROGRESS"));
    }
    auto& icons = UIThingClickTipsPool::getInstance();
    const int group = static_cast<int>(id());
    icons.DespawnToHideLayer(group);
    // Rewards are separated by a bar and empty parts are skipped, so "a||b" yields two parts.
    for (const auto& part : Tavrel::splitText(row.reward, '|')) {
        if (part.empty()) continue;
        auto thing = ThingFactory::create(part);
        if (!thing) continue;
        UIThing* icon = icons.Spawn(c_panel_rewards->node(), group);
        if (!icon) continue;
        icon->showThing(thing, claimed, false, false, false, true);
        icon->node()->setAsLastSibling();
    }
}

std::string ItemHotActivityTaskUITpl::link() const {
    // An empty string covers both no task and no link, so callers need only one test.
    return _task_info && _task_info->config ? _task_info->config->link : std::string();
}

void ItemHotActivityTaskUITpl::CheckLink() {
    const bool linked = !link().empty();
    show(c_button_link, linked);
    show(c_button_disabled, !linked);
}

void ItemHotActivityTaskUITpl::_OnClickButton_receive_reward() {
    ItemHotActivityTaskUITplGen::_OnClickButton_receive_reward();
    if (_task_info && _task_info->cfg_id > 0) TaskCommand::requestGetTaskReward(_task_info->cfg_id);
}

void ItemHotActivityTaskUITpl::_OnClickButton_link() {
    ItemHotActivityTaskUITplGen::_OnClickButton_link();
    const std::string text = link();
    if (text.empty()) return;
    auto parts = Tavrel::splitText(text, '|');
    int type = 0;
    const std::string& head = parts[0];
    // The link is a number with an optional parameter: "12|shop" starts type 12 with "shop", and
    // "12" alone starts it with an empty parameter. A head that does not begin with a number ends
    // the click.
    auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), type);
    if (error != std::errc()) return;
    LinkUtils::linkStart(type, parts.size() > 1 ? parts[1] : std::string());
}

// ---- day gift of the charge-keep bar ----

void ItemHotActivityRechargeGiftUITpl::OnAwake() {
    ItemTaskActiveGiftUITplGen::OnAwake();
    const int owner = static_cast<int>(id());
    setSprite(c_image_gift_close, std::string(kChestPictures) + "chest_close.png", owner);
    setSprite(c_image_gift_canopen, std::string(kChestPictures) + "chest_open.png", owner);
    setSprite(c_image_gift_rewarded, std::string(kChestPictures) + "chest_done.png", owner);
}

void ItemHotActivityRechargeGiftUITpl::setActiveConfig(const ProtoMessage::MsgActivityHotTaskConfig* config,
                                                       int active_max) {
    if (!config) {
        // Without a configuration the click handler has nothing to act on; picture and position
        // stay as they were.
        _active_config.reset();
        return;
    }
    _active_config = *config;
    if (c_text_active) c_text_active->setText(std::to_string(config->task_value()));
    // A bar without a target keeps every gift at its origin.
    float x =
        active_max > 0 ? static_cast<float>(config->task_value()) / static_cast<float>(active_max) * kBarLength : 0.f;
    node()->setAnchoredPosition({x, 0});
    const TaskInfo* info = TaskProxy::getInstance().getTaskInfo(config->task_id());
    engine::Node* closed = c_image_gift_close ? c_image_gift_close->node() : nullptr;
    // Closed is the starting look, so a task the proxy does not know, or one still in progress,
    // appears closed.
    engine::Node* look = closed;
    if (info && info->state == ServerShared::TaskState::GET_REWARD)
        look = c_image_gift_rewarded ? c_image_gift_rewarded->node() : nullptr;
    else if (info && info->state == ServerShared::TaskState::COMPLETE)
        look = c_node_gift_canopen ? c_node_gift_canopen->node() : nullptr;
    // Derived from the chosen look, so a click claims exactly when the openable picture is the one
    // shown. If that node is missing the flag stays false.
    _if_can_get_reward = c_node_gift_canopen && look == c_node_gift_canopen->node();
    setImageShow(look);
}

// Activates the one node that matches and turns the others off; a null look turns them all off.
void ItemHotActivityRechargeGiftUITpl::setImageShow(engine::Node* look) {
    engine::Image* target = nullptr;
    auto pick = [&](engine::Node* node, engine::Image* image) {
        if (!node) return;
        node->setActive(node == look);
        if (node == look) target = image;
    };
    pick(c_image_gift_rewarded ? c_image_gift_rewarded->node() : nullptr, c_image_gift_rewarded.get());
    pick(c_node_gift_canopen ? c_node_gift_canopen->node() : nullptr, c_image_gift_canopen.get());
    pick(c_image_gift_close ? c_image_gift_close->node() : nullptr, c_image_gift_close.get());
    // The button's transitions have to act on the visible picture. With no match the button keeps
    // its previous graphic.
    if (c_button_gift && target) c_button_gift->setTargetGraphic(target);
}

void ItemHotActivityRechargeGiftUITpl::_OnClickButton_gift() {
    ItemTaskActiveGiftUITplGen::_OnClickButton_gift();
    if (!_active_config) return;
    // An openable gift is claimed; in any other state the click shows its rewards instead.
    if (_if_can_get_reward) {
        TaskCommand::requestGetTaskReward(_active_config->task_id());
        return;
    }
    Tavrel::openScreen(TitleRewardScreen{_active_config->reward()});
}

// ---- shop cell and shelf ----

void ItemHotActivityShopBuyUITpl::UpdateInfo(const ProtoMessage::MsgActivityHotShopConfig& config, int bought) {
    _config = config;
    node()->setName("Goods_" + std::to_string(config.cfg_id()));
    ItemShopchuchuangUITpl::UpdateInfo(config.thing_des(), kMoneyGold, config.cost_gold(), bought, config.limit_count(),
                                       static_cast<float>(config.discount()), 0, 0, 0);
}

void ItemHotActivityShopBuyUITpl::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!_config || !CheckAndAlert()) return;
    // Copied into locals because the confirmation runs later, when this pooled cell may already
    // show another item. The request then still names the item the player confirmed, one piece of
    // it.
    const int activity_cfg_id = _config->activity_cfg_id(), cfg_id = _config->cfg_id();
    Utils::ShowShopBuyConfirm(
        Lang::get("购买"), _config->thing_des(), kMoneyGold, _config->cost_gold(),
        {this, [activity_cfg_id, cfg_id] { HotActivityCommand::RequestShopBuy(activity_cfg_id, cfg_id, 1); }}, false,
        std::string());
}

void ItemHotActivityShopBuyShelfUITpl::OnAwake() {
    ItemShopChuChuangTiaoUITplGen::OnAwake();
    if (c_itemshopchuchuanguitpl) _pool.SetTemplateObjectTemplate(c_itemshopchuchuanguitpl->node());
}

void ItemHotActivityShopBuyShelfUITpl::OnDestroyed() {
    _pool.UnloadAllAsset();
    ItemShopChuChuangTiaoUITplGen::OnDestroyed();
}

void ItemHotActivityShopBuyShelfUITpl::UpdateInfo(const std::vector<ProtoMessage::MsgActivityHotShopConfig>& goods) {
    const int group = static_cast<int>(id());
    // The earlier cells return to the pool first, so repeated updates reuse them instead of adding
    // to the shelf.
    _pool.Despawn(group);
    engine::Node* content = c_content_item ? c_content_item->node() : node();
    auto& proxy = HotActivityProxy::getInstance();
    for (const auto& good : goods) {
        int bought = proxy.GetShopBuyCount(good.activity_cfg_id(), good.cfg_id());
        ItemHotActivityShopBuyUITpl* cell = _pool.Spawn(content, group);
        if (!cell) continue;
        // Reused cells may sit anywhere among the siblings; moving each to the end makes the shelf
        // follow the order of goods.
        cell->node()->setAsLastSibling();
        cell->UpdateInfo(good, bought);
    }
}

// The cells remain the pool's and are despawned by the next UpdateInfo, so the pointers hold only
// until then.
std::vector<ItemHotActivityShopBuyUITpl*> ItemHotActivityShopBuyShelfUITpl::cells() const {
    return _pool.GetActive(static_cast<int>(id()));
}
