#pragma once
// The hero practice activity: a limited-time season around one featured hero with up to six sub-activities
// (awakening tasks, summon-count tasks, a limited summon, gifts, a ranked boss and legend story fights).
//
// HeroPracticeProxy holds the player's state as the server last sent it, with the claimed lists and buy counts
// parsed into sets and maps, and answers the red dots. HeroPracticeCommand sends the requests; every reply that
// carries the state goes through OnGetInfo, which fires HERO_PRACTICE_GET_INFO on the global bus. The season's
// configuration is HeroPracticeConfigManager's.
//
//   HeroPracticeCommand::RequestHeroPracticeInfo();
//   if (HeroPracticeProxy::getInstance().IfGetSummonCountReward(task_id)) ...

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "BattleProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "protocol/ServerShared.h"

struct PlayHeroLegendConfig;

// The sub-activities of a season, shared with the server.
enum class HeroPracticeActivityType : int32_t {
    NONE = 0,
    AWAKE_TASK = 1,
    SUMMON_COUNT_TASK = 2,
    LIMIT_TIME_SUMMON = 3,
    GIFT = 4,
    CHALLENGE_BOSS = 5,
    PLAY_HERO_LEGAND = 6,
};

// One awakening task of the current season with the player's progress on it.
struct AwakeTaskConfig {
    int32_t cfg_id = 0;
    int32_t normal_awake_count = 0;  // 0 or more: an awakening task; negative: a god-awakening task
    int32_t god_awake_count = 0;
    std::string reward;
    ServerShared::TaskState state = ServerShared::TaskState::NONE;

    void unpack(const ProtoMessage::MsgActivityHeroPracticeAwakeConfig& config);
    int CompareTo(const AwakeTaskConfig& other) const {
        return static_cast<int>(state) - static_cast<int>(other.state);
    }
};

class HeroPracticeProxy : public engine::Object {
  public:
    // The summon kind the practice's limited-time summon shows; 17 is the god-shard summon.
    static constexpr int kGodDebrisSummon = static_cast<int>(ServerShared::ThingType::GodDebris);
    static constexpr int kDebrisSummon = static_cast<int>(ServerShared::ThingType::Debris);
    static constexpr const char* kPictureFolder = "Assets/Textures/UIResources/Common/~pictures/ActivityHeroPractice/";

    static HeroPracticeProxy& getInstance();
    static HeroPracticeProxy& Instance() { return getInstance(); }

    // The state as last received (empty before the first reply).
    ProtoMessage::MsgActivityHeroPracticeInfo info;

    // Whether a season is open for this player (level, switch and a current configuration).
    bool CheckActivityOpen() const;
    // The lobby entrance's red dot.
    bool CheckRedDot() const;
    // The current season's entrance label (a text key) and icon name; empty without a season.
    std::string EntranceName() const;
    std::string EntranceIcon() const;
    // The current season's screen figure; empty without one.
    std::string ScreenFigureName() const;

    // Replies that carry the state; a result code other than 1 changes nothing.
    void OnGetInfo(const ProtoMessage::MsgActivityHeroPracticeInfoResult& result);
    void ChallgeBossSucc(const ProtoMessage::MsgActivityChallengeBossResult& result);
    void PlayHeroLegendCompleteOne(const ProtoMessage::MsgActivityHeroPracticeLegendResult& result,
                                   int32_t stage_number);

    bool IfGetNoramlAwakeReward(int32_t awake_count) const {
        return _hashset_normal_awake_reward_get.contains(awake_count);
    }
    bool IfGetGodAwakeReward(int32_t god_awake_count) const {
        return _hashset_god_awake_reward_get.contains(god_awake_count);
    }
    bool IfGetSummonCountReward(int32_t task_id) const { return _hashset_summon_count_reward_get.contains(task_id); }
    bool IfGetHeroLegendReward(int32_t legend_id) const { return _hashset_hero_legend_reward_get.contains(legend_id); }
    int32_t CompleteLegendCount() const { return static_cast<int32_t>(_hashset_hero_legend_reward_get.size()); }
    int32_t GetGiftBuyCount(int32_t gift_id) const;
    int32_t GetEveryDayGiftBuyCount(int32_t gift_id) const;

    bool IfHaveSummonCountTaskRewardNotGet() const;
    int32_t GetSummonCountTaskReachId() const;
    std::vector<AwakeTaskConfig> GetSortAwakeTask() const;
    bool GetHeroPracticeActivityRedDot(HeroPracticeActivityType type) const;
    // The legend stages of the current season's featured hero, by id; null without any.
    const std::map<int32_t, PlayHeroLegendConfig*>* GetCurrentHeroDicConfig() const;
    engine::Shared<engine::Sprite> LoadSprite(const std::string& image, int64_t owner_key) const;

    HeroPracticeActivityType current_show_activity = HeroPracticeActivityType::NONE;
    int current_summon_type = kDebrisSummon;
    std::map<int, bool> show_two_ok_dialog;
    bool limit_time_summon_tab_reddot_has_show = false;
    bool gift_tab_reddot_has_show = false;
    bool need_show_tips = true;
    int32_t need_show_unlock_effect_index = 0;
    std::vector<std::string> one_save_hid_list;

  private:
    void _rebuildLegendSet();

    std::set<int32_t> _hashset_normal_awake_reward_get;
    std::set<int32_t> _hashset_god_awake_reward_get;
    std::set<int32_t> _hashset_summon_count_reward_get;
    std::set<int32_t> _hashset_hero_legend_reward_get;
    std::map<int32_t, int32_t> _dic_gift_buy_count;
    std::map<int32_t, int32_t> _dic_every_day_gift_buy_count;
};

// The claimed lists and buy counts of the state: decimal ids joined by "|", and "id:count" pairs joined by "|".
// A list that breaks its form reads as none (nullopt), so a cache is never left half-built.
namespace HeroPracticeLists {
std::optional<std::set<int32_t>> parseIds(const std::string& text);
std::optional<std::map<int32_t, int32_t>> parseCounts(const std::string& text);
// The lineup as twelve slots by position joined by "|", an empty slot as an empty field.
std::string teamOfLineup();
}  // namespace HeroPracticeLists

// The practice requests. None blocks input; a refusal takes the request layer's common handling.
class HeroPracticeCommand {
  public:
    // Once at login: registers the stale-state push, then asks for the configuration and the state.
    static void Initialize();
    static void _RequestHeroPracticeConfig();
    static void RequestHeroPracticeInfo();
    static void RquestGetAwakeTaskReward(int32_t task_id);
    static void RequestGetSummonCountTaskReward(int32_t task_id);
    static void RequestChallengeBoss();
    // The lineup holds the lent hero under its config id in decimal; an all-empty lineup is refused.
    static void RequestPlayLegendChallengeBoss(const PlayHeroLegendConfig& config,
                                               const std::vector<std::string>& hid_list);
    static void RequestPlayLegendGetReward(int32_t cfg_id, int32_t stage_number);
    // The push's payload: the Base64 text of a result code.
    static void OnRefreshInfoPush(const std::string& text);

  private:
    static bool _init;
};
