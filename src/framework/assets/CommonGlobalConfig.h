/*
 * Holds two configuration tables of a single row, each as an object whose public fields are filled
 * from the cells of that row. Instance makes the object on first use and calls Load of the base
 * class, which fetches the CSV, hands row 0 to FromRow and then runs the loaded hook. Readers take
 * the fields straight from the object. Each object is shared by its users, so a write to a field
 * changes it for the other readers too.
 */
#pragma once
// The one-row table of the client's global constants, "cfg/cfg_common_global", read by column position (the
// header is not consulted, so the column order is the file format), and the small one-row table of gem-slot
// costs, "cfg/cfg_game_common". Every conversion is lenient: a bad or missing cell is logged and reads 0 or empty.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/assets/ConfigSingleton.h"
#include "framework/assets/SingletonGameConfigBase.h"

namespace Tavrel {

// Load uses row 0 only, so a second data row in the file has no effect. A missing file does not
// throw: fetchRows returns an empty table, Load skips FromRow and still marks the table as loaded,
// so the initial values below stay until a reload or a start over.
class CommonGlobalConfig : public SingletonGameConfigBase {
  public:
    // Agrees with the fields below: 191 of them hold one value each, and the two lists account for
    // 6 and 4 cells, which makes 201. As cells are found by position, a column put in or taken out
    // in the middle moves those after it, so the file, the fields, FromRow and this number have to
    // change together.
    static constexpr int kColumnCount = 201;
    // The share of SKY_STONE_PRICES in the 201 columns; another number of prices moves the columns
    // behind them.
    static constexpr int kSkyStonePriceCount = 6;
    // The share of ACTIVITY_SIGN_IN_BOX_CONDDTION in the 201 columns.
    static constexpr int kSignInBoxCount = 4;

    // Reads no file yet. The base class passes the path through reviewedTablePath, so in review
    // mode it becomes "teentable/cfg/cfg_common_global". The choice is made here once and holds
    // for later reloads of the same object.
    CommonGlobalConfig() : SingletonGameConfigBase("cfg/cfg_common_global") {}
    // The first call loads the table and passes on an exception from the load; later calls only
    // read an atomic pointer. After a start over a new object is made, so a kept reference goes on
    // showing the old values while a fresh call gives the current ones.
    static CommonGlobalConfig& Instance() { return ConfigSingleton<CommonGlobalConfig>::Instance(); }

