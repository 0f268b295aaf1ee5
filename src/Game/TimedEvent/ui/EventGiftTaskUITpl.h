#pragma once
// The gift and task tabs of the goddess and of the lucky place, twins over their own messages, counts, requests
// and dialogs. A gift row shows what is left of its limit (a limit of 0 is sold out) and opens the package
// confirm; a task row shows today's counter against its target and claims or follows its link.

#include <cstdint>
#include <string>
#include <vector>

#include "EventGodGiftUITplGen.h"
#include "EventGodTaskUITplGen.h"
#include "EventLuckyPlaceGodGiftUITplGen.h"
#include "EventLuckyPlaceTaskUITplGen.h"
#include "EventProtocol.pb.h"
#include "Game/TimedEvent/EventManager.h"
#include "ItemEventGodGiftUITplGen.h"
#include "ItemEventGodTaskUITplGen.h"
#include "ItemEventLuckyPlaceGiftUITplGen.h"
#include "ItemEventLuckyPlaceTaskUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;
class UIThingClickTips;
class TaskInfo;
class EventUIDialog;
class EventLuckyPlaceUIDialog;

struct GodGift {
    using Config = ProtoMessage::MsgEventGodGiftConfig;
    using Dialog = EventUIDialog;
    static constexpr int kCode = EventManager::UPDATE_GOD_GIFT_INFO;
    static constexpr int32_t kItemType = 3;
    static constexpr int32_t kCountDownType = kItemType;
    // The goddess's tab asks for its counts on show; the lucky place's draws those in hand.
    static constexpr bool kAsksOnShow = true;
    static const engine::OrderedMap<int, Config>& Configs() { return EventManager::Instance().GodGiftConfigMaps; }
    static int32_t Bought(int32_t cfg_id) { return EventManager::Instance().GetGodGiftBuyCount(cfg_id); }
    static void Ask() { EventManager::Instance().RequestEventGodGiftInfo(); }
    static void Buy(const Config& config);
    static constexpr const char* kRowTemplate = "ItemEventGodGiftUITpl";
};

struct LuckyPlaceGift {
    using Config = ProtoMessage::MsgEventLuckyPlaceGiftConfig;
    using Dialog = EventLuckyPlaceUIDialog;
    static constexpr int kCode = EventManager::UPDATE_LUCKY_PLACE_GIFT_INFO;
    static constexpr int32_t kItemType = 33;
    static constexpr int32_t kCountDownType = kItemType;
    static constexpr bool kAsksOnShow = false;
    static const engine::OrderedMap<int, Config>& Configs() {
        return EventManager::Instance().LuckyPlaceGiftConfigMaps;
    }
    static int32_t Bought(int32_t cfg_id) { return EventManager::Instance().GetLuckyPlaceGiftBuyCount(cfg_id); }
    static void Ask() {}
    static void Buy(const Config& config);
    static constexpr const char* kRowTemplate = "ItemEventLuckyPlaceGiftUITpl";
};

struct GodTask {
    using Dialog = EventUIDialog;
    static constexpr int kCode = EventManager::UPDATE_GOD_TASK;
    static constexpr int32_t kTaskType = 14;
    static constexpr int32_t kItemType = 4;
    // The goddess's task tab counts down to the treasure house's end, not its own.
    static constexpr int32_t kCountDownType = 2;
    static constexpr const char* kRowTemplate = "ItemEventGodTaskUITpl";
};

struct LuckyPlaceTask {
    using Dialog = EventLuckyPlaceUIDialog;
    static constexpr int kCode = EventManager::UPDATE_LUCKY_PLACE_TASK;
    static constexpr int32_t kTaskType = 15;
    static constexpr int32_t kItemType = 34;
    static constexpr int32_t kCountDownType = 34;
    static constexpr const char* kRowTemplate = "ItemEventLuckyPlaceTaskUITpl";
};

