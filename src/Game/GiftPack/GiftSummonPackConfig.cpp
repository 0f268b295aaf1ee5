#include "Game/GiftPack/GiftSummonPackConfig.h"

void GiftSummonPackConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, charge_cfg_id);
    award = row.getString(2, "");
    image_show = row.getString(3, "");
    row.read(4, need_level, need_dungeon_id);
    if_review_show = row.getInt32(6) != 0;
}
