#pragma once
// The lobby backgrounds the player can choose ("cfg/cfg_main_bg"); row 1 is the initial one. A row with a goods
// id is offered only while the player holds that item.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct MainBgConfigManager;
struct MainBgConfig : Tavrel::ConfigRow<MainBgConfig, MainBgConfigManager, int> {
    static constexpr int kInitialId = 1;
    int id = 0;
    int goods_id = 0;
    std::string name;
    std::string choose_bg;
    std::string show_bg;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, id, goods_id, name, choose_bg, show_bg); }
};
struct MainBgConfigManager : Tavrel::GameConfigManager<int, MainBgConfig> {
    MainBgConfigManager() : GameConfigManager("cfg/cfg_main_bg") {}
};

extern template class Tavrel::ConfigSingleton<MainBgConfigManager>;
