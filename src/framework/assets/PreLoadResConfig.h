#pragma once
// The preload table "cfg/cfg_pre_load_res": nothing in the client reads it yet; it shows the keyed-table pattern
// whole (row class with its static accessors, manager reached through ConfigSingleton).

#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"

namespace Tavrel {

class PreLoadResConfigManager;

class PreLoadResConfig : public ConfigRow<PreLoadResConfig, PreLoadResConfigManager, std::int32_t> {
  public:
    std::int32_t cfg_id = 0;
    std::int32_t res_type = 0;
    std::string respath;
    void FromRow(const DataRow& row) override { row.read(0, cfg_id, res_type, respath); }
};

class PreLoadResConfigManager : public GameConfigManager<std::int32_t, PreLoadResConfig> {
  public:
    PreLoadResConfigManager() : GameConfigManager("cfg/cfg_pre_load_res") {}
    static PreLoadResConfigManager& Instance() { return ConfigSingleton<PreLoadResConfigManager>::Instance(); }
    static PreLoadResConfigManager& getInstance() { return Instance(); }
};

}  // namespace Tavrel

extern template class Tavrel::ConfigSingleton<Tavrel::PreLoadResConfigManager>;
