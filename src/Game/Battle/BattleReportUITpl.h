#pragma once
// The battle text log of the fight scenes: the newest lines of a replay, shown on demand over the field.

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/NotBuiltYet.h"

class BattleReportUITpl : public IBattleReport {
  public:
    void reset() override {}
    engine::Node* append(const std::string&, const std::string& = {}) override { return nullptr; }
    // Shows or hides the log over the field.
    void show(bool visible) {
        if (visible) engine::NotBuiltYetScreen("battle");
    }
};
