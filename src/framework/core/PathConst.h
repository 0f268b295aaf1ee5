/*
 * Holds compile-time views of string literals, so using one allocates nothing and depends on no
 * start-up order. The values fall into two trees, `Assets/GameRes/` and `Assets/Textures/`. Nested
 * folders are spelled out in full and not built from their parents, so moving a folder means
 * editing each constant that begins with it. To append a name, copy the view into a `std::string`
 * first: `PATH_ICON_GOODS`, "12" and ".png" give a path ending in "Icon/Goods/12.png".
 */
#pragma once
// Fixed asset folders. Feature code builds an asset path by appending a name (and ".png" for a picture) to one of
// these; every value is a full asset path and ends with "/", except five single pictures.

#include <string_view>

namespace Tavrel::PathConst {

// The root of the first tree; the font, spine, template and country war folders below all begin
// with it.
inline constexpr std::string_view GAME_RES = "Assets/GameRes/";
inline constexpr std::string_view PATH_TEXTURE = "Assets/Textures/";
// The "@" belongs to the folder's name, here and in the other values that have it. A path without
// it names a different folder.
inline constexpr std::string_view PATH_FONT = "Assets/GameRes/Font@/";
inline constexpr std::string_view PATH_UI_OBJECTTEMPLATES = "Assets/GameRes/UIObjectTemplates/";
// The parent of the next four folders: High, Low, UiSpineObjectTemplates and Teen.
inline constexpr std::string_view PATH_SPINE = "Assets/GameRes/SpineObjectTemplates@/";
inline constexpr std::string_view PATH_SPINE_HIGH = "Assets/GameRes/SpineObjectTemplates@/High/";
inline constexpr std::string_view PATH_SPINE_LOW = "Assets/GameRes/SpineObjectTemplates@/Low/";
inline constexpr std::string_view PATH_SPINE_UI_SPINE = "Assets/GameRes/SpineObjectTemplates@/UiSpineObjectTemplates/";
inline constexpr std::string_view PATH_SPINE_TEEN = "Assets/GameRes/SpineObjectTemplates@/Teen/";
inline constexpr std::string_view PATH_PICTURE_FOR_KOR = "Assets/GameRes/Kor/";
// Covers the whole CountryWar folder, so the particle folder below lies inside it.
inline constexpr std::string_view PATH_COUNTRY_WAR_MAP = "Assets/GameRes/CountryWar/";
inline constexpr std::string_view PATH_COUNTRY_WAR_PARTICLE = "Assets/GameRes/CountryWar/Particle/";
// Lies in the template tree and is spelled with a small "face"; `PATH_ICON_FACE_FRAME` is a
// separate folder in the texture tree.
inline constexpr std::string_view PATH_FACE_FRAME = "Assets/GameRes/UIObjectTemplates/face/";
inline constexpr std::string_view PATH_UI_EFFECT = "Assets/GameRes/EffObjectTemplates/UIEffect@/";
inline constexpr std::string_view PATH_BASECOMMON = "Assets/GameRes/UIObjectTemplates/BaseCommon/";
// Not to be mixed up with `PATH_TEXTURES_UIRESOURCES_COMMON`: both end in "Common/", but they
// belong to different trees.
inline constexpr std::string_view PATH_COMMON = "Assets/GameRes/UIObjectTemplates/Common/";
inline constexpr std::string_view PATH_GAME_RES_OTHER = "Assets/GameRes/Other/";
inline constexpr std::string_view PATH_TEXTURES_BATTLE_SCENE = "Assets/Textures/BattleScene/";
inline constexpr std::string_view PATH_TEXTURES_UIRESOURCES = "Assets/Textures/UIResources/";
inline constexpr std::string_view PATH_TEXTURES_UIRESOURCES_COMMON = "Assets/Textures/UIResources/Common/";
// The "~" is part of the folder's name. Every constant from `ICON` to the end of the list begins
// with this value, so a change here has to be repeated in all of them.
inline constexpr std::string_view PICTURES = "Assets/Textures/UIResources/Common/~pictures/";
// The texture side of the spine folders has constants for High and Low only, unlike the four under
// `PATH_SPINE`.
inline constexpr std::string_view PATH_TEXTURES_SPINE_RESOURCES_HIGH = "Assets/Textures/SpineResources/High/";
inline constexpr std::string_view PATH_TEXTURES_SPINE_RESOURCES_LOW = "Assets/Textures/SpineResources/Low/";
// Also the folder of the single pictures below: this value with "exp" and ".png" gives exactly
// `PATH_ICON_EXP`.
inline constexpr std::string_view ICON = "Assets/Textures/UIResources/Common/~pictures/Icon/";
inline constexpr std::string_view PATH_PICTURE_DUNGEON_MAP =
    "Assets/Textures/UIResources/Common/~pictures/DungeonMap@/";
inline constexpr std::string_view PATH_PICTURE_HERO_BG = "Assets/Textures/UIResources/Common/~pictures/HeroBg@/";
inline constexpr std::string_view PATH_PICTURE_HERO = "Assets/Textures/UIResources/Common/~pictures/Hero/";
// "Teen/" comes before the kind of picture, as it does in `PATH_ICON_TEEN_FACE`, so a teen path
// cannot be made by appending to the ordinary folder.
inline constexpr std::string_view PATH_PICTURE_TEEN_HERO = "Assets/Textures/UIResources/Common/~pictures/Teen/Hero/";
inline constexpr std::string_view PATH_PICTURE_HERO_QUALITY =
    "Assets/Textures/UIResources/Common/~pictures/HeroQuality/";
// A sibling of the HeroQuality folder and not a child of it, although its name extends the
// other's.
inline constexpr std::string_view PATH_PICTURE_HERO_QUALITY_LEVEL =
    "Assets/Textures/UIResources/Common/~pictures/HeroQualityLevel/";
inline constexpr std::string_view PATH_FACE_PACKAGE = "Assets/Textures/UIResources/Common/~pictures/ChatFacePackage/";
inline constexpr std::string_view PATH_EMOJI = "Assets/Textures/UIResources/Common/~pictures/Emoji/";
// Has the "@" that the small relic folder lacks, so replacing "Big" with "Small" in a path does
// not lead from one to the other.
inline constexpr std::string_view PATH_ICON_RELIC_BIG = "Assets/Textures/UIResources/Common/~pictures/Icon/RelicBig@/";
inline constexpr std::string_view PATH_ICON_RELIC_SMALL =
    "Assets/Textures/UIResources/Common/~pictures/Icon/RelicSmall/";
inline constexpr std::string_view PATH_GUILD_LOGO = "Assets/Textures/UIResources/Common/~pictures/Icon/Guild/";
inline constexpr std::string_view PATH_ICON_QUALITY = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/";
inline constexpr std::string_view PATH_ICON_JOB = "Assets/Textures/UIResources/Common/~pictures/Icon/Job/";
inline constexpr std::string_view PATH_ICON_ARMOR = "Assets/Textures/UIResources/Common/~pictures/Icon/Armor/";
inline constexpr std::string_view PATH_ICON_DRESS = "Assets/Textures/UIResources/Common/~pictures/Icon/Dress/";
inline constexpr std::string_view PATH_ICON_SPECIAL_ARMOR =
    "Assets/Textures/UIResources/Common/~pictures/Icon/SpecialArmor/";
inline constexpr std::string_view PATH_ICON_ARMOR_ILLUSION =
    "Assets/Textures/UIResources/Common/~pictures/Icon/ArmorIllusion/";
inline constexpr std::string_view PATH_ICON_DUNGEON = "Assets/Textures/UIResources/Common/~pictures/Icon/Dungeon@/";
inline constexpr std::string_view PATH_ICON_FACE = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
inline constexpr std::string_view PATH_ICON_TEEN_FACE = "Assets/Textures/UIResources/Common/~pictures/Teen/Icon/Face/";
inline constexpr std::string_view PATH_ICON_FACE_FRAME = "Assets/Textures/UIResources/Common/~pictures/Icon/FaceFrame/";
inline constexpr std::string_view PATH_ICON_SKILL = "Assets/Textures/UIResources/Common/~pictures/Icon/Skill/";
inline constexpr std::string_view PATH_ICON_GOODS = "Assets/Textures/UIResources/Common/~pictures/Icon/Goods/";
inline constexpr std::string_view PATH_ICON_GEM = "Assets/Textures/UIResources/Common/~pictures/Icon/Gem/";
inline constexpr std::string_view PATH_ICON_ARMOR_ILLUSION_STONE =
    "Assets/Textures/UIResources/Common/~pictures/Icon/ArmorIllusionStone/";
// A complete picture path with its extension, the first of the five. Appending a name or ".png" to
// one of them gives a path that names nothing.
inline constexpr std::string_view PATH_ICON_EXP = "Assets/Textures/UIResources/Common/~pictures/Icon/exp.png";
inline constexpr std::string_view PATH_ICON_GUILD_EXP =
    "Assets/Textures/UIResources/Common/~pictures/Icon/guild_exp.png";
inline constexpr std::string_view PATH_ICON_SKY_STONE =
    "Assets/Textures/UIResources/Common/~pictures/Icon/sky_stone.png";
inline constexpr std::string_view PATH_ICON_VIP_EXP = "Assets/Textures/UIResources/Common/~pictures/Icon/vip_exp.png";
inline constexpr std::string_view PATH_ICON_MONEY = "Assets/Textures/UIResources/Common/~pictures/Icon/Money/";
// Has the same value as `PATH_ICON_FACE`, so a name gives the same path through either constant.
// If the face folder moves, both must change.
inline constexpr std::string_view PATH_ICON_DEBRIS = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
// Its file name starts with a capital, unlike the other four single pictures; the case matters
// wherever asset paths are compared exactly.
inline constexpr std::string_view PATH_ICON_CONTRIBUTION =
    "Assets/Textures/UIResources/Common/~pictures/Icon/Contribution.png";
inline constexpr std::string_view PATH_ICON_ADVENTURE = "Assets/Textures/UIResources/Common/~pictures/Icon/Adventure/";
inline constexpr std::string_view PATH_ICON_ATTACK_GOODS =
    "Assets/Textures/UIResources/Common/~pictures/Icon/AttackGoods/";
inline constexpr std::string_view PATH_ICON_ACTIVITY_SUMMON =
    "Assets/Textures/UIResources/Common/~pictures/Icon/ActivitySummon/";
inline constexpr std::string_view PATH_ICON_STAR = "Assets/Textures/UIResources/Common/~pictures/Icon/Star/";
inline constexpr std::string_view PATH_ICON_CHAT_BUBBLE =
    "Assets/Textures/UIResources/Common/~pictures/Icon/ChatBubble/";
inline constexpr std::string_view PATH_ICON_OUTLAND = "Assets/Textures/UIResources/Common/~pictures/Icon/Outland/";
// Nested in the Outland icon folder above, so both must move together.
inline constexpr std::string_view PATH_ICON_OUTLAND_BUILDING =
    "Assets/Textures/UIResources/Common/~pictures/Icon/Outland/Building/";
// Lies directly in the pictures folder, while the gift folder after it lies under "Icon/".
inline constexpr std::string_view PATH_STRONGER = "Assets/Textures/UIResources/Common/~pictures/Stronger/";
inline constexpr std::string_view PATH_GIFT = "Assets/Textures/UIResources/Common/~pictures/Icon/Gift/";
inline constexpr std::string_view PATH_NUMBER = "Assets/Textures/UIResources/Common/~pictures/Digit/";
inline constexpr std::string_view PATH_TEXTURES_EVENT_BIG =
    "Assets/Textures/UIResources/Common/~pictures/Event/EventBig/";
// The folder's name does not follow from the constant's, nor from its neighbour "EventBig", so
// search for the value when looking for its pictures.
inline constexpr std::string_view PATH_TEXTURES_EVENT_SMALL =
    "Assets/Textures/UIResources/Common/~pictures/Event/zhandouhaojiao/";
// The constant has a single T where the folder, "Eventtab", has two.
inline constexpr std::string_view PATH_TEXTURES_EVENTAB =
    "Assets/Textures/UIResources/Common/~pictures/Event/Eventtab/";
inline constexpr std::string_view PATH_TEXTURES_EVENT_SUMMON_FACE =
    "Assets/Textures/UIResources/Common/~pictures/Event/EventSummonFace/";
inline constexpr std::string_view PATH_TEXTURES_GUILD_APPLE_BUFF =
    "Assets/Textures/UIResources/Common/~pictures/GuildAppleBuff/";
inline constexpr std::string_view PATH_TEXTURES_HOT_ACTIVITY =
    "Assets/Textures/UIResources/Common/~pictures/HotActivity/";
inline constexpr std::string_view PATH_TEXTURES_HERO_PALACE =
    "Assets/Textures/UIResources/Common/~pictures/HeroPalace/";
// The folder puts "Activity" first, the constant puts it last.
inline constexpr std::string_view PATH_TEXTURES_HERO_PRACTICE_ACTIVITY =
    "Assets/Textures/UIResources/Common/~pictures/ActivityHeroPractice/";
inline constexpr std::string_view PATH_TEXTURES_EGG_MACHINE =
    "Assets/Textures/UIResources/Common/~pictures/EggMachine/";
inline constexpr std::string_view PATH_TEXTURES_ACTIVITY_HOLIDAY =
    "Assets/Textures/UIResources/Common/~pictures/ActivityHoliday/";
inline constexpr std::string_view PATH_TEXTURES_SKIN_COLLECT =
    "Assets/Textures/UIResources/Common/~pictures/SkinCollect/";
inline constexpr std::string_view PATH_TEXTURES_SKIN_GIFT_BAG =
    "Assets/Textures/UIResources/Common/~pictures/SkinGiftBag/";
// The folder is plain "City", without the country war prefix that the goods folder below carries.
inline constexpr std::string_view PATH_TEXTURES_COUNTRY_WAR_CITY = "Assets/Textures/UIResources/Common/~pictures/City/";
inline constexpr std::string_view PATH_TEXTURES_COUNTRY_WAR_GOODS =
    "Assets/Textures/UIResources/Common/~pictures/CountryWarGoods/";
// Written with a capital L and placed directly in the pictures folder; `PATH_ICON_OUTLAND` is
// "Icon/Outland/", a different place.
inline constexpr std::string_view PATH_TEXTURES_OUTLAND = "Assets/Textures/UIResources/Common/~pictures/OutLand/";
// A folder despite its singular name, so a picture name must follow. It is separate from the
// ArmorIllusion and ArmorIllusionStone folders, which lie under "Icon/".
inline constexpr std::string_view PATH_ARMOR_ILLUSION_FRAME =
    "Assets/Textures/UIResources/Common/~pictures/ArmorIllusionFrame/";

}  // namespace Tavrel::PathConst
