#pragma once
// The two small tables that lay out the left column of the lobby top bar: the order of its entries by object
// name, and the position of each slot.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct MainIconSortConfigManager;
struct MainIconSortConfig : Tavrel::ConfigRow<MainIconSortConfig, MainIconSortConfigManager, int> {
    int icon_id = 0;
    std::string icon_name;
    void FromRow(const Tavrel::DataRow& row) override {
        icon_id = row.getInt32(0);
        icon_name = row.getString(1);
    }
};
struct MainIconSortConfigManager : Tavrel::GameConfigManager<int, MainIconSortConfig> {
    MainIconSortConfigManager() : GameConfigManager("cfg/main_icon_sort/cfg_main_icon_sort") {}
};

struct MainIconPositionConfigManager;
struct MainIconPositionConfig : Tavrel::ConfigRow<MainIconPositionConfig, MainIconPositionConfigManager, int> {
    int sort_id = 0;
    int icon_position_x = 0;
    int icon_position_y = 0;
    void FromRow(const Tavrel::DataRow& row) override {
        sort_id = row.getInt32(0);
        icon_position_x = row.getInt32(1);
        icon_position_y = row.getInt32(2);
    }
};
struct MainIconPositionConfigManager : Tavrel::GameConfigManager<int, MainIconPositionConfig> {
    MainIconPositionConfigManager() : GameConfigManager("cfg/main_icon_sort/cfg_main_icon_position") {}
};
