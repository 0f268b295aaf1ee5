#pragma once
// Writes small shop and VIP tables into a loose content folder and points the asset loader at it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/EditorAssetLoadManager.h"

struct ShopTables {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("corvala_shop_" + std::to_string(::getpid()));

    ShopTables() {
        std::filesystem::remove_all(root);
        Tavrel::EditorAssetLoadManager::Instance().setRoot(root);
        Tavrel::AssetsLoadManager::Instance().Initialize(static_cast<int>(Tavrel::AssetMode::ASSET_DATABASE));
    }
    ~ShopTables() { std::filesystem::remove_all(root); }

    void table(const std::string& path, const std::string& csv) {
        auto file = root / "Assets/GameRes/Dat" / (path + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << csv;
    }

    static constexpr const char* kVipHeader =
        "level,vip_exp,fast_fight_buy_count,boss_fight_buy_count,gold_coin_buy_count,shop_mys_adv_item_count,"
        "hero_train_type_open,hero_adventure_count,skip_battle,world_guild_boss_auto_join,sky_stone_buy_count,"
        "trial_count,daily_dungeon_buy_count_arr,guild_dungeon_battle_count,world_boss_count,warcraft_city_num\n";
};
