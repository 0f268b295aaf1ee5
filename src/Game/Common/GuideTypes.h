#pragma once
// The guide's shared enumerations: newbie steps, subsequent-guide bits and the triggers the game reports.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ServerShared {

// Steps of the newbie guide; the newbie guide is over at End. Steps are plain numbers: a step without a name
// is taken like any other.
enum class NewbieGuideStep : std::int32_t {
    NullStep = 0,
    Start = 1000,
    DialogShot1 = 1200,
    FIGHT = 1500,
    DialogShot2 = 2000,
    SummonGuide_1 = 3000,
    ConfigureSquadGuide_1 = 4000,
    BossFightGuide_1 = 5000,
    DungeonSwitchGuide = 6000,
    SummonGuide_2 = 7000,
    ConfigureSquadGuide_2 = 8000,
    BossFightGuide_2 = 9000,
    OfflineAward = 10000,
    LEVEL_UP = 11000,
    End = 65536,
    OpenDungeonScene = 11000,
    EquipArmor_1 = 12000,
    AwakenGuide = 13000,
};

// Bit numbers of the guides that follow the newbie guide.
enum class SubsequentGuide : std::int32_t {
    EquipReminder = 0,
    Smelting,
    Shop,
    SweepBoss,
    Skill,
    Task,
    Debris,
    Guild,
    Forge,
    Arena,
    Adventure,
    Artifact,
    HeroTrain,
    EnterDungeon3,
    EnterDungeon4,
    FastFight,
    BossFight,
    ArmorStrengthen,
    SkyTower,
    ConfigureSquad,
    Trial,
    Gem,
    ArmorDress,
    WorldBoss,
    Abyss,
    Relic,
    Dress,
    GuildApple,
    ProfressionTower,
    Favorability,
    HeroTalent,
    CountryWar,
    OutlandAdventure,
    OutlandAnimalUnlock,
    OutlandAnimalFeed,
    OutlandResBuilding,
    OutlandbuildingWorker,
    OutlandEntranceOpen,
    OutlandVisit,
    ArmorIllusion,
};
inline constexpr int kSubsequentGuideCount = static_cast<int>(SubsequentGuide::ArmorIllusion) + 1;

// What happened in the game, as the guide's trees wait for it.
enum class SpecialTriggerType : std::int32_t {
    NONE = 0,
    SUMMON_SHOW_REWARD,
    UNKNOWN_BOSS_FIGHT_FINISH,
    DUNGEON_FIGHT_FINISH,
    HERO_UPDATE,
    ARMOR_UPDATE,
    ARMOR_SELECT,
    ARMOR_UPGRADE,
    BOSS_CHALLENGE,
    CHANGE_DUNGEON,
    HERO_AWAKE,
    FAST_FIGHT,
    HERO_AWAKE_COMPLETE,
    STORY_DIALOG,
    TEXT_DIALOG,
    OPERATION_GUIDE,
    ARMOR_DETIAL_DIALOG,
    ARMOR_STRENGTHEN_PANNEL_SHOW,
    ARMOR_STRENGTHEN_PANNEL_HIDE,
    BOSS_FIGHT_FINISH,
    HERO_TRAIN,
    SKILL,
    TASK,
    DERBIS,
    FORGE,
    ARENA,
    ARTIFACR,
    SHOW_MAP,
    SPECIAL_OPERATION,
    DATA_RELOAD,
    ATTR_CHANGE,
    GET_NEWBIE_AWARD,
    SHOW_TIPS,
    SUMMON_REWARD_SCENE,
    HIDE_DIALOG,
    SHOW_DIALOG,
    GEM_SLOT_OPEN_SUC,
    GEM_SLOT_WEAR_SUC,
    FIRST_CHARGE_UI_DIALOG_CLOSE,
    ZDHJ_UI_DIALOG_CLOSE,
    OFFLINE_AWARD,
    WORLDBOSS,
};

}  // namespace ServerShared

namespace GuideNames {
// Names as the trees compare them ("NewbieGuideStep::SummonGuide_1").
const std::vector<std::pair<std::string, std::int64_t>>& newbieSteps();
const std::vector<std::pair<std::string, std::int64_t>>& subsequentGuides();
const std::vector<std::pair<std::string, std::int64_t>>& triggers();
// A step's name, or its number when it has none.
std::string stepName(std::int32_t step);
}  // namespace GuideNames
