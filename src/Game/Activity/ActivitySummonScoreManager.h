#pragma once
// The summon score activity: the server counts the player's summon score over a period, and reward steps open
// at score thresholds. The holder keeps the period's end, the steps, the score and the steps received; it asks
// for them at login and again whenever the server pushes that the score changed, and claims a step.

#include <cstdint>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/NetData.h"

class ActivitySummonScoreManager : public engine::Object {
  public:
    static constexpr int32_t UPDATE_ACTIVITY_SUMMON_SCORE_INFO = 1;

    static ActivitySummonScoreManager& getInstance();

    void Initialize();
    void RequestGetInfo();
    void RequestReceive(int32_t cfg_id);
    void Unpack(const ProtoMessage::MsgActivitySummonScoreInfoResult& result);
    bool IsOpen() const { return _initialize && !Configs.empty(); }
    bool RedPoint() const;
    bool Received(int32_t id) const;

    Observer observer;
    int32_t EndTime = 0;
    std::vector<ProtoMessage::MsgActivitySummonScoreConfig> Configs;
    std::vector<int32_t> RecevieList;
    int32_t Score = 0;

    // Reply and push handlers, public for the tests that feed them.
    void onGetActivitySummonScore(const ProtoMessage::MsgActivitySummonScoreInfoResult& result);
    void onReceive(const ProtoMessage::MsgActivitySummonScoreInfoResult& result);
    void onSummonScoreHasNew(Tavrel::NetData& packet);

  private:
    bool _initialize = false;
    bool _registered = false;
};
