#pragma once
// The adventure portal: energy that recovers over time and buys summons, summons bought with gold within the
// VIP allowance, and tasks that pay for a number of summons made today (day tasks) or in all (the others).
// Every reply replaces the held state and fires UPDATE_WARCRAFT_CITY_INFO on the global bus; the items a summon
// won wait in the holder until the portal scene has shown them.
//
//   WarcraftCityProxy& portal = WarcraftCityProxy::getInstance();
//   if (!portal.Is_cd) { portal.Is_cd = true; portal.RequestWarcraftCitySummon(1, 1); }

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Item/ThingPtr.h"
#include "WarcraftCity.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/assets/GameConfigManager.h"

enum class WarCraftCityTaskType : int32_t { DAY = 1, HOLIDAY = 2 };
enum class WarCraftCityPlaceType : int32_t { MATERIAL = 1, ANIMAL = 2 };

struct OutlandAdventureConfigManager;
struct OutlandAdventureConfig : Tavrel::ConfigRow<OutlandAdventureConfig, OutlandAdventureConfigManager, int32_t> {
    int32_t cid = 0;
    // Energy stops recovering here.
    int32_t max_num = 0;
    // Seconds from the last recovery to the next.
    int32_t recover_time = 0;
    // Gold prices of the day's purchases in order, ":"-separated; later purchases cost the last.
    std::string buy_count;
    std::string first_reward;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandAdventureConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAdventureConfig> {
    OutlandAdventureConfigManager() : GameConfigManager("cfg/outland/cfg_outland_adventure") {}
};

struct OutlandAdventureTaskConfigManager;
struct OutlandAdventureTaskConfig
    : Tavrel::ConfigRow<OutlandAdventureTaskConfig, OutlandAdventureTaskConfigManager, int32_t> {
    int32_t id = 0;
    // WarCraftCityTaskType: 1 counts today's summons, any other all of them.
    int32_t type = 0;
    int32_t num = 0;
    std::string reward;
    // A text key.
    std::string desc;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct OutlandAdventureTaskConfigManager : Tavrel::GameConfigManager<int32_t, OutlandAdventureTaskConfig> {
    OutlandAdventureTaskConfigManager() : GameConfigManager("cfg/outland/cfg_outland_adventure_task") {}
};

// What the portal can give; rows of kind 2 name an animal's favour item.
struct OutlandAdventureFavorabilityConfigManager;
struct OutlandAdventureFavorabilityConfig
    : Tavrel::ConfigRow<OutlandAdventureFavorabilityConfig, OutlandAdventureFavorabilityConfigManager, int32_t> {
    int32_t id = 0;
    int32_t cid = 0;
    int32_t type = 0;
    std::string thing;
    int32_t weight = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    // The animals of the rows of kind 2, in table order, each once.
    static std::vector<int32_t> AnimalIds();
};
struct OutlandAdventureFavorabilityConfigManager
    : Tavrel::GameConfigManager<int32_t, OutlandAdventureFavorabilityConfig> {
    OutlandAdventureFavorabilityConfigManager() : GameConfigManager("cfg/outland/cfg_outland_adventure_favorability") {}
};

class WarcraftCityProxy : public engine::Object {
  public:
    static WarcraftCityProxy& getInstance();

    // Asks for the portal state now and at every day change.
    void Initialize();
    void RequestWarcraftCityInfo();
    // count 1 is a single summon, 0 the multiple one. Without energy nothing is sent: the purchase dialog opens
    // while purchases are left, else a toast says the energy is short.
    void RequestWarcraftCitySummon(int32_t place_id, int32_t count);
    void showBuySummonDialog();
    void RequestWarcraftCitySummonBuyNum(int32_t count);
    void RequestWarcraftCityGetTaskReward(int32_t task_id);

    // The state of the last reply; none until the first.
    const std::optional<ProtoMessage::MsgWarcraftCityInfo>& GetInfo() const { return _info; }
    const std::vector<OutlandAdventureTaskConfig*>& GetAllTaskConfig() const { return _list_task_config; }
    bool IsRewardTask(int32_t task_id) const;
    bool is_can_reward() const;
    // A task's progress: today's summons for a day task, else all of them.
    int32_t TaskProgress(const OutlandAdventureTaskConfig& task) const;
    // The gold price of buying n more summons today.
    int32_t PriceOf(int32_t n) const;
    // Purchases the player's VIP level still allows today.
    int32_t PurchasesLeft() const;

    // The show of won items.
    bool ShowAnimal();
    int32_t GetRewardThingId() const;
    void ShowThing();
    void ClearRewardShow() { _thing_list.clear(); }
    // Ends a show that its scene left half-way: nothing waits to be shown and no summon is held.
    void CancelShow();

    void OnGetInfo(const ProtoMessage::MsgWarcraftCityInfoResult& result);
    void RefreshTaskConfig();

    engine::Ptr<OutlandAdventureConfig> config;
    bool is_once_summon = false;
    // A summon is under way and its show has not ended.
    bool Is_cd = false;
    bool Is_showing = false;

  private:
    WarcraftCityProxy() = default;
    void _onDayChange(const engine::Any&);
    void _postRedDot();

    std::optional<ProtoMessage::MsgWarcraftCityInfo> _info;
    ProtoMessage::MsgWarcraftCityTaskInfo _task_info;
    std::vector<std::string> _day_task_ids;
    std::vector<std::string> _holiday_task_ids;
    std::vector<OutlandAdventureTaskConfig*> _list_task_config;
    std::vector<ThingPtr> _thing_list;
    bool _show_exp = false;
    int32_t _show_num = 0;
    bool _initialized = false;
};

extern template class Tavrel::ConfigSingleton<OutlandAdventureConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAdventureTaskConfigManager>;
extern template class Tavrel::ConfigSingleton<OutlandAdventureFavorabilityConfigManager>;
