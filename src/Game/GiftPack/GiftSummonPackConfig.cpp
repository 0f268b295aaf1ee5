#include "Game/GiftPack/GiftSummonPackConfig.h"

void GiftSummonPackConfig::FromRow(const Tavrel::DataRow& row) {
    id = row.getInt32(0);
    charge_cfg_id = row.getInt32(1);
    award = row.getString(2, "");
    image_show = row.getString(3, "");
    need_level = row.getInt32(4);
    need_dungeon_id = row.getInt32(5);
    if_review_show = row.getInt32(6) != 0;
}
