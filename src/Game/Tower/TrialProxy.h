#pragma once
// The trial's state: the run's difficulty, stage and refreshes as the last reply left them, and the lasting
// health and energy of every combatant met (heroes by hero id, the current stage's enemies by their position
// "1", "2", ...). It fires TRIAL_INFO and TRIAL_ENTITY_INFO on the global bus.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "TrialProtocol.pb.h"
#include "engine/core/Object.h"

class TrialProxy : public engine::Object {
  public:
    static TrialProxy& getInstance();

    int32_t difficulty = 0;
    int32_t difficulty_max = 1;
    int32_t stage = 1;
    int32_t refresh_count = 0;
    int32_t refresh_time = 0;
    bool in_trial_scene = false;

    const ProtoMessage::MsgTrialEntityState* getEntityState(const std::string& hid) const;
    // No stored state, or none of its health left.
    bool ifDead(const std::string& hid) const;
    // The trial's rewards count double while the gem wish runs.
    static bool double_reward();
    bool in_trial_scene_and_double_reward() const;
    // Refreshes the player's VIP level still allows; 0 without a VIP row.
    int32_t refreshesLeft() const;

    void onGetTrialInfo(const ProtoMessage::MsgTrialInfoResult& result);
    void onGetTrialFightInfo(const ProtoMessage::MsgTrialFightResult& result);

  private:
    TrialProxy() = default;
    void _updateTrialInfo(const ProtoMessage::MsgTrialInfo* info);
    void _updateTrialEntitys(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgTrialEntityState>& entitys);
    bool _CheckShowRedDot() const;

    std::map<std::string, ProtoMessage::MsgTrialEntityState> _dic__hid__msg_entity;
};
