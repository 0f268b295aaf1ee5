#pragma once
// The arena: the player's own record, the current challenge list, the opponent card of the fight about to be
// replayed, and the daily 21:00 rank reward. Replies arrive through `ArenaCommand`; the holder tells its screens
// on its own bus (`observer`) with the codes below.
//
//   ArenaProxy::getInstance().observer.attach(ArenaProxy::OBSERVER_ARENA_CHALLENGE_PANEL_CHALLENGE_LIST_UPDATE,
//                                             {this, &Panel::onList});
//   ArenaCommand::requestGetChallengeList();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaProtocol.pb.h"
#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/Object.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Observer.h"

namespace ProtoMessage {
class MsgZSZZUserRankInfo;
class MsgZSZZUserReportBase;
}  // namespace ProtoMessage

// A fight handed to the arena scene for its replay: a challenge just made, or a stored report.
struct ArenaBattleResult {
    std::shared_ptr<ProtoMessage::MsgArenaChallengeResult> challengeResult;
    bool userIsAttacker = true;
    bool is_observer = false;
};

class ArenaProxy : public engine::Object {
  public:
    static constexpr int32_t OBSERVER_ARENA_CHALLENGE_PANEL_SELF_INFO_UPDATE = 1;
    static constexpr int32_t OBSERVER_ARENA_CHALLENGE_PANEL_CHALLENGE_LIST_UPDATE = 2;
    static constexpr int32_t OBSERVER_ARENA_RECEIVE_CHALLENGE_RESULT = 4;
    static constexpr int32_t OBSERVER_ARENA_REPORT_LIST_UPDATE = 5;
    static constexpr int32_t OBSERVER_ARENA_SHOP_PANEL_SELF_INFO_UPDATE = 6;
    static constexpr int32_t OBSERVER_ARENA_SHOP_ON_GOODS_BUY = 7;
    static constexpr int32_t OBSERVER_ARENA_RANK_LIST_UPDATE = 8;
    static constexpr int32_t OBSERVER_ARENA_RANK_SELF_INFO_UPDATE = 9;
    static constexpr int32_t OBSERVER_ARENA_SPLASH_RANK_LIST_UPDATE = 10;
    static constexpr int32_t OBSERVER_ARENA_BUY_CHALLENGE_RESULT = 11;
    static constexpr int32_t OBSERVER_ARENA_FIGHT_DONE = 13;

    // The reward settles at 21:00 server time.
    static constexpr int32_t kRewardSecondOfDay = 75600;

    static ArenaProxy& getInstance();

    Observer observer;
    std::vector<ProtoMessage::MsgArenaUserBriefInfo> challenge_user_list;
    ProtoMessage::MsgArenaUserDetailInfo self_user_detail_info;
    bool has_self_info = false;
    bool day_first_enter = true;
    uint32_t last_rank = 0;
    uint32_t rank = 0;
    int32_t yesterday_rank = 0;
    int32_t last_reward_time = 0;

    // At every login: forgets the last rank, arms the 21:00 refresh and marks the entrance when not visited today.
    void Initialize();
    void onGetSelfUserInfo(const ProtoMessage::MsgArenaUserDetailInfo& msg);
    void onGetChallengeList(const ProtoMessage::MsgArenaUserBriefInfoList& msg);
    void OnBuyChallengeCount(int32_t left);

    bool is_today_rank_reward_can_receive() const;
    int32_t next_reward_time() const;

    void SetOtherFaceInfo(const ProtoMessage::MsgArenaUserBriefInfo& target);
    void SetOtherFaceInfo(const ProtoMessage::MsgArenaReportInfo& report, const std::string& name, bool passive);
    void SetOtherFaceInfo(const ProtoMessage::MsgZSZZUserRankInfo& target);
    void SetOtherFaceInfo(const ProtoMessage::MsgZSZZUserReportBase& report);

    // A name as rows show it: none gives "...", six or more UTF-16 units their first six and "...".
    static std::string CheckNameLength(const std::optional<std::string>& name);
    // The local-store key of the day the arena was last opened.
    static std::string RedDotTimeKey();

  private:
    void _onRewardTime();
};

// The daily reward of a band of ranks.
struct ArenaRewardConfigManager;
struct ArenaRewardConfig : Tavrel::ConfigRow<ArenaRewardConfig, ArenaRewardConfigManager, int32_t> {
    int32_t rid = 0;
    int32_t rank_min = 0;
    int32_t rank_max = 0;
    int32_t gold = 0;
    int32_t medal = 0;
    int32_t prestige = 0;

    void FromRow(const Tavrel::DataRow& row) override;
    // The first band, in table order, that holds the rank; null when none does.
    static const ArenaRewardConfig* GetRankRewardConfig(int64_t rank);
    // Every band in table order.
    static std::vector<const ArenaRewardConfig*> Rows();
    // Diamonds and medals as one item string.
    std::string RewardString() const;
};
struct ArenaRewardConfigManager : Tavrel::GameConfigManager<int32_t, ArenaRewardConfig> {
    ArenaRewardConfigManager() : GameConfigManager("cfg/arena/cfg_arena_reward") {}
};

// The goods of the arena and honor shops.
struct ArenaShopConfigManager;
struct ArenaShopConfig : Tavrel::ConfigRow<ArenaShopConfig, ArenaShopConfigManager, int32_t> {
    int32_t shop_id = 0;
    int32_t shop_type = 0;  // 1 the arena shop, 2 the honor shop
    std::string goods;
    int32_t money_type = 0;
    int32_t price = 0;

    void FromRow(const Tavrel::DataRow& row) override;
};
struct ArenaShopConfigManager : Tavrel::GameConfigManager<int32_t, ArenaShopConfig> {
    ArenaShopConfigManager() : GameConfigManager("cfg/arena/cfg_arena_shop") {}
    static ArenaShopConfigManager& getInstance() { return ArenaShopConfig::getManager(); }
    // The rows of one shop type in table order; empty for a type without rows.
    std::vector<ArenaShopConfig*> getConfigList(int32_t shop_type);
};

namespace ArenaCommand {
void requestGetSelfUserInfo();
// Asks for the own record and then opens the arena scene.
void ShowMainUI();
void requestGetChallengeList();
void requestRefreshChallengeList();
// With no challenges left offers the purchase instead of sending.
void requestStartChallenge(const ProtoMessage::MsgArenaUserBriefInfo& target);
void requestGetChallengeReportList();
void requestBuyShopGoods(int32_t shop_id, int32_t count);
void requestRankList();
void requestRankTop3List();
// Offers the top-up instead when the player's diamonds do not cover the price.
void requestAddChallengeCount(uint32_t count);
void RequestTriggerRankReward();
void RequestReceiveLastRankReward();
}  // namespace ArenaCommand

extern template class Tavrel::ConfigSingleton<ArenaRewardConfigManager>;
extern template class Tavrel::ConfigSingleton<ArenaShopConfigManager>;
