/*
 * Reads gift rows by column position and holds the table singleton's explicit instantiation.
 */
#include "Game/Summon/SummonGiftConfig.h"

void SummonGiftConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, place_id, num_id, condition);
    reward_str = row.getString(4, "");
}

template class Tavrel::ConfigSingleton<SummonGiftConfigManager>;