    // The zero initializers are needed because Load does not call FromRow for an empty table;
    // without them the numbers would be indeterminate. A 0 can therefore mean a real 0, a bad cell
    // or no table at all, which matters to code that divides by a value or uses it as a limit.
    std::int32_t REQUEST_WAIT_TIME_WHEN_RETURN_FAIL = 0;
    std::int32_t SKILL_NORMAL_ATTACK_ROUND = 0;
    std::int32_t FAST_FIGHT_TIME = 0;
    std::int32_t OFFLINE_FIGHT_TIME_MIN = 0;
    std::int32_t OFFLINE_FIGHT_TIME_MAX = 0;
    std::int32_t AVG_FIGHT_TIME = 0;
    std::int32_t STARSHOP_COUNT_INPUT_LIMIT = 0;
    std::int32_t USER_NAME_LENGTH_MAX = 0;
    std::int32_t CHAT_CD_TIME = 0;
    std::int32_t CHAT_CD_COUNT = 0;
    std::int32_t THING_TONG_BAO_XIANG = 0;
    std::int32_t THING_YIN_BAO_XIANG = 0;
    std::int32_t THING_JIN_BAO_XIANG = 0;
    std::int32_t THING_YI_JI_BAO_SHI_BAG = 0;
    std::int32_t THING_SHI_WU_JI_BAO_SHI_BAG = 0;
    std::int32_t THING_GUILD_BOX_START = 0;
    std::int32_t THING_GUILD_BOX_END = 0;
    std::int32_t THING_TONG_YAO_SHI = 0;
    std::int32_t THING_YIN_YAO_SHI = 0;
    std::int32_t THING_JIN_YAO_SHI = 0;
    std::int32_t THING_KUAI_SU_ZHAN_DOU_QUAN_I = 0;
    std::int32_t THING_GAO_JI_SHEN_HUN_SHUI_JIN = 0;
    std::int32_t THING_SHEN_HE = 0;
    std::int32_t TRAIN_GOODS_PU_TONG = 0;
    std::int32_t TRAIN_GOODS_ZHI_ZUN = 0;
    std::int32_t ARMOR_GOODS_EXP_STONE = 0;
    std::int32_t THING_XIAN_DING_ZHAO_HUAN_QUAN = 0;
    std::int32_t THING_SHI_SHI_ZHAO_HUAN_QUAN = 0;
    std::int32_t THING_CHUAN_SHUO_ZHAO_HUAN_QUAN = 0;
    std::int32_t GOODS_GOD_KEY = 0;
    std::int32_t GOODS_LUCKY_PLACE_ID = 0;
    std::int32_t GOODS_ABYSS_RECOVER = 0;
    std::int32_t GOODS_ABYSS_REVIVE = 0;
    std::int32_t WISH_JUMP_GOODS_ID = 0;
    std::int32_t DRESS_EXP_STONE = 0;
    // Four separate members and not a list, so choosing one at run time takes an explicit branch,
    // and each counts as a column of its own.
    std::int32_t LIMIT_SUMMON_DISCOUNT_GOODS_1 = 0;
    std::int32_t LIMIT_SUMMON_DISCOUNT_GOODS_2 = 0;
    std::int32_t LIMIT_SUMMON_DISCOUNT_GOODS_3 = 0;
    std::int32_t LIMIT_SUMMON_DISCOUNT_GOODS_4 = 0;
    std::int32_t GOODS_WEDDING_RING = 0;
    std::int32_t GOODS_RELIC_RESET_TICKET = 0;
    std::int32_t THING_ZHEN_ZHU = 0;
    std::int32_t THING_LIU_LI = 0;
    std::int32_t THING_SHUI_JING = 0;
    std::int32_t THING_FEI_CUI = 0;
    std::int32_t GOODS_CUSTOM_BOX_START_ID = 0;
    std::int32_t GOODS_CUSTOM_BOX_END_ID = 0;
    std::int32_t RELIC_CAPACITY_DEFAULT = 0;
    std::int32_t RELIC_CAPACITY_MAX = 0;
    std::int32_t RELIC_CAPACITY_COST = 0;
    std::int32_t RELIC_CAPACITY_ADD_COUNT = 0;
    std::int32_t RELIC_SELL_PRICE = 0;
    std::int32_t ARMOR_CAPACITY_DEFAULT = 0;
    std::int32_t ARMOR_CAPACITY_MAX = 0;
    std::int32_t ARMOR_CAPACITY_COST = 0;
    std::int32_t ARMOR_CAPACITY_ADD_COUNT = 0;
    std::int32_t ARMOR_CAPACITY_MONTH_VIP_ADDITION = 0;
    std::int32_t GEM_PRICE = 0;
    std::int32_t GEM_BUY_COUNT_MIN = 0;
    std::int32_t GEM_BUY_COUNT_MAX = 0;
    std::int32_t GEM_SLOT_COUNT_MAX = 0;
    std::int32_t ARMOR_SPECIAL_DEVOUR_NEED_COIN_EACH_EXP = 0;
    std::int32_t ARMOR_SPECIAL_MAKE_NEED_FUSION = 0;
    std::int32_t ARMOR_ORANGE_MAKE_NEED_FUSION = 0;
    std::int32_t ARMOR_MAKE_MAX_COUNT = 0;
    std::int32_t ARMOR_EXP_STONE_ADD_EXP = 0;
    std::int32_t ARMOR_DRESS_MAX = 0;
    std::int32_t ARMOR_ONE_KEY_STHENGTHEN_COUNT = 0;
    std::int32_t SPECIAL_ARMOR_DRESS_MAX = 0;
    std::int32_t SUMMON_FREE_CD = 0;
    std::int32_t SUMMON_SCORE_ONCE_NORMAL = 0;
    std::int32_t SUMMON_SCORE_ONCE_HIGHGRADE = 0;
    std::int32_t SUMMON_PLACE_NORMAL = 0;
    // One of six text fields. They need no initializer, as a std::string starts empty, and an
    // empty value has the same meanings as a 0 in the numbers: an empty cell, a missing one or no
    // table.
    std::string SPINE_HERO_ANIMATION_IDLE;
    std::string SPINE_HERO_ANIMATION_ACTION;
    std::int32_t ARENA_SHOP_BUY_GOODS_MIN_COUNT = 0;
    std::int32_t ARENA_SHOP_BUY_GOODS_MAX_COUNT = 0;
    std::int32_t ARENA_CHALLENGE_COUNT_BUY_MIN = 0;
    std::int32_t ARENA_CHALLENGE_COUNT_BUY_MAX = 0;
    std::int32_t ARENA_CHALLENGE_UNIT_PRICE = 0;
    std::int32_t MAX_ADVENTURE_COUNT = 0;
    std::int32_t ADVENTURE_SPEED_MONEY_COST = 0;
    std::int32_t ARENA_CHALLENGE_MAX_COUNT = 0;
    std::int32_t ARENA_CHALLENGE_REWARD_WIN_COUNT = 0;
    std::int32_t ARENA_CHALLENGE_REWARD_FAIL_COUNT = 0;
    std::int32_t ARENA_REPORT_MAX_COUNT = 0;
    std::int32_t NEWBIE_GUIDE_ONE_NORMAL_SUMMON_HERO_ID = 0;
    std::int32_t NEWBIE_GUIDE_ONE_HIGHGRADE_SUMMON_HERO_ID = 0;
    std::int32_t NEWBIE_GUIDE_TEN_NOMRAL_SUMMON_HERO_ID = 0;
    std::int32_t NEWBIE_SUMMON_HERO_CONFIG_ID = 0;
    std::int32_t SKY_STONE_FREE_MAX = 0;
    std::int32_t SKY_STONE_REFRESH_TIME = 0;
    std::int32_t CHAT_LIMIT = 0;
    std::int32_t CHAT_LINE_LIMIT = 0;
    std::int32_t TRIAL_ENEMY_COUNT_MAX = 0;
    std::int32_t DAILY_DUNGEON_UNIT_PRICE = 0;
    std::int32_t DAILY_DUNGEON_UP_PRICE = 0;
    // One of two float fields, the other being ACTIVITY_HOLIDAY_COIN_2_GOLD. A fraction needs such
    // a field: an integer member cannot hold 1.5, and CsvNumbers::parseInteger turns that text
    // down at the point.
    float MONTH_CARD_EXP_ADD_PERMILLAGE = 0;
    std::int32_t ZDHJ_LOOP_TIME_DEFAULT = 0;
    std::int32_t RENAME_GOLD_COST = 0;
    std::int32_t CHECKERBOARD_STAMINA_COST = 0;
    std::int32_t CHECKERBOARD_DEFAULT_STAMINA = 0;
    std::int32_t CHECKERBOARD_STAMINA_RECOVER_SECONDS = 0;
    std::int32_t CUSTOM_GIFT_ARMOR_STRENGTHEN_LEVEL = 0;
    std::int32_t AD_ADVENTURE_MULTIPLE_COUNT = 0;
    std::int32_t THING_ACTIVITY_HOLIDAT_CHALLENGE_BOSS = 0;
    std::int32_t THING_ACTIVITY_HOLIDAT_BOX = 0;
    std::int32_t ACTIVITY_HOLIDAY_BOSS_DEL_HP = 0;
    std::int32_t ACTIVITY_HOLIDAY_BOSS_ENTITY_ID = 0;
    std::int32_t ACTIVITY_HERO_PRACTICE_BOSS_ENTITY_ID = 0;
    std::int32_t ACTIVITY_HERO_PRACTICE_CHALLENGE_BOSS_MAX_ROUND = 0;
    std::int32_t HERO_PRACTICE_HERO_LEGEND_COUNT = 0;
    std::int32_t ACTIVITY_HERO_PRACTICE_HERO_LEGEND_MAX_ROUND = 0;
    std::int32_t BATTLE_TEAM_HERO_COUNT_MAX = 0;
    std::int32_t BATTLE_ACTIVE_COUNT = 0;
    std::int32_t BATTLE_WAIT_COUNT = 0;
    std::int32_t TSJL_COUNT_NEED = 0;
    std::int32_t BOUNTY_SOCIETY_PERIOD = 0;
    std::int32_t BOUNTY_SOCIETY_START_DELAY = 0;
    std::int32_t BOUNTY_SOCIETY_GOODS_CFG_ID = 0;
    std::int32_t BOUNTY_SOCIETY_CHARGE_CONFIG_ID = 0;
    std::int32_t GEM_HUNTER_PERIOD = 0;
    std::int32_t GEM_HUNTER_GOODS_CFG_ID = 0;
    std::int32_t GEM_HUNTER_CHARGE_CONFIG_ID = 0;
    std::int32_t GEM_HUNTER_OPEN_USER_LEVEL = 0;
    std::int32_t HOLYCORE_HUNTER_PERIOD = 0;
    std::int32_t HOLYCORE_HUNTER_GOODS_CFG_ID = 0;
    std::int32_t HOLYCORE_HUNTER_CHARGE_CONFIG_ID = 0;
    std::int32_t HOLYCORE_SOCIETY_START_DELAY = 0;
    // Held as text, so leading zeros and values beyond the range of 32 bits can be kept.
    std::string ZSZZ_ROBOT_UID;
    std::int32_t ZSZZ_ROBOT_AWAKE = 0;
    std::int32_t ZSZZ_ROBOT_GOD_AWAKE = 0;
    std::string ZSZZ_ROBOT_NAME;
    std::int32_t ZSZZ_BATTLE_GROUP_USER_COUNT_MIN = 0;
    std::int32_t LONG_TIME_DAY_NOT_LOGIN = 0;
    std::int32_t GUILD_WAR_BATTLE_MAX_COUNT = 0;
    std::int32_t GUILD_WAR_BATTLE_ROUND = 0;
    std::int32_t GUILD_WAR_SIGN_UP_LEVEL_LIMIT = 0;
    std::int32_t GUILD_ASPL_BATTLE_MAX_COUNT = 0;
    std::int32_t GUILD_ASPL_SIGN_UP_LEVEL_LIMIT = 0;
    std::int32_t WISH_REFRESH_TIME = 0;
    std::int32_t WISH_COST_COIN = 0;
    std::int32_t WISH_AUTO_COUNT = 0;
    std::int32_t DRESS_STONE_EXP = 0;
    std::int32_t CHARGE_ID_ADD = 0;
    std::int32_t ACTIVITY_HOT_OPEN_TIME = 0;
    std::int32_t ACTIVITY_HOT_COST_KEEP_NEED = 0;
    float ACTIVITY_HOLIDAY_COIN_2_GOLD = 0;
    std::int32_t USER_BACK_TIME = 0;
    std::string USER_BACK_NEW_ENTRY_REWARD;
    std::int32_t USER_BACK_ACTIVITY_TIME = 0;
    std::int32_t DRESS_CAPACITY_DEFAULT = 0;
    std::int32_t HERO_PALACE_LINEUP_GOLD_AWARD = 0;
    std::int32_t LINEUP_ONE_AWAKE_STR_ADD_GLARENESS = 0;
    std::int32_t GUILD_NAME_LENGTH_MAX = 0;
    std::int32_t HERO_PRACTICE_CHALLENGE_BOSS_LIMIT_COUNT = 0;
    std::int32_t RANK_TOP_SHOW_MAX = 0;
    std::int32_t COUNTRY_WAR_STRATEGY_START_TIME = 0;
    std::int32_t COUNTRY_WAR_STRATEGY_END_TIME = 0;
    std::int32_t COUNTRY_WAR_BATTLE_START_TIME = 0;
    std::int32_t COUNTRY_WAR_BATTLE_END_TIME = 0;
    std::int32_t COUNTRY_WAR_SETTLE_TIME = 0;
    std::int32_t COUNTRY_WAR_BATTLE_ONE_ROUND_TIME = 0;
    std::int32_t VOWED_HERO_RENAME_INTERVAL = 0;
    std::int32_t VOWED_HERO_RENAME_MAX_LENGTH = 0;
    std::int32_t RELIC_SET_OPTIONAL_ATTR_CONSUME = 0;
    std::int32_t RELIC_OPTIONAL_VALUE_INCREASE_PRE_TICKET = 0;
    // Empty until FromRow has run, and it stays so when the table has no rows. Unlike the single
    // values it has no default to fall back on, so check the size before using an index.
    std::vector<std::int32_t> SKY_STONE_PRICES;
    std::int32_t ACQUIRE_ANIMAL_GOLD_AWARD = 0;
    std::int32_t OUTLAND_RES_BUILDING_COLLECT_INTERAL = 0;
    std::int32_t OUTLAND_ENTRANCE_SHOW_LEVEL = 0;
    std::int32_t OUTLAND_DAILY_LIKE_LIMIT = 0;
    std::int32_t OUTLAND_DAILY_ASSIST_LIMIT = 0;
    std::int32_t OUTLAND_DAILY_BE_ASSISTED_LIMIT = 0;
    std::int32_t OUTLAND_ASSISIT_REWARD_TIME = 0;
    std::int32_t OUTLAND_ASSISIT_SPEED_VALUE_MAX = 0;
    std::int32_t OUTLAND_ASSISIT_SPEED_TIME_MAX = 0;
    std::int32_t OUTLAND_ASSISIT_SPEED_VALUE = 0;
    std::int32_t OUTLAND_ASSISIT_SPEED_TIME = 0;
    std::int32_t OUTLAND_BE_VISITED_LOG_MAX = 0;
    std::int32_t ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP = 0;
    std::int32_t ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP = 0;
    // As with SKY_STONE_PRICES, an index is valid only after the size has been checked, since an
    // empty table leaves this list empty.
    std::vector<std::int32_t> ACTIVITY_SIGN_IN_BOX_CONDDTION;
    std::string ACTIVITY_HOLIDAY_SUMMON_SCORE_ICON;
    std::int32_t ACTIVITY_HOLIDAY_SUMMON_RANK_SHOW_COUNT = 0;
    std::int32_t ARMOR_ILLUSION_STONE_COST = 0;
    std::int32_t ARMOR_ILLUSION_STONE_DROP_WEIGHT_MAX = 0;
    std::int32_t ARMOR_ATTRIBUTE_DIALOG_HEIGHT_NORMAL = 0;
    std::int32_t ARMOR_ATTRIBUTE_DIALOG_HEIGHT_ILLUSION = 0;
    // Counts as a column apart from ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP; the sum of 201 includes
    // both.
    std::int32_t ACTIVITY_HOLIDAY_SUMMON_PLACE_BY_DROP_COPY = 0;
    std::int32_t ZHONGSHANG_1 = 0;
    std::int32_t ZHONGSHANG_2 = 0;
    std::int32_t ZHONGSHANG_3 = 0;

