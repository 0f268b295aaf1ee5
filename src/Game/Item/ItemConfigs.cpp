/*
 * Reads money and hero-shard rows by column position, so the arguments of each read must keep the
 * table's column order.
 */
#include "Game/Item/ItemConfigs.h"

void MoneyConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, money_type, quality, _desc); }

void DebrisConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, position_count, max_count, quality, restore, _name, icon, _description);
}

template class Tavrel::ConfigSingleton<MoneyConfigManager>;
template class Tavrel::ConfigSingleton<DebrisConfigManager>;
