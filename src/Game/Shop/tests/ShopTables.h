#pragma once
// Writes small shop and VIP tables into a loose content folder and points the asset loader at it.

#include <string>

#include "framework/assets/tests/LooseTables.h"

struct ShopTables : testcontent::LooseTables {
    ShopTables() : LooseTables("shop") {}

    static constexpr const char* kVipHeader =
        "level,vip_exp,fast_fight_buy_count,boss_fight_buy_count,gold_coin_buy_count,shop_mys_adv_item_count,"
        "hero_train_type_open,hero_adventure_count,skip_battle,world_guild_boss_auto_join,sky_stone_buy_count,"
        "trial_count,daily_dungeon_buy_count_arr,guild_dungeon_battle_count,world_boss_count,warcraft_city_num\n";
};
