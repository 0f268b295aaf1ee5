#pragma once
// The level each gated feature needs ("cfg/cfg_level_open") and the level gate built on it. A feature without a
// row is refused at any level: the text form reports level 999 with "LEVEL_OPEN_FORMAT".
//
//   std::string why;
//   if (!LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::GUILD, why)) Prompt::autoAlert(why);

#include <string>

#include "framework/assets/GameConfigManager.h"

namespace ServerShared {

// Shared with the server; 38 is not used. AREAN is the arena, so spelled on both sides.
enum class LevelOpenID : int {
    NONE = 0,
    WORLD_BOSS = 1,
    AREAN = 2,
    ADVENTURE = 3,
    GUILD = 4,
    ARMOR_MAKE_SPECIAL = 5,
    GEM = 6,
    RANK = 7,
    CHAT = 8,
    HERO_TRAIN = 9,
    ARMOR_MAKE_NORMAL = 10,
    DEBRIS_BAG = 11,
    SPECIAL_ADVENTURE = 12,
    SKY_TOWER = 13,
    TRIAL = 14,
    HONOR_ARENA = 15,
    HERO_GROUP = 16,
    DAILY_DUNGEON = 17,
    HERO_SKIN = 18,
    ZDHJ = 19,
    ARMOR_STRENGTHEN = 20,
    HERO_RAISING = 21,
    ARMOR_SPECIAL_DEVOUR = 22,
    ARMOR_XI_LIAN = 23,
    ARMOR_ONE_KEY_STRENGTHEN = 24,
    CHECKERBOARD = 25,
    HERO_SPECIAL_ARMOR = 26,
    HERO_SHOUHU = 27,
    ZSZZ = 28,
    RELIC = 29,
    ABYSS = 30,
    GUILD_WAR = 31,
    DRESS = 32,
    GUILD_APPLE = 33,
    GUILD_ASPL = 34,
    HERO_PALACE = 35,
    HERO_ADVANCE = 36,
    COUNTRY_WAR = 37,
    HERO_PRACTICE = 39,
    EGG_MACHINE = 40,
    HERO_TALENT = 41,
    HERO_FAVORABILITY = 42,
    PROFESSION_TOWER = 43,
    HERO_SKIN_COLLECT = 44,
    OUTLAND = 45,
    ARMOR_ILLUSION = 46,
};

}  // namespace ServerShared

struct LevelOpenConfigManager;

struct LevelOpenConfig : Tavrel::ConfigRow<LevelOpenConfig, LevelOpenConfigManager, int> {
    static constexpr int kMissingRowLevel = 999;
    static constexpr const char* kDefaultTextKey = "LEVEL_OPEN_FORMAT";

    int id = 0;
    int level = 0;
    std::string need_level_desc_lang;
    void FromRow(const Tavrel::DataRow& row) override;

    static engine::Ptr<LevelOpenConfig> Get(ServerShared::LevelOpenID id) {
        return ConfigRow::Get(static_cast<int>(id));
    }

    // The player's level against the row; on refusal `text` is the row's key (or the common one) formatted
    // with the level needed, else empty.
    static bool CheckLevelOpen(ServerShared::LevelOpenID id, std::string& text);
    static bool CheckLevelOpen(ServerShared::LevelOpenID id);
    static bool CheckLevelOpen(ServerShared::LevelOpenID id, int level);
    // The text form, toasting the refusal when alert is set.
    static bool CheckLevelOpenAndPrompt(ServerShared::LevelOpenID id, bool alert = true);
    // The level the row needs, 999 without a row.
    static int RequiredLevel(ServerShared::LevelOpenID id);
};

struct LevelOpenConfigManager : Tavrel::GameConfigManager<int, LevelOpenConfig> {
    LevelOpenConfigManager() : GameConfigManager("cfg/cfg_level_open") {}
};

extern template class Tavrel::ConfigSingleton<LevelOpenConfigManager>;
