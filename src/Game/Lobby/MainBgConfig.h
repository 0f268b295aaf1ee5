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
    void FromRow(const Tavrel::DataRow& row) override {
        id = row.getInt32(0);
        goods_id = row.getInt32(1);
        name = row.getString(2);
        choose_bg = row.getString(3);
        show_bg = row.getString(4);
    }
};
struct MainBgConfigManager : Tavrel::GameConfigManager<int, MainBgConfig> {
    MainBgConfigManager() : GameConfigManager("cfg/cfg_main_bg") {}
};
