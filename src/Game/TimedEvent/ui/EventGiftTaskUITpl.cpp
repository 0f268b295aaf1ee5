/*
 * Implements the gift and task tabs as templates. EventListPage owns a tab's life: its pool, its
 * listeners and its countdown. EventGiftPage and EventTaskPage supply _Listen, which chooses the
 * codes that refill the tab, and _Fill, which spawns the rows; the Kind structs supply the codes,
 * types and data sources. When a code fires, _UpdateInfo returns all rows to the pool and _Fill
 * draws them anew through each row's UpdateInfo. Rows change no counts themselves: new numbers
 * reach them only with the next refill.
 */
#include "Game/TimedEvent/ui/EventGiftTaskUITpl.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/PackBuyScreen.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Task/TaskCommand.h"
#include "Game/Task/TaskProxy.h"
#include "Game/TimedEvent/EventCountDown.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"
#include "Game/TimedEvent/ui/EventUIDialog.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"

namespace {
using ServerShared::TaskCondition;
using ServerShared::TaskState;

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

// Tasks of a feature the player has not unlocked stay out of the list.
bool taskUnlocked(int condition) {
    // Maps a task's condition to the feature that must be open: a TRIAL_FIGHT task is listed only
    // once TRIAL is open. A condition that is not in the table has no gate and is always listed,
    // so a task for a new locked feature needs its own entry.
    static const std::pair<TaskCondition, ServerShared::LevelOpenID> kGates[] = {
        {TaskCondition::HERO_TRAIN_COUNT, ServerShared::LevelOpenID::HERO_TRAIN},
        {TaskCondition::TRIAL_FIGHT, ServerShared::LevelOpenID::TRIAL},
        {TaskCondition::SKY_TOWER_FAST_FIGHT, ServerShared::LevelOpenID::SKY_TOWER},
        {TaskCondition::ARMOR_STRENGTHEN_COUNT, ServerShared::LevelOpenID::ARMOR_STRENGTHEN},
        {TaskCondition::ARMOR_MAKE_COUNT, ServerShared::LevelOpenID::ARMOR_MAKE_NORMAL},
        {TaskCondition::CHALLENGE_COUNT, ServerShared::LevelOpenID::AREAN},
        {TaskCondition::HERO_TRAVEL_COUNT, ServerShared::LevelOpenID::ADVENTURE},
    };
    for (const auto& [gated, gate] : kGates)
        if (condition == static_cast<int>(gated)) return Utils::CheckLevelOpen(static_cast<int32_t>(gate));
    return true;
}
}  // namespace

void GodGift::Buy(const Config& config) {
    // The callback asks for the gift counts again; the tab listens for UPDATE_GOD_GIFT_INFO and
    // refills when it fires.
    Tavrel::openScreen(PackBuyScreen{config, [] { EventManager::Instance().RequestEventGodGiftInfo(); }});
}
void LuckyPlaceGift::Buy(const Config& config) {
    Tavrel::openScreen(PackBuyScreen{config, [] { EventManager::Instance().RequestEventLuckyPlaceGiftInfo(); }});
}

