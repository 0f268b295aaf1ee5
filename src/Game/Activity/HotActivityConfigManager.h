#pragma once
// The hot activities' configuration, as the server sends it in one reply: the time windows of every instance of
// every kind, their tasks, wish levels, wish rank rewards and shop goods. Each reply replaces everything, the
// task rows join the shared task table, and UPDATE_HOT_ACTIVITY_CONFIG tells the screens.
//
// Every map keeps the order in which its keys first arrived: the scene's tab order and the rules that take the
// first match depend on it. Instances are open strictly inside their window; the server-age gate holds for
// GetActivityOpenTimeConfig, not for the list of running instances.

#include <memory>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/util/OrderedMap.h"

enum class ActivityHotId {
    NONE = 0,
    CHARGE_ALL = 101,
    CHARGE_DAILY = 102,
    CHARGE_ONCE = 103,
    CHARGE_KEEP = 104,
    COST_ALL = 201,
    COST_DAILY = 202,
    COST_KEEP = 203,
    WISH_GEM = 301,
    WISH_SPECIAL_ARMOR = 302,
    WISH_SHEN_HE = 303,
    WISH_TRAIN = 304,
    SHOP = 401,
};

// Carried in every time config; the client chooses by the activity id instead.
enum class ActivityHotType { CHARGE = 1, COST = 2, WISH = 3, SHOP = 4 };

class HotActivityConfigManager {
  public:
    using TimeConfig = ProtoMessage::MsgActivityHotTimeConfig;
    using TaskConfig = ProtoMessage::MsgActivityHotTaskConfig;
    using TaskMap = engine::OrderedMap<int, TaskConfig>;

    static HotActivityConfigManager& getInstance();

    void unpackConfigs(const ProtoMessage::MsgActivityHotConfigResult& result);

    // The stored lists and maps themselves, or null.
    const std::vector<ProtoMessage::MsgActivityHotShopConfig>* GetLstShopConfig(int activity_cfg_id) const;
    const TaskMap* GetDicTaskConfig(int cfg_id) const;
    const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>* getRewardConfig(int cfg_id) const;
    const std::vector<ProtoMessage::MsgActivityHotWishRankRewardConfig>* GetLstWishRankRewardConfig(
        ActivityHotId id) const;

    static bool IsFunctionOpen(ActivityHotId id);
    static bool _IsActivityOpen(const TimeConfig& config);
    // Every running instance, kinds in the order they first arrived, instances in reply order.
    std::vector<TimeConfig> GetAllActiveHotActivityList() const;
    // The first running instance of a kind, or null; none while the player's server is younger than the
    // hot activities' opening age.
    const TimeConfig* GetActivityOpenTimeConfig(ActivityHotId id) const;

  private:
    engine::OrderedMap<int, std::vector<TimeConfig>> _dic__act_id__time_config;
    engine::OrderedMap<int, TaskMap> _dic___cfg_id___dic__task_id__task_config;
    engine::OrderedMap<int, std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>> _dic__cfg_id__reward_config;
    engine::OrderedMap<int, std::vector<ProtoMessage::MsgActivityHotWishRankRewardConfig>>
        _dic__activity_id__lst_wish_rank_reward_config;
    engine::OrderedMap<int, std::vector<ProtoMessage::MsgActivityHotShopConfig>> _dic__activity_cfg_id__shop_config;
};
