#pragma once
// The two small tables that lay out the left column of the lobby top bar: the order of its entries by object
// name, and the position of each slot.

#include <string>

#include "framework/assets/GameConfigManager.h"

struct MainIconSortConfigManager;
struct MainIconSortConfig : Tavrel::ConfigRow<MainIconSortConfig, MainIconSortConfigManager, int> {
    int icon_id = 0;
    std::string icon_name;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, icon_id, icon_name); }
};
struct MainIconSortConfigManager : Tavrel::GameConfigManager<int, MainIconSortConfig> {
    MainIconSortConfigManager() : GameConfigManager("cfg/main_icon_sort/cfg_main_icon_sort") {}
};

struct MainIconPositionConfigManager;
struct MainIconPositionConfig : Tavrel::ConfigRow<MainIconPositionConfig, MainIconPositionConfigManager, int> {
    int sort_id = 0;
    int icon_position_x = 0;
    int icon_position_y = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, sort_id, icon_position_x, icon_position_y); }
};
struct MainIconPositionConfigManager : Tavrel::GameConfigManager<int, MainIconPositionConfig> {
    MainIconPositionConfigManager() : GameConfigManager("cfg/main_icon_sort/cfg_main_icon_position") {}
};

extern template class Tavrel::ConfigSingleton<MainIconSortConfigManager>;
extern template class Tavrel::ConfigSingleton<MainIconPositionConfigManager>;
