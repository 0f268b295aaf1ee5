/*
 * Reads a price row from column 0: spin number, then price.
 */
#include "Game/Summon/TurntableConfig.h"

void TurntableBuynumConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, buy_num, buy_money); }

template class Tavrel::ConfigSingleton<TurntableBuynumConfigManager>;
