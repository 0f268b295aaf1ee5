/*
 * Holds name and number tables that mirror the guide enums, since C++ cannot list an enum's names
 * at run time. Each table is built on its first call and returned by reference, so later calls
 * share it. stepName searches the step table to turn a number back into a name.
 */
#include "Game/Common/GuideTypes.h"

namespace GuideNames {

// Names and numbers must be kept equal to NewbieGuideStep by hand. The order matters as well:
// LEVEL_UP and OpenDungeonScene are both 11000, and stepName takes the first match. The values are
// not sorted, as End (65536) stands before 11000, so a binary search would not work here.
const std::vector<std::pair<std::string, std::int64_t>>& newbieSteps() {
    static const std::vector<std::pair<std::string, std::int64_t>> names{
        {"NullStep", 0},
        {"Start", 1000},
        {"DialogShot1", 1200},
        {"FIGHT", 1500},
        {"DialogShot2", 2000},
        {"SummonGuide_1", 3000},
        {"ConfigureSquadGuide_1", 4000},
        {"BossFightGuide_1", 5000},
        {"DungeonSwitchGuide", 6000},
        {"SummonGuide_2", 7000},
        {"ConfigureSquadGuide_2", 8000},
        {"BossFightGuide_2", 9000},
        {"OfflineAward", 10000},
        {"LEVEL_UP", 11000},
        {"End", 65536},
        {"OpenDungeonScene", 11000},
        {"EquipArmor_1", 12000},
        {"AwakenGuide", 13000},
    };
    return names;
}

// The numbers are bit numbers and must equal those of SubsequentGuide, from 0 to 39. A new guide
// belongs at the end of both lists; one put in the middle would move the bits after it.
const std::vector<std::pair<std::string, std::int64_t>>& subsequentGuides() {
    static const std::vector<std::pair<std::string, std::int64_t>> names{
        {"EquipReminder", 0},
        {"Smelting", 1},
        {"Shop", 2},
        {"SweepBoss", 3},
        {"Skill", 4},
        {"Task", 5},
        {"Debris", 6},
        {"Guild", 7},
        {"Forge", 8},
        {"Arena", 9},
        {"Adventure", 10},
        {"Artifact", 11},
        {"HeroTrain", 12},
        {"EnterDungeon3", 13},
        {"EnterDungeon4", 14},
        {"FastFight", 15},
        {"BossFight", 16},
        {"ArmorStrengthen", 17},
        {"SkyTower", 18},
        {"ConfigureSquad", 19},
        {"Trial", 20},
        {"Gem", 21},
        {"ArmorDress", 22},
        {"WorldBoss", 23},
        {"Abyss", 24},
        {"Relic", 25},
        {"Dress", 26},
        {"GuildApple", 27},
        {"ProfressionTower", 28},
        {"Favorability", 29},
        {"HeroTalent", 30},
        {"CountryWar", 31},
        {"OutlandAdventure", 32},
        {"OutlandAnimalUnlock", 33},
        {"OutlandAnimalFeed", 34},
        {"OutlandResBuilding", 35},
        {"OutlandbuildingWorker", 36},
        {"OutlandEntranceOpen", 37},
        {"OutlandVisit", 38},
        {"ArmorIllusion", 39},
    };
    return names;
}

// The numbers are written out here, while SpecialTriggerType counts up by itself from NONE. An
// enumerator inserted in its middle shifts the later values there but not in this table. The
// spellings follow the enum, odd ones included.
const std::vector<std::pair<std::string, std::int64_t>>& triggers() {
    static const std::vector<std::pair<std::string, std::int64_t>> names{
        {"NONE", 0},
        {"SUMMON_SHOW_REWARD", 1},
        {"UNKNOWN_BOSS_FIGHT_FINISH", 2},
        {"DUNGEON_FIGHT_FINISH", 3},
        {"HERO_UPDATE", 4},
        {"ARMOR_UPDATE", 5},
        {"ARMOR_SELECT", 6},
        {"ARMOR_UPGRADE", 7},
        {"BOSS_CHALLENGE", 8},
        {"CHANGE_DUNGEON", 9},
        {"HERO_AWAKE", 10},
        {"FAST_FIGHT", 11},
        {"HERO_AWAKE_COMPLETE", 12},
        {"STORY_DIALOG", 13},
        {"TEXT_DIALOG", 14},
        {"OPERATION_GUIDE", 15},
        {"ARMOR_DETIAL_DIALOG", 16},
        {"ARMOR_STRENGTHEN_PANNEL_SHOW", 17},
        {"ARMOR_STRENGTHEN_PANNEL_HIDE", 18},
        {"BOSS_FIGHT_FINISH", 19},
        {"HERO_TRAIN", 20},
        {"SKILL", 21},
        {"TASK", 22},
        {"DERBIS", 23},
        {"FORGE", 24},
        {"ARENA", 25},
        {"ARTIFACR", 26},
        {"SHOW_MAP", 27},
        {"SPECIAL_OPERATION", 28},
        {"DATA_RELOAD", 29},
        {"ATTR_CHANGE", 30},
        {"GET_NEWBIE_AWARD", 31},
        {"SHOW_TIPS", 32},
        {"SUMMON_REWARD_SCENE", 33},
        {"HIDE_DIALOG", 34},
        {"SHOW_DIALOG", 35},
        {"GEM_SLOT_OPEN_SUC", 36},
        {"GEM_SLOT_WEAR_SUC", 37},
        {"FIRST_CHARGE_UI_DIALOG_CLOSE", 38},
        {"ZDHJ_UI_DIALOG_CLOSE", 39},
        {"OFFLINE_AWARD", 40},
        {"WORLDBOSS", 41},
    };
    return names;
}

// 11000 gives "LEVEL_UP", the earlier of its two names; 12500 has no name and gives "12500".
std::string stepName(std::int32_t step) {
    for (const auto& [name, value] : newbieSteps())
        if (value == step) return name;
    return std::to_string(step);
}

}  // namespace GuideNames
