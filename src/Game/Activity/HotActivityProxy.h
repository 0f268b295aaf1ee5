#pragma once
// The player's side of the hot activities: wish scores and claimed wish levels per kind, the goods bought in
// each hot shop, the tab the hot activity scene shows, the five requests and the red-dot rules that the lobby,
// the timed-event entry and the scene ask. The configurations are HotActivityConfigManager's.
//
// HotActivityCommand::initaialize (once per process, at login) asks for the configuration, then the wish state
// and the shop counts, now and after every server day change. Every info or claim reply replaces the wish state
// (UPDATE_HOT_ACTIVITY_INFO), every shop or buy reply the bought counts (UPDATE_ACTIVITY_HOT_SHOP_INFO).

#include <map>
#include <string>
#include <vector>

#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Task/TaskProxy.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"

enum class HotActicityShowType { NONE = 0, RECHARGE = 1, CONSUME = 2, TASK = 3, WISH_REWARD = 4, SHOP = 5 };

// The goods bought in one shop instance, from the server's "cfg_id:count|cfg_id:count" text.
class ActivityHotShopModel {
  public:
    int activity_cfg_id = 0;
    std::string item_buy;

    void Unpack(const ProtoMessage::MsgActivityHotShopInfo& info);
    int GetBuyCount(int cfg_id) const;

  private:
    std::map<int, int> _dic__cfg_id__count;
};

class HotActivityProxy : public engine::Object {
  public:
    static HotActivityProxy& getInstance();

    void onGetInfo(const ProtoMessage::MsgActivityHotInfoResult& result);
    void OnGetShopInfo(const ProtoMessage::MsgActivityHotShopResult& result);

    const ProtoMessage::MsgActivityHotWishScoreInfo* GetScoreInfo(ActivityHotId id) const;
    int GetShopBuyCount(int activity_cfg_id, int cfg_id) const;
    // The task infos of that instance to show, in the task store's order.
    std::vector<TaskInfoPtr> GetTaskInfoShowByType(const ProtoMessage::MsgActivityHotTimeConfig& config,
                                                   bool show_get_reward) const;

    bool GetHotActivityRedDot(ActivityHotId id) const;
    // Whether any running hot activity has something waiting.
    bool CheckRedDot() const;

    static HotActicityShowType GetShowType(ActivityHotId id);
    static std::string GetHotActivityFaqId(ActivityHotId id);
    static int GetWishLevel(const ProtoMessage::MsgActivityHotWishScoreInfo& info,
                            const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>& levels);
    static int GeConsumeRewardIndex(const std::vector<ProtoMessage::MsgActivityHotTaskConfig>& tasks);
    // The localised name of the place where a wish kind's score is earned; empty for other kinds.
    static std::string GetActiveNameWishTips(ActivityHotId id);
    // The text key of a wish kind's play tips; empty for other kinds.
    static std::string GetPlayTips(ActivityHotId id);
    // Takes the player to the hero-scene tab where a wish kind's score is earned.
    static void GotoGetScore(ActivityHotId id);

    // The tab the hot activity scene shows; NONE for none. Only the scene writes it.
    ActivityHotId current_show_activity = ActivityHotId::NONE;

  private:
    bool taskRule(ActivityHotId id) const;
    bool keepRule(ActivityHotId id, int condition, bool need_day_tasks) const;
    bool wishRule(ActivityHotId id) const;

    engine::OrderedMap<int, ProtoMessage::MsgActivityHotWishScoreInfo> _dic__act_id__score_info;
    engine::OrderedMap<int, ActivityHotShopModel> _dic__activity_cfg_id__shop_info;
};

class HotActivityCommand {
  public:
    static void initaialize();
    static void RequestHotActivityInfo(const engine::Any& = {});
    static void RequestGetWishReward(int activity_id, bool is_normal);
    static void RequestShopBuy(int activity_cfg_id, int cfg_id, int count);

    static void _RequestHotActivityConfig();
    static void _RequestHotActivityShopInfo(const engine::Any& = {});

  private:
    inline static bool _init = false;
};

namespace HotActivity {
// The task condition of each keep panel.
inline constexpr int kChargeKeepCondition = 1001;
inline constexpr int kCostKeepCondition = 1101;
// The daily task of a keep activity: the first daily task of its condition, in map order; null when none.
const ProtoMessage::MsgActivityHotTaskConfig* DailyTask(const HotActivityConfigManager::TaskMap& tasks, int condition);
// The day tasks of a keep activity: the tasks of its condition that are not daily, in map order.
std::vector<ProtoMessage::MsgActivityHotTaskConfig> DayTasks(const HotActivityConfigManager::TaskMap& tasks,
                                                             int condition);
bool IsClaimed(int task_id);
// The count-down line of the panels: days, then hours, minutes and seconds of the rest.
std::string CountDownText(int remaining);
}  // namespace HotActivity
