#pragma once
// The exploration board's cell kinds: each kind of reward a cell may hold and its size in minutes.

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"
#include "framework/ui/text/LocalisedText.h"

// The reward kind of a cell; shared with the server.
enum class CheckerboardType : int32_t {
    NONE = 0,
    COIN = 1,
    EXP = 2,
    FAST_BATTLE = 3,
    WENHAO = 4,
    HERO_EXP = 5,
    SHEN_HE = 6
};

struct CheckerboardConfigManager;

struct CheckerboardConfig : Tavrel::ConfigRow<CheckerboardConfig, CheckerboardConfigManager, int32_t> {
    int32_t cfg_id = 0;
    int32_t type = 0;  // a CheckerboardType
    int32_t minutes = 0;
    int32_t level_low = 0;
    int32_t level_high = 0;
    int32_t weight = 0;
    std::string reward_str;
    int32_t releation_cfg_id = 0;
    bool if_once = true;

    // Localised on first read.
    const std::string& desc() { return _desc.get(); }
    // A reward's size in hours, as the cells and the offer show it from an hour on: 90 minutes are 1.5.
    static std::string hours(int32_t minutes);
    static CheckerboardConfigManager& Manager() { return getManager(); }

    void FromRow(const Tavrel::DataRow& row) override;

  private:
    Tavrel::LocalisedText _desc;
};

struct CheckerboardConfigManager : Tavrel::GameConfigManager<int32_t, CheckerboardConfig> {
    CheckerboardConfigManager() : GameConfigManager("cfg/cfg_checkerboard") {}
    static CheckerboardConfigManager& getInstance() { return CheckerboardConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<CheckerboardConfigManager>;
