#pragma once
// The hero practice activity's configuration and state.

#include <optional>

#include "ActivityProtocol.pb.h"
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

class HeroPracticeProxy {
  public:
    // The summon kind the practice's limited-time summon shows; 17 is the god-shard summon.
    static constexpr int kGodDebrisSummon = 17;

    static HeroPracticeProxy& getInstance() {
        static HeroPracticeProxy instance;
        return instance;
    }
    int current_summon_type = 0;
};
