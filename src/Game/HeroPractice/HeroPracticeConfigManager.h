#pragma once
// The hero practice activity's configuration and state.

#include <optional>

#include "ActivityProtocol.pb.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "engine/core/NotBuiltYet.h"

class HeroPracticeConfigManager {
  public:
    static HeroPracticeConfigManager& getInstance() {
        static HeroPracticeConfigManager instance;
        return instance;
    }
    // The limited-time summon of the current season, if any.
    std::optional<ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig> CurrentLimitTimeSummonConfig() const {
        NotBuiltYet("hero practice");
        return std::nullopt;
    }
};
