#pragma once
// The skin table: every look of a hero, by skin id. Only the columns read so far are taken.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"

struct HeroSkinUnlockConfigManager;

struct HeroSkinUnlockConfig : Tavrel::ConfigRow<HeroSkinUnlockConfig, HeroSkinUnlockConfigManager, int32_t> {
    int32_t id = 0;
    std::string avatar_name;        // text key of the skin's name
    std::string spine_name;         // the figure the skin shows
    std::string avatar_icon_b;      // the portrait, a file of the hero picture folder
    std::string avatar_icon_small;  // small avatar icon, also the player's face when chosen
    bool is_advanced = false;
    int32_t avatar_quality = 0;     // the skin's quality: the palace counts its skin stars by it
    std::vector<int32_t> hero_cid;  // the first stands for the skin's hero
    bool is_default = false;
    std::string audio_folder_name, audio_name;  // the skin's voice; empty without one
    int32_t audio_random_count = 0;             // recorded variants, numbered from 1; 0 or 1: one file
    // Unlock conditions, "type:..." each; type 1 (reaching an awake count) is "1:count".
    std::string unlock_cond1, unlock_cond2;

    void FromRow(const Tavrel::DataRow& row) override;
};

struct HeroSkinUnlockConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinUnlockConfig> {
    HeroSkinUnlockConfigManager() : GameConfigManager("cfg/hero/cfg_hero_skin_unlock") {}
    static HeroSkinUnlockConfigManager& getInstance() { return HeroSkinUnlockConfig::getManager(); }
    // The hero's first skin, in table order, that either condition unlocks on reaching the awake count; null
    // when none does.
    engine::Ptr<HeroSkinUnlockConfig> GetAwakeSkin(int32_t hero_cid, int32_t awake) const;
};
