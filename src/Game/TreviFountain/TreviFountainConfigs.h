#pragma once
// The wishing fountain's tables: the feedback rewards unlocked by a number of wishes, the fountain tasks (which
// join the task map), and the one-row table naming the wish stone.

#include <cstdint>
#include <string>

#include "Game/Task/TaskConfig.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/assets/SingletonGameConfigBase.h"

struct TreviFountainTaskConfigManager;
struct TreviFountainTaskConfig : Tavrel::ConfigRow<TreviFountainTaskConfig, TreviFountainTaskConfigManager, int32_t> {
    int32_t reward_id = 0;
    int32_t wish_times = 0;
    // An item string; its first item is shown.
    std::string reward;
    void FromRow(const Tavrel::DataRow& row) override;
    static TreviFountainTaskConfigManager& Manager();
};
struct TreviFountainTaskConfigManager : Tavrel::GameConfigManager<int32_t, TreviFountainTaskConfig> {
    TreviFountainTaskConfigManager() : GameConfigManager("cfg/trevi_fountain/cfg_trevi_fountain_task") {}
};

// A fountain task: a daily task of type 17; one with a selling price is bought rather than done.
struct ActivityTreviFountainTaskConfig : ITaskConfig,
                                         Tavrel::IGameConfig,
                                         TaskTableRow<ActivityTreviFountainTaskConfig> {
    static constexpr const char* kPath = "cfg/task/cfg_activity_trevi_fountain_task";
    void FromRow(const Tavrel::DataRow& row) override;
};
using ActivityTreviFountainTaskConfigManager = TaskTableManager<ActivityTreviFountainTaskConfig>;

// What the fountain's illusion-stone exchange takes and gives for one stone kind: synthesis (kinds 1 to 12) and
// displacement (kinds 13 to 18) each cost stones of the kind and wish goods.
struct TreviFountainIllusionStoneChangeConfigManager;
struct TreviFountainIllusionStoneChangeConfig
    : Tavrel::ConfigRow<TreviFountainIllusionStoneChangeConfig, TreviFountainIllusionStoneChangeConfigManager,
                        int32_t> {
    int32_t stone_id = 0;
    bool can_hecheng = false;
    int32_t hecheng_stone_cost = 0;
    // Item strings joined by "|"; the first item is the cost.
    std::string hecheng_score_cost;
    // Stone ids joined by "|"; the first is shown as the result.
    std::string hecheng_stone_id;
    bool can_zhihuan = false;
    int32_t zhihuan_stone_cost = 0;
    std::string zhihuan_score_cost;
    std::string zhihuan_stone_id;
    void FromRow(const Tavrel::DataRow& row) override;
    static engine::Ptr<TreviFountainIllusionStoneChangeConfig> Get(int32_t stone_id);
};
struct TreviFountainIllusionStoneChangeConfigManager
    : Tavrel::GameConfigManager<int32_t, TreviFountainIllusionStoneChangeConfig> {
    TreviFountainIllusionStoneChangeConfigManager()
        : GameConfigManager("cfg/trevi_fountain/cfg_trevi_fountain_illusion_stone_change") {}
};

class ActivityCommonConfig : public Tavrel::SingletonGameConfigBase {
  public:
    ActivityCommonConfig() : SingletonGameConfigBase("cfg/activity/cfg_activity_common") {}
    static ActivityCommonConfig& Instance();

    // The goods id of the wish stone.
    int32_t trevi_fountain_goods_id = 0;

  protected:
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, trevi_fountain_goods_id); }
};

extern template class Tavrel::ConfigSingleton<TreviFountainTaskConfigManager>;
extern template class Tavrel::ConfigSingleton<ActivityCommonConfig>;
extern template class Tavrel::ConfigSingleton<TreviFountainIllusionStoneChangeConfigManager>;
extern template class Tavrel::ConfigSingleton<TaskTableManager<ActivityTreviFountainTaskConfig>>;