// The life the gift and task tabs share: rows made from the tab's row template, refilled when `Kind`'s code
// fires while shown, and a countdown each second; listeners and rows are let go when hidden or destroyed.
template <class Gen, class Kind, class Row>
class EventListPage : public Gen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<Row*> rows() const { return _pool.GetActive(static_cast<int>(this->id())); }

  protected:
    // Attaches (or detaches) `_Listener()` to what refills the tab.
    virtual void _Listen(bool on) = 0;
    // Spawns the tab's rows into `group`.
    virtual void _Fill(int group) = 0;
    engine::Callback<void(const engine::Any&)> _Listener() { return {this, &EventListPage::_UpdateInfo}; }

    Tavrel::SceneObjectPool<Row> _pool;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();
    void _Release();

    bool _attached = false;
};

// ---- gifts ----

template <class Self, class Gen, class Gift>
class EventGiftRow : public engine::FreshCloneable<Self, Gen> {
  public:
    static constexpr int kIcons = 3;
    static constexpr const char* kPictureFolder = "Assets/Textures/UIResources/Common/~pictures/Event/EventBig/";

    void OnAwake() override;
    void UpdateInfo(const typename Gift::Config& config, int32_t buy_count);
    const typename Gift::Config& config() const { return _config; }

  protected:
    void _OnClickButton_buy() override;

  private:
    typename Gift::Config _config;
    std::vector<engine::Ref<UIThing>> _lst_thing;
};

class ItemEventGodGiftUITpl
    : public EventGiftRow<ItemEventGodGiftUITpl, UICodeGenerate::ItemEventGodGiftUITplGen, GodGift> {};
class ItemEventLuckyPlaceGiftUITpl
    : public EventGiftRow<ItemEventLuckyPlaceGiftUITpl, UICodeGenerate::ItemEventLuckyPlaceGiftUITplGen,
                          LuckyPlaceGift> {};

template <class Gen, class Gift, class Row>
class EventGiftPage : public EventListPage<Gen, Gift, Row> {
  protected:
    void _Listen(bool on) override;
    void _Fill(int group) override;
};

class EventGodGiftUITpl : public EventGiftPage<UICodeGenerate::EventGodGiftUITplGen, GodGift, ItemEventGodGiftUITpl> {};
class EventLuckyPlaceGodGiftUITpl : public EventGiftPage<UICodeGenerate::EventLuckyPlaceGodGiftUITplGen, LuckyPlaceGift,
                                                         ItemEventLuckyPlaceGiftUITpl> {};

// ---- tasks ----

template <class Self, class Gen, class Task>
class EventTaskRow : public engine::FreshCloneable<Self, Gen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const TaskInfo* info);
    int32_t taskId() const { return _task_id; }

  protected:
    void _OnClickButton_complete() override;
    void _OnClickButton_accept() override;

  private:
    int32_t _task_id = 0;
    engine::Ref<UIThingClickTips> _ui_thing;
};

class ItemEventGodTaskUITpl
    : public EventTaskRow<ItemEventGodTaskUITpl, UICodeGenerate::ItemEventGodTaskUITplGen, GodTask> {};
class ItemEventLuckyPlaceTaskUITpl
    : public EventTaskRow<ItemEventLuckyPlaceTaskUITpl, UICodeGenerate::ItemEventLuckyPlaceTaskUITplGen,
                          LuckyPlaceTask> {};

template <class Gen, class Task, class Row>
class EventTaskPage : public EventListPage<Gen, Task, Row> {
  protected:
    void _Listen(bool on) override;
    void _Fill(int group) override;
};

class EventGodTaskUITpl : public EventTaskPage<UICodeGenerate::EventGodTaskUITplGen, GodTask, ItemEventGodTaskUITpl> {};
class EventLuckyPlaceTaskUITpl
    : public EventTaskPage<UICodeGenerate::EventLuckyPlaceTaskUITplGen, LuckyPlaceTask, ItemEventLuckyPlaceTaskUITpl> {
};
