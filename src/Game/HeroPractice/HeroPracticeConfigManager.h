#pragma once
// The hero practice configuration, as the one configuration reply of a login carries it: a global config per
// season and, per season, its sub-activities, tasks, limited-summon wishes, gifts and boss ranking rewards. The
// current season is worked out from the server clock on every call (both of its ends included; the first season
// received wins an overlap), so it changes by itself when the clock passes a boundary. A sub-activity is open
// strictly inside its times, while its flag and its function switch are on.
//
// The wish the player confirmed is remembered here and its normal place id kept on the device
// ("wish_summon_id"); it answers only inside its own season.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "engine/util/OrderedMap.h"

class HeroPracticeConfigManager {
  public:
    using GlobalConfig = ProtoMessage::MsgActivityHeroPracticeGlobalConfig;
    using ActConfig = ProtoMessage::MsgActivityHeroPracticeConfig;
    using AwakeConfig = ProtoMessage::MsgActivityHeroPracticeAwakeConfig;
    using SummonCountConfig = ProtoMessage::MsgActivityHeroPracticeSummonCountConfig;
    using WishConfig = ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig;
    using GiftConfig = ProtoMessage::MsgActivityHeroPracticeGiftConfig;
    using RewardConfig = ProtoMessage::MsgActivityHeroPracticeChallengeBossRewardConfig;
    static constexpr const char* kWishKey = "wish_summon_id";

    static HeroPracticeConfigManager& getInstance();
    static HeroPracticeConfigManager& Instance() { return getInstance(); }

    void UnpackConfigs(const ProtoMessage::MsgActivityHeroPracticeConfigResult& result);

    int32_t CurrentSeason() const;
    std::optional<GlobalConfig> CurrentGlobalConfig() const;
    // Sorted by sort_id on every call.
    std::vector<ActConfig> CurrentLstActConfig();
    std::vector<AwakeConfig> CurrentLstAwakeTaskConfig() const { return current(_dic_season__lst_awake_config); }
    std::vector<SummonCountConfig> CurrentLstSummonCountConfig() const {
        return current(_dic_season__lst_summon_count_conifg);
    }
    std::vector<GiftConfig> CurrentLstGiftConfig() const { return current(_dic_season__lst_gift_config); }
    std::vector<RewardConfig> CurrentLstChallengeBossRewardConfig() const {
        return current(_dic_season__lst_reward_config);
    }
    std::vector<WishConfig> CurrentLstLimitSummonSummonConfig() const {
        return current(_dic_season__lst_limit_time_summon_config);
    }
    // The limited summon of the current season, if any: the confirmed wish while its season is current, else the
    // season's wish of the stored place id, else its first wish.
    std::optional<WishConfig> CurrentLimitTimeSummonConfig() const;
    void SetNowSummonConfig(const WishConfig& wish);

    // Ignores the open flag and the times.
    std::optional<ActConfig> GetOneActivityConfig(HeroPracticeActivityType type);
    bool IsActivityOpen(const ActConfig& config) const;
    bool IsActivityOpen(HeroPracticeActivityType type);
    static bool IsFunctionOpen(HeroPracticeActivityType type);
    std::vector<ActConfig> GetAllActiveActivityList();
    bool CheckActivityOpen();
    // The reward item string of the first range holding the rank; empty when none does.
    std::string CanGetReward(int32_t rank) const;

  private:
    template <class T>
    std::vector<T> current(const std::map<int32_t, std::vector<T>>& by_season) const {
        auto found = by_season.find(CurrentSeason());
        return found == by_season.end() ? std::vector<T>{} : found->second;
    }

    engine::OrderedMap<int32_t, GlobalConfig> _dic_season__global_config;
    std::map<int32_t, std::vector<ActConfig>> _dic_season__lst_act_config;
    std::map<int32_t, std::vector<AwakeConfig>> _dic_season__lst_awake_config;
    std::map<int32_t, std::vector<SummonCountConfig>> _dic_season__lst_summon_count_conifg;
    std::map<int32_t, std::vector<WishConfig>> _dic_season__lst_limit_time_summon_config;
    std::map<int32_t, std::vector<GiftConfig>> _dic_season__lst_gift_config;
    std::map<int32_t, std::vector<RewardConfig>> _dic_season__lst_reward_config;
    std::optional<WishConfig> _now_summon_config;
};
