/*
 * Fixes the integer codes that messages and config use for things, money, attributes, tasks,
 * skills and change reasons. Each enumeration names its underlying type, so casting an arbitrary
 * 32-bit integer to it is well defined, and a switch over the result needs a default branch for
 * unknown codes. The numbers are the contract: renumbering an entry changes the meaning of
 * existing data, and some formulas do arithmetic or ordering on them.
 */
#pragma once

// Enumerations shared with the game servers. Messages carry them as plain integers, so a value outside an
// enumeration is legal on the wire and must be judged by the reader.

#include <cstdint>

namespace ServerShared {

// These codes are separate from MoneyType: 4 is Gem here but ESSENCE there, so a bare integer
// means nothing without knowing its enumeration.
enum class ThingType : int32_t {
    Money = 1,
    Exp = 2,
    Armor = 3,
    Gem = 4,
    Goods = 5,
    Hero = 6,
    Debris = 7,
    GuildExp = 8,
    Contribution = 9,
    VipExp = 10,
    SkyStone = 11,
    Skin = 12,
    FaceFrame = 13,
    SpecialArmor = 14,
    Relic = 15,
    Dress = 16,
    GodDebris = 17,
    ChatBubble = 18,
    Animal = 19,
    AnimalFavorability = 20,
    AnimalSkin = 21,
    VirtualCoin = 22,
    ARMOR_ILLUSION_STONE = 23,
};

// There is no money kind 20.
enum class MoneyType : int32_t {
    // Also the default money_type of a Cost, so parseCost reports it for a null or incomplete
    // text.
    UNKNOWN = 0,
    COIN = 1,
    GOLD = 2,
    FUSION = 3,
    ESSENCE = 4,
    GEM_TICKET = 5,
    PRESTIGE = 6,
    DEBRIS = 7,
    SUMMON_SCORE = 8,
    MEDAL = 9,
    HONOR = 10,
    TREASURE_MAP = 11,
    STAR_STONE = 12,
    GUILD_CONTRIBUTION = 13,
    HERO_EXP = 14,
    ABYSS = 15,
    GUILD_APPLE_COIN = 16,
    ACTIVITY_HOLIDAY_COIN = 17,
    COUNTRY_WAR_COIN = 18,
    OUTLAND_SPAR = 19,
    ACTIVITY_HOLIDAY_COPY_COIN = 21,
};

// Order matters: canInheritFrom tests for values above ORANGE, which covers RED and PINK, and
// getArmorQuality computes GREEN to PURPLE by adding 1 to a count.
enum class QualityType : int32_t { WHITE = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5, RED = 6, PINK = 7 };

enum class ThingGiveNotifyType : int32_t {
    NORMAL = 1,
    DIALOG = 2,
    SUMMON = 3,
    HERO = 4,
    WARCRAFT_CITY_SUMMON = 5,
    WISH_SUMMON = 6,
};

// The inputs of calculateFightByBase; NONE falls into its default branch and derives no attribute
// pair.
enum class AttributeBase : int32_t { NONE = 0, STRENGTH = 1, AGILITY = 2, INTELLIGENCE = 3, STAMINA = 4 };

// The values jump from 31 to 101, so they do not suit a dense array index.
enum class AttributeFight : int32_t {
    NONE = 0,
    MAX_HP = 1,
    MAX_MP = 2,
    MIN_ATTACK = 3,
    MAX_ATTACK = 4,
    DEFEND = 5,
    PHYSC_DEF = 6,
    MAGIC_DEF = 7,
    HIT = 8,
    DEHIT = 9,
    CRIT = 10,
    DECRIT = 11,
    MP_RECOVER = 12,
    CUR_HP = 13,
    CUR_MP = 14,
    DAMAGE_ADD = 15,
    DAMAGE_MINUS = 16,
    DEFEND_IGNORE_LEVEL = 17,
    SPEED = 18,
    CRIT_PERMILLAGE = 19,
    DEHIT_PERMILLAGE = 20,
    DAMAGE_ADD_TARGET_WU_JIANG = 21,
    DAMAGE_ADD_TARGET_GONG_JIANG = 22,
    DAMAGE_ADD_TARGET_MOU_SHI = 23,
    DAMAGE_MINUS_TARGET_WU_JIANG = 24,
    DAMAGE_MINUS_TARGET_GONG_JIANG = 25,
    DAMAGE_MINUS_TARGET_MOU_SHI = 26,
    EFFECT_CHANCE_PERMILLAGE = 27,
    TRUE_DAMAGE_ADD = 28,
    TREAT_ADD = 29,
    DAMAGE_ADD_ARRAY = 30,
    DAMAGE_MINUS_ARRAY = 31,
    LOSE_HP = 101,
    SHIELD = 102,
};

// Overlaps numerically with AttributeFight: 1 is ATTACK_ADD here and MAX_HP there, so the two must
// not share one lookup.
enum class AttributeSpecial : int32_t {
    NONE = 0,
    ATTACK_ADD = 1,
    HP_ADD = 2,
    HIT_ADD = 3,
    DEFEND_ADD = 4,
    DECRIT_ADD = 5,
    DEHIT_ADD = 6,
    CRIT_ADD = 7,
    CRIT_DAMAGE_ADD = 8,
    DRAIN_HP = 9,
    DEFEND_IGNORE = 10,
    PHYSC_DEF_IGNORE = 11,
    MAGIC_DEF_IGNORE = 12,
    PHYSC_DEF_ADD = 13,
    MAGIC_DEF_ADD = 14,
    DEBUFF_RESIST = 15,
    HP_RECOVER = 16,
    BOUNCE_RATE = 17,
    EXP_ADD = 18,
    COIN_ADD = 19,
    HIGH_QUALITY_RATE = 20,
    ALL_DEF_IGNORE = 21,
    CHARM_ADD = 22,
};

// Zero is a real kind, Official, so a zero-initialised field cannot be told apart from one set on
// purpose.
enum class ServerType : int32_t { Official = 0, WhiteList = 1, Review = 2, Wait = 3 };

enum class ChatType : int32_t { NONE = 0, ZONE = 1, GUILD = 2, PRIVATE = 3, WORLD = 4, LANGUAGE = 5, PRIVATE_LIST = 6 };

// The numbers do not follow the usual course of a task, as COMPLETE is below ACCEPT; compare for
// equality rather than with < or >.
enum class TaskState : int32_t { NONE = 0, COMPLETE = 1, ACCEPT = 2, GET_REWARD = 3 };

// Only the two conditions whose progress is a best rank (smaller is better, 0 means no rank yet).
enum class TaskCondition : int32_t { CHALLENGE_RANK_MAX = 28, DUNGEON_BOSS_RANK_MAX = 29 };

// ifSkillOpen tests for ACTIVE alone, so PASSIVE and unknown values share the same thresholds.
enum class SkillType : int32_t { ACTIVE = 1, PASSIVE = 2 };

// GetDefaultNormalSkill adds this value to 10000, so MOU_SHI gives skill 10003.
enum class JobType : int32_t { WU_JIANG = 1, GONG_JIANG = 2, MOU_SHI = 3 };

// The values have gaps (3, 6, 7 and 9 are unused), so looping from 1 to 10 would visit numbers
// that name no part.
enum class ArmorPartType : int32_t { ZHU_WU = 1, TOU_KUI = 2, XIONG_JIA = 4, JIE_ZI = 5, YAO_DAI = 8, XIE_ZI = 10 };

// Why the server gave or took things; travels as the unsigned reason_id field. There is no value 12.
enum class ReasonId : uint32_t {
    NONE = 0,
    GET_TASK_REWARD = 1,
    ARMOR_MAKE = 2,
    MAKE_SPECIAL_ARMOR = 3,
    FUSION_ARMOR = 4,
    SELL_ARMOR = 5,
    SELL_GOODS = 6,
    COMPOSE_HERO = 7,
    GEM_UPGRADE = 8,
    SHOP_BUY = 9,
    ARMOR_REFRESH_MAKE = 10,
    ARMOR_XI_LIAN = 11,
    ARMOR_ADD_GEM_SLOT = 13,
    BAG_ADD_ARMOR_CAPACITY = 14,
    FAST_FIGHT = 15,
    ADD_BOSS_FIGHT_COUNT = 16,
    BOSS_FIGHT = 17,
    HERO_AWAKE = 18,
    HERO_TRAIN = 19,
    SHOP_REFRESH = 20,
    SUMMON = 21,
    DUNGEON_DROP = 22,
    DUNGEON_FAST_DROP = 23,
    ARENA_SHOP_BUY = 24,
    ARENA_CHALLENGE_COUNT_BUY = 25,
    ADVENTURE_DAILY_REFRESH = 26,
    ADVENTURE_SPEED = 27,
    ADVENTURE_REWARD = 28,
    MAIL_ATTACHMENT = 29,
    CREATE_USER = 30,
    ARMOR_DEVOUR = 31,
    ACTIVITY_SIGN_UP = 32,
    CREATE_GUILD = 33,
    GUILD_SHOP_BUY = 34,
    CREATE_MAIN_HERO = 35,
    GOODS_USE = 36,
    GUILD_SIGN_UP = 37,
    ACTIVITY_NEWBIE_TRIAL = 38,
    ARMOR_STRENGTHEN = 39,
    WORLD_BOSS_BUY_ATTACK_GOODS = 40,
    WORLD_BOSS_BUY_RESURRECTION = 41,
    WORLD_BOSS_BUY_ADVANCE_AUTO_FIGHT = 42,
    LOST_LANDS_EXPLORE = 43,
    LOST_LANDS_COLLECT_REWARDS = 44,
    DUNGEON_OFFLINE_DROP = 45,
    // Numbering leaves the run that ends at 45 and is sparse from here on, so a reader has to
    // expect unnamed values in between.
    CHARGE = 100,
    GUILD_BOSS_USER_ENCOURACE = 101,
    THING_GIVE = 102,
    GIFT_CODE = 132,
    TURN_TABLE = 139,
    TEST = 99999999,
};

namespace ReasonIdExtensions {
// The value that goes into a reason_id field.
constexpr uint32_t parseUInt32(ReasonId reason_id) { return static_cast<uint32_t>(reason_id); }
}  // namespace ReasonIdExtensions

}  // namespace ServerShared
