/*
 * Turns the server's one configuration reply into lookup maps and answers which hot activities run
 * now. Instances of a kind are grouped by activity id, while tasks, wish levels and goods are
 * grouped by the instance's cfg id, so callers first find a running time config and then use its
 * cfg_id for the rest. A window counts as running only if its own flag, its times and the function
 * gate of its kind all agree.
 */
#include "Game/Activity/HotActivityConfigManager.h"

#include "Game/Common/GateUtils.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskConfig.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"

namespace {

// A hot activity task as a row of the shared task table.
struct ActivityHotTaskConfigCommon : ITaskConfig {
    explicit ActivityHotTaskConfigCommon(const ProtoMessage::MsgActivityHotTaskConfig& msg) {
        task_id = msg.task_id();
        task_type = msg.task_type();
        is_daily = msg.is_daily();
        task_condition = msg.task_condition();
        task_value = msg.task_value();
        content = msg.content();
        content_param = msg.content_param();
        reward = msg.reward();
        link = msg.link();
    }
};

// NONE and numbers outside the enum give null, which IsFunctionOpen takes as closed. A new kind
// needs a key here, or it never counts as running.
const char* functionKey(ActivityHotId id) {
    switch (id) {
        case ActivityHotId::CHARGE_ALL:
            return "hot_chrage_all";
        case ActivityHotId::CHARGE_DAILY:
            return "hot_charge_daily";
        case ActivityHotId::CHARGE_ONCE:
            return "hot_charge_once";
        case ActivityHotId::CHARGE_KEEP:
            return "hot_charge_keep";
        case ActivityHotId::COST_ALL:
            return "hot_cost_all";
        case ActivityHotId::COST_DAILY:
            return "hot_cost_daily";
        case ActivityHotId::COST_KEEP:
            return "hot_cost_keep";
        case ActivityHotId::WISH_GEM:
            return "hot_wish_gem";
        case ActivityHotId::WISH_SPECIAL_ARMOR:
            return "hot_wish_special_armor";
        case ActivityHotId::WISH_SHEN_HE:
            return "hot_wish_shen_he";
        case ActivityHotId::WISH_TRAIN:
            return "hot_wish_train";
        case ActivityHotId::SHOP:
            return "hot_activity_shop";
        case ActivityHotId::NONE:
            break;
    }
    return nullptr;
}

template <class Map>
auto* findIn(const Map& map, int key) {
    // A lookup that leaves the map as it is: an unknown key gives null instead of an empty entry.
    return map.find(key);
}

}  // namespace

HotActivityConfigManager& HotActivityConfigManager::getInstance() {
    return engine::instanceUntilStartOver<HotActivityConfigManager>([] { return new HotActivityConfigManager; });
}

void HotActivityConfigManager::unpackConfigs(const ProtoMessage::MsgActivityHotConfigResult& result) {
    // Clearing the maps ends the life of the lists that earlier getters handed out, so callers
    // must not keep those pointers across a reply.
    _dic__act_id__time_config.clear();
    for (const auto& config : result.config_time()) _dic__act_id__time_config[config.activity_id()].push_back(config);

    std::vector<TaskConfigPtr> rows;
    _dic___cfg_id___dic__task_id__task_config.clear();
    for (const auto& task : result.config_task()) {
        // Each task is stored twice: as a shared row for the task table and as the raw message
        // under its instance, which later tells whose task it is.
        rows.push_back(std::make_shared<ActivityHotTaskConfigCommon>(task));
        _dic___cfg_id___dic__task_id__task_config[task.activity_cfg_id()].set(task.task_id(), task);
    }
    TaskConfigManager::getInstance().UpdateTask(rows);

    _dic__cfg_id__reward_config.clear();
    for (const auto& level : result.config_wish_reward())
        _dic__cfg_id__reward_config[level.activity_cfg_id()].push_back(level);
    _dic__activity_id__lst_wish_rank_reward_config.clear();
    for (const auto& reward : result.config_wish_rank_reward())
        _dic__activity_id__lst_wish_rank_reward_config[reward.activity_id()].push_back(reward);
    _dic__activity_cfg_id__shop_config.clear();
    for (const auto& goods : result.config_shop())
        _dic__activity_cfg_id__shop_config[goods.activity_cfg_id()].push_back(goods);

    // Sent last, after all the maps and the task table are filled, so an observer that reads them
    // at once finds one consistent reply.
    Observer::getInstance().update(ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG);
}

const std::vector<ProtoMessage::MsgActivityHotShopConfig>* HotActivityConfigManager::GetLstShopConfig(
    int activity_cfg_id) const {
    return findIn(_dic__activity_cfg_id__shop_config, activity_cfg_id);
}

const HotActivityConfigManager::TaskMap* HotActivityConfigManager::GetDicTaskConfig(int cfg_id) const {
    return findIn(_dic___cfg_id___dic__task_id__task_config, cfg_id);
}

const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>* HotActivityConfigManager::getRewardConfig(
    int cfg_id) const {
    return findIn(_dic__cfg_id__reward_config, cfg_id);
}

const std::vector<ProtoMessage::MsgActivityHotWishRankRewardConfig>*
HotActivityConfigManager::GetLstWishRankRewardConfig(ActivityHotId id) const {
    return findIn(_dic__activity_id__lst_wish_rank_reward_config, static_cast<int>(id));
}

bool HotActivityConfigManager::IsFunctionOpen(ActivityHotId id) {
    const char* key = functionKey(id);
    return key && Utils::CheckFunctionOpen(key);
}

bool HotActivityConfigManager::_IsActivityOpen(const TimeConfig& config) {
    const std::int32_t now = Tavrel::TimeUtil::now();
    // Both ends are excluded: a window from 1000 to 2000 is open from 1001 to 1999. The function
    // gate comes last and is skipped when the flag or the times already say no.
    return config.is_open() && config.start_time() < now && now < config.end_time() &&
           IsFunctionOpen(static_cast<ActivityHotId>(config.activity_id()));
}

std::vector<HotActivityConfigManager::TimeConfig> HotActivityConfigManager::GetAllActiveHotActivityList() const {
    // Holds copies, so the list stays usable after a later reply replaces the maps.
    std::vector<TimeConfig> running;
    for (const auto& [id, configs] : _dic__act_id__time_config)
        for (const auto& config : configs)
            if (_IsActivityOpen(config)) running.push_back(config);
    return running;
}

const HotActivityConfigManager::TimeConfig* HotActivityConfigManager::GetActivityOpenTimeConfig(
    ActivityHotId id) const {
    if (!IsFunctionOpen(id)) return nullptr;
    // An age equal to the limit passes. With a limit of 604800 seconds, a server opened 604799
    // seconds ago still gives null.
    if (Tavrel::TimeUtil::now() - User::entry_open_time < Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOT_OPEN_TIME)
        return nullptr;
    const auto* configs = _dic__act_id__time_config.find(static_cast<int>(id));
    if (!configs) return nullptr;
    // Windows are tried in reply order and the first running one wins if several overlap. The
    // result points into the stored list and lasts until the next unpackConfigs.
    for (const auto& config : *configs)
        if (_IsActivityOpen(config)) return &config;
    return nullptr;
}