// ---- a tab of rows ----

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::OnAwake() {
    Gen::OnAwake();
    // The row template is looked up by name inside the tab's own tree, so kRowTemplate has to
    // match the node's name in the prefab.
    if (engine::Node* row = this->node()->findDeep(Kind::kRowTemplate)) _pool.SetTemplateObjectTemplate(row);
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::OnShow() {
    Gen::OnShow();
    // A second OnShow without a hide in between would register the listener and the tick twice,
    // while _Release removes them once.
    if (_attached) return;
    _attached = true;
    // OnShow does not fill the rows itself: _UpdateInfo runs only through the listener attached
    // here.
    _Listen(true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventListPage::_OnSecondsUpdate});
    // Shows the time left at once instead of after the first tick.
    _OnSecondsUpdate();
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::OnHide() {
    _Release();
    Gen::OnHide();
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::OnDestroyed() {
    // Covers a tab destroyed while still shown. It also returns the rows to the pool before the
    // pool's assets are unloaded.
    _Release();
    _pool.UnloadAllAsset();
    Gen::OnDestroyed();
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::_Release() {
    if (_attached) {
        _Listen(false);
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventListPage::_OnSecondsUpdate});
    }
    _attached = false;
    // Runs even when nothing was attached. The tab's id is the group its rows were spawned under,
    // so only this tab's rows are returned.
    _pool.Despawn(static_cast<int>(this->id()));
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::_UpdateInfo(const engine::Any&) {
    const int group = static_cast<int>(this->id());
    // Each refill starts from an empty list; without this the new rows would be added below the
    // old ones.
    _pool.Despawn(group);
    if (this->c_text_name) this->c_text_name->setText(EventManager::Instance().GetEventItemName(Kind::kItemType));
    _Fill(group);
}

template <class Gen, class Kind, class Row>
void EventListPage<Gen, Kind, Row>::_OnSecondsUpdate() {
    // Uses kCountDownType, not the kItemType that names the tab. They differ for GodTask, which
    // takes its title from item 4 and its time from type 2; the other three kinds use one number
    // for both.
    ShowEventItemTimeLeft<typename Kind::Dialog>(Kind::kCountDownType, this->c_text_count_down.get());
}

// ---- a gift row ----

template <class Self, class Gen, class Gift>
void EventGiftRow<Self, Gen, Gift>::OnAwake() {
    Gen::OnAwake();
    // UpdateInfo may call OnAwake by hand, so the list is rebuilt from empty to keep it at three
    // entries.
    _lst_thing.clear();
    // A missing icon still takes a place as null, so index i here keeps matching the i-th thing in
    // UpdateInfo.
    for (const auto* icon : {&this->c_uithinguitpl1, &this->c_uithinguitpl2, &this->c_uithinguitpl3})
        _lst_thing.emplace_back(*icon ? Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>((*icon)->node())
                                      : nullptr);
}

template <class Self, class Gen, class Gift>
void EventGiftRow<Self, Gen, Gift>::UpdateInfo(const typename Gift::Config& config, int32_t buy_count) {
    // OnAwake always leaves three entries, so an empty list means it has not run yet on this row.
    if (_lst_thing.empty()) OnAwake();
    // The row keeps its own copy, because the buy click comes later and passes this config to
    // Gift::Buy.
    _config = config;
    this->node()->setName("Gift_" + std::to_string(config.cfg_id()));
    // A limit of 0 leaves nothing to buy: unlike a shop tile, it is not unlimited.
    const int32_t remaining = config.limit_count() - buy_count;
    if (this->c_text_count)
        this->c_text_count->setText(Lang::get("剩余次数：") + std::to_string(remaining) + "/" +
                                    std::to_string(config.limit_count()));
    // With a limit of 5 and 2 bought, 3 remain, the text ends in "3/5" and the button shows. With
    // a limit of 2 and 2 bought, none remain and the button is hidden.
    setShown(this->c_button_buy, remaining >= 1);
    if (this->c_text_price) {
        auto product = ChargeManager::getInstance().getChargeConfig(config.change_cfg_id());
        this->c_text_price->setText(product ? ChargeManager::getInstance().GetLocalizationPriceText(product)
                                            : std::string());
    }
    auto things = ThingFactory::ReadThings(config.thing_des(), "event config reply, gift thing_des");
    for (int i = 0; i < kIcons && i < static_cast<int>(_lst_thing.size()); ++i) {
        UIThing* icon = _lst_thing[i].get();
        if (!icon) continue;
        // Rows are reused, so each icon is switched on or off explicitly. With two things, icons 0
        // and 1 show and icon 2 is hidden; things beyond the third are not drawn.
        const bool shown = i < static_cast<int>(things.size()) && things[i];
        icon->node()->setActive(shown);
        if (shown) icon->showThing(things[i], false, false, false, false, true);
    }
    if (this->c_image_gift)
        if (auto sprite = Utils::loadSprite(kPictureFolder + config.image_show(), this->ownerKey()))
            this->c_image_gift->setSprite(sprite);
}

template <class Self, class Gen, class Gift>
void EventGiftRow<Self, Gen, Gift>::_OnClickButton_buy() {
    Gen::_OnClickButton_buy();
    Gift::Buy(_config);
}

// ---- the gift tab ----

template <class Gen, class Gift, class Row>
void EventGiftPage<Gen, Gift, Row>::_Listen(bool on) {
    auto& bus = EventManager::Instance().observer;
    // Detaching builds the same listener again through _Listener(), so both calls must name the
    // same code and method.
    if (!on) return bus.detach(Gift::kCode, this->_Listener());
    bus.attach(Gift::kCode, this->_Listener(), !Gift::kAsksOnShow);
    // Asked only after the listener is attached, so that the reply finds the tab listening.
    if (Gift::kAsksOnShow) Gift::Ask();
}

template <class Gen, class Gift, class Row>
void EventGiftPage<Gen, Gift, Row>::_Fill(int group) {
    // Without a content node there is nowhere to put rows, and the tab stays empty after the
    // despawn.
    if (!this->c_scroll_view_content) return;
    for (const auto& [cfg_id, config] : Gift::Configs()) {
        Row* row = this->_pool.Spawn(this->c_scroll_view_content->node(), group);
        if (!row) continue;
        // A reused row may sit anywhere among the children; moving it to the end keeps the rows in
        // the order of Configs().
        row->node()->setAsLastSibling();
        row->UpdateInfo(config, Gift::Bought(config.cfg_id()));
    }
}

// The header only declares these member functions and their bodies are in this .cpp, so they are
// instantiated here for other units to link against. A new gift kind needs its own row, list page
// and gift page lines.
template class EventGiftRow<ItemEventGodGiftUITpl, UICodeGenerate::ItemEventGodGiftUITplGen, GodGift>;
template class EventGiftRow<ItemEventLuckyPlaceGiftUITpl, UICodeGenerate::ItemEventLuckyPlaceGiftUITplGen,
                            LuckyPlaceGift>;
template class EventListPage<UICodeGenerate::EventGodGiftUITplGen, GodGift, ItemEventGodGiftUITpl>;
template class EventListPage<UICodeGenerate::EventLuckyPlaceGodGiftUITplGen, LuckyPlaceGift,
                             ItemEventLuckyPlaceGiftUITpl>;
template class EventGiftPage<UICodeGenerate::EventGodGiftUITplGen, GodGift, ItemEventGodGiftUITpl>;
template class EventGiftPage<UICodeGenerate::EventLuckyPlaceGodGiftUITplGen, LuckyPlaceGift,
                             ItemEventLuckyPlaceGiftUITpl>;

// ---- a task row ----

template <class Self, class Gen, class Task>
void EventTaskRow<Self, Gen, Task>::OnAwake() {
    Gen::OnAwake();
    if (this->c_uithinguitpl)
        _ui_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(this->c_uithinguitpl->node());
    if (this->c_button_get_reward) Tavrel::EngineUIEx::setTouchEnabled(this->c_button_get_reward.get(), false);
}

template <class Self, class Gen, class Task>
void EventTaskRow<Self, Gen, Task>::UpdateInfo(const TaskInfo* info) {
    if (!_ui_thing) OnAwake();
    // Touch is off until the config proves to have a link, so a reused row does not keep the
    // setting of its last task.
    if (this->c_button_accept) Tavrel::EngineUIEx::setTouchEnabled(this->c_button_accept.get(), false);
    auto config = info ? TaskConfigManager::getInstance().getConfig(info->cfg_id) : nullptr;
    // Missing info or an unknown config sets the id to 0, which makes the claim handler do
    // nothing. The row's texts and buttons are not redrawn in this case.
    if (!config) {
        _task_id = 0;
        return;
    }
    _task_id = info->cfg_id;
    this->node()->setName("Task_" + std::to_string(_task_id));
    // A task without a link can only be waited on, so its button reads as in progress and takes no
    // touch; with a link it becomes a go button.
    if (config->link.empty()) {
        if (this->c_text_accept) this->c_text_accept->setText(Lang::get("TASK_BUTTON_IN_PROGRESS"));
    } else {
        if (this->c_button_accept) Tavrel::EngineUIEx::setTouchEnabled(this->c_button_accept.get(), true);
        if (this->c_text_accept) this->c_text_accept->setText(Lang::get("TASK_BUTTON_GO"));
    }
    if (this->c_text_content) this->c_text_content->setText(config->content_show);
    // Today's counter, not capped at the target; a target of 0 shows a full bar.
    const int64_t value = TaskProxy::getInstance().getTaskConditionValue(config->task_condition, true);
    if (this->c_text_condition)
        this->c_text_condition->setText(std::to_string(value) + "/" + std::to_string(config->task_value));
    // A value of 3 against a target of 4 sets 0.75. The division is done in double, so large
    // counters lose precision only in the final float.
    if (this->c_slider_condition)
        this->c_slider_condition->setValue(
            config->task_value > 0
                ? static_cast<float>(static_cast<double>(value) / static_cast<double>(config->task_value))
                : 1.0f);
    setShown(this->c_button_view_ad, false);
    // The state picks which of the three buttons shows; NONE is drawn the same way as COMPLETE.
    setShown(this->c_button_accept, info->state == TaskState::ACCEPT);
    setShown(this->c_button_get_reward, info->state == TaskState::GET_REWARD);
    setShown(this->c_button_complete, info->state == TaskState::COMPLETE || info->state == TaskState::NONE);
    // The reward text can hold several entries split by '|', but the row has one icon, so only the
    // first is drawn.
    const auto parts = Tavrel::splitText(config->reward, '|');
    if (!parts.empty() && _ui_thing)
        if (ThingPtr thing = ThingFactory::create(std::string(parts.front())))
            _ui_thing->showThing(thing, false, false, false, false, true);
}

template <class Self, class Gen, class Task>
void EventTaskRow<Self, Gen, Task>::_OnClickButton_complete() {
    Gen::_OnClickButton_complete();
    // An id of 0 means the row holds no task, and no request is sent.
    if (_task_id > 0) TaskCommand::requestGetTaskReward(_task_id);
}

template <class Self, class Gen, class Task>
void EventTaskRow<Self, Gen, Task>::_OnClickButton_accept() {
    Gen::_OnClickButton_accept();
    // The row stores only the task id, so the config is looked up again on each click.
    auto config = TaskConfigManager::getInstance().getConfig(_task_id);
    if (!config || config->link.empty()) return;
    // The link is a type and an optional parameter: "12|5" starts type 12 with "5", and "12" alone
    // starts type 12 with an empty parameter.
    const auto parts = Tavrel::splitText(config->link, '|');
    const int type = parts.empty() ? 0 : engine::parseLenient<int>(std::string(parts[0]));
    const std::string param = parts.size() > 1 ? std::string(parts[1]) : std::string();
    LinkUtils::linkStart(type, param);
    // The dialog holding this tab closes once the link has been started, and only if it is loaded
    // and showing. This comes last, after the handler has finished with the row.
    if (auto* dialog = LoadedEventDialog<typename Task::Dialog>())
        if (Tavrel::PopUpManager::instance().IsShow(dialog)) Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

// ---- the task tab ----

template <class Gen, class Task, class Row>
void EventTaskPage<Gen, Task, Row>::_Listen(bool on) {
    // The tab listens on two observers: its own code on EventManager's and TASK_UPDATE on the
    // shared one, and either refills it. Both must be detached here, or a hidden tab would go on
    // refilling.
    if (!on) {
        EventManager::Instance().observer.detach(Task::kCode, this->_Listener());
        Observer::getInstance().detach(ObserverCode::TASK_UPDATE, this->_Listener());
        return;
    }
    EventManager::Instance().observer.attach(Task::kCode, this->_Listener());
    Observer::getInstance().attach(ObserverCode::TASK_UPDATE, this->_Listener(), false);
}

template <class Gen, class Task, class Row>
void EventTaskPage<Gen, Task, Row>::_Fill(int group) {
    auto tasks = TaskProxy::getInstance().getTaskInfoShowByType(Task::kTaskType, true, true);
    // A stable sort keeps tasks that taskDisplayOrder ranks equal in the order the proxy returned
    // them, so they do not swap places between refills.
    std::stable_sort(tasks.begin(), tasks.end(), taskDisplayOrder);
    if (!this->c_transform_content) return;
    for (const auto& task : tasks) {
        // Null entries and tasks of locked features are dropped before a row is taken from the
        // pool.
        if (!task || !taskUnlocked(task->task_condition())) continue;
        Row* row = this->_pool.Spawn(this->c_transform_content->node(), group);
        if (!row) continue;
        row->node()->setAsLastSibling();
        row->UpdateInfo(task.get());
    }
}

// The same rule as for the gift templates: each task kind needs its row, list page and task page
// instantiated here.
template class EventTaskRow<ItemEventGodTaskUITpl, UICodeGenerate::ItemEventGodTaskUITplGen, GodTask>;
template class EventTaskRow<ItemEventLuckyPlaceTaskUITpl, UICodeGenerate::ItemEventLuckyPlaceTaskUITplGen,
                            LuckyPlaceTask>;
template class EventListPage<UICodeGenerate::EventGodTaskUITplGen, GodTask, ItemEventGodTaskUITpl>;
template class EventListPage<UICodeGenerate::EventLuckyPlaceTaskUITplGen, LuckyPlaceTask, ItemEventLuckyPlaceTaskUITpl>;
template class EventTaskPage<UICodeGenerate::EventGodTaskUITplGen, GodTask, ItemEventGodTaskUITpl>;
template class EventTaskPage<UICodeGenerate::EventLuckyPlaceTaskUITplGen, LuckyPlaceTask, ItemEventLuckyPlaceTaskUITpl>;