  protected:
    // Called by Load under the table's lock, before the loaded flag is set, so an exception from
    // here leaves the table unloaded. Load(true) calls it again on the same object, whose fields
    // then still hold the earlier values.
    void FromRow(const DataRow& row) override;
};

// Has its own file, instance, lock and loaded flag, so forgetting or reloading one of the two
// tables does not reset the other.
class GameCommonConfig : public SingletonGameConfigBase {
  public:
    // The review folder applies here as well, giving "teentable/cfg/cfg_game_common" in review
    // mode.
    GameCommonConfig() : SingletonGameConfigBase("cfg/cfg_game_common") {}
    static GameCommonConfig& Instance() { return ConfigSingleton<GameCommonConfig>::Instance(); }

    // Use gemSlotCost when the slot is a variable. Its 0 for a slot outside 1 to 4 looks the same
    // as a cost of 0 in the table, so check the slot number first if the difference matters.
    std::int32_t gem_slot1_coin_cost = 0;
    std::int32_t gem_slot2_coin_cost = 0;
    std::int32_t gem_slot3_coin_cost = 0;
    std::int32_t gem_slot4_coin_cost = 0;
    std::int32_t event_ssr_pool_open_remain_days = 0;

    // The coin cost of opening gem slot 1 to 4; 0 for any other slot.
    std::int32_t gemSlotCost(int slot) const;

  protected:
    // Protected, so that filling the fields goes through Load with its lock and flag.
    void FromRow(const DataRow& row) override;
};

}  // namespace Tavrel

// Stands after the class because the instantiation needs the complete type. Sources that include
// this header leave make to the one explicit definition, so taking that definition away while this
// line stays breaks the link.
extern template class Tavrel::ConfigSingleton<Tavrel::CommonGlobalConfig>;
// Each table class needs its own declaration, paired with its own definition.
extern template class Tavrel::ConfigSingleton<Tavrel::GameCommonConfig>;
