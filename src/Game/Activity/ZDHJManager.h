#pragma once
// The battle horn: a server-configured window of whole days, each with its title, task name, score rules and
// score rewards, and a bonus kind that other screens ask about. The server counts the player's score per day;
// a reward of a day can be claimed once that day's score reaches it. When the window has ended it moves on by
// its own length, so the activity repeats.
//
//   ZDHJConfigManager::getInstance().getDayNow();      // 1 on the window's first day
//   ZDHJProxy::getInstance().getTaskState(reward);     // COMPLETE, ACCEPT or GET_REWARD
//   ZDHJCommand::requestGetZDHJReward(reward_id);      // checks locally, then claims

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

enum class ZDHJActivityType {
    NONE = 0,
    BOSS_FAST_DROP_SOME_THING = 2,
    DUNGEON_DROP_SOME_THING = 3,
    TRIAL_REWARD_DOUBLE = 4,
    SKY_TOWER_FAST_REWARD_DOUBLE = 5,
    ADVENTURE_REWARD_DOUBLE = 6,
};

// The state of a score reward, in the task store's numbering.
enum class ZDHJTaskState { NONE = 0, COMPLETE = 1, ACCEPT = 2, GET_REWARD = 3 };

// One configured day.
struct ZDHJDayConfig {
    int32_t day = 0;
    std::string lang_day_name, lang_activity, rewards_show, lang_title, lang_task_name;
    int32_t activity_type = 0;
    std::string activity_params;
    std::map<int32_t, int32_t> dic__condition_id__score_add;
    std::vector<ProtoMessage::MsgZDHJScoreRewardConfig> lst_reward_config;

    void unpack(const ProtoMessage::MsgZDHJDayConfig& config,
                std::map<int32_t, ProtoMessage::MsgZDHJScoreRewardConfig>& dic__reward_id__reward_config);
    int compareTo(const ZDHJDayConfig& other) const { return day - other.day; }
};

class ZDHJConfigManager : public engine::Object {
  public:
    static ZDHJConfigManager& getInstance();

    void unpackConfigs(const ProtoMessage::MsgZDHJConfigResult& result);
    const ProtoMessage::MsgZDHJScoreRewardConfig* getRewardConfig(int32_t reward_id) const;
    // Null outside days 1 to N.
    ZDHJDayConfig* getDayConfig(int32_t day);
    std::string getTaskNameLang(int32_t day);
    int32_t getDayNow();
    int32_t getTimeLeft();
    bool ifZDHJOpen();
    // Moves an ended window on by whole periods; true when it moved. A window whose end is not after its
    // start cannot repeat: it stays where it is, closed.
    bool _checkActivityTimeChange(int32_t time_now);
    bool checkActivityOpenAndGetParams(ZDHJActivityType type, std::string& str_params);
    // Whether today's day has that bonus, without its parameter text.
    bool checkActivityOpen(ZDHJActivityType type);

    std::vector<ZDHJDayConfig> lst_day_config;
    std::string time_open;
    std::optional<ProtoMessage::MsgZDHJStartTimeConfig> _config_time;
    bool ifRequestSuc = false;

  private:
    // A window that is not empty: its end lies after its start.
    bool _windowValid() const;
    std::map<int32_t, ProtoMessage::MsgZDHJScoreRewardConfig> _dic__reward_id__reward_config;
};

class ZDHJProxy : public engine::Object {
  public:
    static ZDHJProxy& getInstance();

    // A score reply replaces the day scores and the claimed set.
    void onGetScoreInfo(const ProtoMessage::MsgZDHJInfoResult& result);
    int32_t getScoreByDay(int32_t day) const;
    int32_t getScoreAll() const;
    bool ifRewardGet(int32_t reward_id) const { return _hash_set_reward_get.contains(reward_id); }
    void getRewardSuccess(int32_t reward_id);
    ZDHJTaskState getTaskState(const ProtoMessage::MsgZDHJScoreRewardConfig& config, bool& reward_get,
                               int& score_percent) const;
    ZDHJTaskState getTaskState(const ProtoMessage::MsgZDHJScoreRewardConfig& config) const;
    bool ifRewardCanGet() const;

    std::vector<int32_t> _lst_score_record;
    std::set<int32_t> _hash_set_reward_get;
};

namespace ZDHJCommand {
void initialize();
void requestZDHJConfigs();
void requestZDHJCheckReward(const engine::Any& obj = {});
void requestZDHJInfo();
void requestGetZDHJReward(int32_t reward_id);
}  // namespace ZDHJCommand
