#include "Game/Summon/TurntableConfig.h"

void TurntableBuynumConfig::FromRow(const Tavrel::DataRow& row) {
    buy_num = row.getInt32(0);
    buy_money = row.getInt32(1);
}
