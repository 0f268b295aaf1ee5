#include "Game/Summon/SummonGiftConfig.h"

void SummonGiftConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    place_id = row.getInt32(1);
    num_id = row.getInt32(2);
    condition = row.getInt32(3);
    reward_str = row.getString(4, "");
}
