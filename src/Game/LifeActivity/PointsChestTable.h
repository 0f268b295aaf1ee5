#pragma once
// A chest on an activity's points bar: its id, the points it opens at and its items, one row of a table with
// those three columns. The table keeps the largest points value of its chests, the full length of the bar.
//
//   struct MyChestConfig : PointsChestRow<MyChestConfig> { static constexpr const char* kPath = "cfg/..."; };
//   const int32_t length = MyChestConfig::getManager().active_max;

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/assets/GameConfigManager.h"

template <class Row>
struct PointsChestTable;

template <class Self>
struct PointsChestRow : Tavrel::ConfigRow<Self, PointsChestTable<Self>, int32_t> {
    int32_t cfg_id = 0;
    int32_t active_value = 0;
    std::string reward;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, cfg_id, active_value, reward); }
};

template <class Row>
struct PointsChestTable : Tavrel::GameConfigManager<int32_t, Row> {
    PointsChestTable() : Tavrel::GameConfigManager<int32_t, Row>(Row::kPath) {}
    int32_t active_max = 0;

  protected:
    void OnConfigLoaded(const int32_t&, Row& row) override { active_max = std::max(active_max, row.active_value); }
};
