#pragma once
// The war of the gods: a season ladder in battle groups. The holder keeps the player's stage and times, the
// announced arena, the group's ranks with a robot standing in for every empty rank, the fights left and the
// report history; `ZSZZCommand` asks the server and routes the player to the screen of the current stage.
//
//   ZSZZCommand::Show();   // sign-up, waiting, the ladder or the reward, as the server's stage says

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "ZSZZProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/assets/GameConfigManager.h"

namespace ProtoMessage {
class MsgOtherUserInfoResult;
}  // namespace ProtoMessage

namespace engine {
class Node;
}

namespace ServerShared {
enum class ZSZZState : int32_t { NONE = 0, SIGN_UP = 1, WAIT_FIGHT = 2, FIGHT = 3, CAN_GET_REWARD = 4 };
}
using ServerShared::ZSZZState;

// A rival's defending team as the server sends it to be viewed: its heroes in order, and the player's name. The
// proxy posts it with ObserverCode::ZSZZ_DEFEND_INFO.
struct ZSZZDefendTeam {
    std::vector<HeroRef> heroes;
    std::string name;
};

class ZSZZProxy : public engine::Object {
  public:
    static ZSZZProxy& getInstance();

    int32_t arena_id = 0;
    int32_t battle_group_id = 0;
    int32_t sign_up_time_end = 0;
    int32_t fight_time_start = 0;
    int32_t fight_time_end = 0;
    ZSZZState state = ZSZZState::NONE;
    // The defend team; while the server holds none, the player's battle lineup itself.
    std::vector<std::string> team_defend() const;
    int32_t fight_count = 0;
    int32_t fight_count_buy = 0;
    std::optional<ProtoMessage::MsgZSZZArenaInfo> arena_info;
    std::vector<ProtoMessage::MsgZSZZUserReportBase> lst_report_base;
    int32_t rank_max = 0;
    int32_t rank_self = 0;
    std::vector<std::string> robot_team;
    int32_t robot_quality_level = 0;
    // The root of the war-of-the-gods scene on screen; replays start only while one is.
    engine::Ref<engine::Node> transform_show;
    // Plays the rank-change effect on that scene, set by the scene while it is shown.
    engine::Callback<void(uint32_t)> play_rank_effect;

    void UpdateInfo(const ProtoMessage::MsgZSZZInfoResult& msg);
    void UpdateInfoAndPostRedDot(const ProtoMessage::MsgZSZZInfoResult& msg);
    void OnFight(const ProtoMessage::MsgZSZZBattleReportResult& msg);
    void UpdateReportHistory(const ProtoMessage::MsgZSZZBattleReportHistoryResult& msg);
    void OnDefendInfo(const ProtoMessage::MsgOtherUserInfoResult& msg);

    // The record shown at a rank: the group's entry, else the robot at that rank (a copy); none before the
    // player's own entry has been seen.
    std::optional<ProtoMessage::MsgZSZZUserRankInfo> GetUserRankInfo(int32_t rank) const;
    // The gold price of buying `count` more fights.
    int32_t CalculaterPriceBuyCount(int32_t count) const;
    // The weakest hero of the battle lineup; 0 for an empty lineup.
    static int64_t WeakestLineupFightValue();

  private:
    ZSZZProxy();
    void _ReportView(const engine::Any& payload);
    void _onResultClosed();
    void _CreateRototInfo(const ProtoMessage::MsgZSZZUserRankInfo& self);

    std::optional<std::vector<std::string>> _team_defend;
    std::map<int32_t, ProtoMessage::MsgZSZZUserRankInfo> _dic__rank__user_infos;
    std::optional<ProtoMessage::MsgZSZZUserRankInfo> _robot_rank_info;
    ProtoMessage::MsgZSZZBattleReportResult _fight;
};

struct ZszzFightCountCostConfigManager;
struct ZszzFightCountCostConfig
    : Tavrel::ConfigRow<ZszzFightCountCostConfig, ZszzFightCountCostConfigManager, int32_t> {
    int32_t count = 0;
    int32_t cost = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    static ZszzFightCountCostConfigManager& Manager() { return getManager(); }
};
struct ZszzFightCountCostConfigManager : Tavrel::GameConfigManager<int32_t, ZszzFightCountCostConfig> {
    ZszzFightCountCostConfigManager() : GameConfigManager("cfg/zszz/cfg_zszz_fight_count_cost") {}
    int32_t config_count_max = 0;
    int32_t price_last = 0;
    // The price of the n-th bought fight; past the table, or in a gap, the last row's.
    int32_t GetCost(int32_t n);
    void OnConfigLoaded(const int32_t& key, ZszzFightCountCostConfig& row) override;
};

struct ZszzRankRewardConfigManager;
struct ZszzRankRewardConfig : Tavrel::ConfigRow<ZszzRankRewardConfig, ZszzRankRewardConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t rank_min = 0;
    int32_t rank_max = 0;
    std::string reward;
    void FromRow(const Tavrel::DataRow& row) override;
    static ZszzRankRewardConfigManager& Manager() { return getManager(); }
};
struct ZszzRankRewardConfigManager : Tavrel::GameConfigManager<int32_t, ZszzRankRewardConfig> {
    ZszzRankRewardConfigManager() : GameConfigManager("cfg/zszz/cfg_zszz_rank_reward") {}
    // The first band in table order that holds the rank; null when none does.
    ZszzRankRewardConfig* GetConfigByRank(int32_t rank);
};

namespace ZSZZCommand {
// Asks for the season and opens the scene of its stage.
void Show();
void RequestInfo();
// At login: asks for the season and lights the red dot of its stage.
void RequestInfoAndPostRedDot();
void SignUp();
// Opens the count picker; a confirmed count is bought.
void BuyFightCount();
void RequestFight(const std::string& target_uid, int32_t target_rank);
// Fights the rival shown at that rank: its face for the fight's screens, then the fight.
void FightRival(const ProtoMessage::MsgZSZZUserRankInfo& rival, int32_t target_rank);
void GetReward();
void RequestReportHistory(int32_t arena_id);
void RequestReportView(const std::string& rid);
void RequesChangeDefendTeam(const std::vector<std::string>& hero_ids);
void RequestDefendInfo(const std::string& uid);
}  // namespace ZSZZCommand

extern template class Tavrel::ConfigSingleton<ZszzFightCountCostConfigManager>;
extern template class Tavrel::ConfigSingleton<ZszzRankRewardConfigManager>;
