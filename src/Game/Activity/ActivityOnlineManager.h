#pragma once
// The online reward: steps paid for time spent online. The server keeps the current step and sends it with the
// user data at login; the manager holds it and claims it.

#include <cstdint>
#include <string>

#include "ActivityProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Singleton.h"

struct ActivityOnlineConfigManager;

// One online step: the minutes it needs and what it pays.
struct ActivityOnlineConfig : Tavrel::ConfigRow<ActivityOnlineConfig, ActivityOnlineConfigManager, int32_t> {
    int32_t id = 0;
    int32_t minutes = 0;
    std::string reward_str;  // empty when the step pays nothing

    static ActivityOnlineConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ActivityOnlineConfigManager : Tavrel::GameConfigManager<int32_t, ActivityOnlineConfig> {
    ActivityOnlineConfigManager() : GameConfigManager("cfg/activity/cfg_activity_online") {}
};

class ActivityOnlineManager : public Singleton<ActivityOnlineManager>, public engine::Object {
  public:
    void UpdateInfo(const ProtoMessage::MsgActivityOnlineModel& model) { activity_online_model = model; }
    // Claims the current step; a refusal keeps the model and does not call back.
    void ReceiveReward();

    ProtoMessage::MsgActivityOnlineModel activity_online_model;
    engine::Callback<void()> OnUpdateActivityOnlineSucc;

  private:
    void receiveReward(const ProtoMessage::MsgActivityOnlineInfoResult& result);
};

extern template class Tavrel::ConfigSingleton<ActivityOnlineConfigManager>;
