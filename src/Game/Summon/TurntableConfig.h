#pragma once
// The gold price of each extra turntable spin bought in a day, by its number in the day.

#include "framework/assets/GameConfigManager.h"

struct TurntableBuynumConfigManager;
struct TurntableBuynumConfig : Tavrel::ConfigRow<TurntableBuynumConfig, TurntableBuynumConfigManager, int> {
    int buy_num = 0;
    int buy_money = 0;
    void FromRow(const Tavrel::DataRow& row) override;
    static TurntableBuynumConfigManager& Manager() { return getManager(); }
};

struct TurntableBuynumConfigManager : Tavrel::GameConfigManager<int, TurntableBuynumConfig> {
    TurntableBuynumConfigManager() : GameConfigManager("cfg/cfg_turntable_buynum") {}
    static TurntableBuynumConfigManager& getInstance() { return TurntableBuynumConfig::getManager(); }
};

extern template class Tavrel::ConfigSingleton<TurntableBuynumConfigManager>;
