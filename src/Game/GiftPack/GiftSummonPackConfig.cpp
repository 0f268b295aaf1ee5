/*
 * Fills a summon pack row by column position and compiles its table's loader once.
 */
#include "Game/GiftPack/GiftSummonPackConfig.h"

void GiftSummonPackConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _name, old_price, charge_cfg_id, award, image_show, need_dungeon_id, need_level);
    // The read above takes the eight columns 0 to 7, so the flag is column 8.
    if_review_show = row.getBool(8);
}

template class Tavrel::ConfigSingleton<GiftSummonPackConfigManager>;
