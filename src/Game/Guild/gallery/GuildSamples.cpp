// Gallery samples of the guild screens, with the sample world's guild as its replies carry it.
#include <google/protobuf/text_format.h>

#include <memory>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/gallery/SampleBattle.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/ui/GuildDialogs.h"
#include "Game/Guild/ui/GuildDungeonScreens.h"
#include "Game/Guild/ui/GuildUIScene.h"
#include "Game/Player/User.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace ProtoMessage;
// Frames enough for the fight result's bar to pass every reward tier.
constexpr int kBarFrames = 2000;

template <class T>
T parsed(const char* text) {
    T message;
    google::protobuf::TextFormat::ParseFromString(text, &message);
    return message;
}

// The sample player leads Dawnguard, with a vice leader and a member beside.
void sampleGuild() {
    sample::keepGuild();
    auto& guild = GuildProxy::getInstance();
    guild.SetData(parsed<MsgMyGuildModelResult>(
        R"(guild_model { gid: "g-1001" num_id: 1001 name: "Dawnguard" level: 3 honor: 480 exp: 4200
             fight_value_limit: 20000 announcement: "Attack the dungeon every day and sign in!" cur_player_num: 3
             max_player_num: 30 rank: 2 logo: "1" change_name_free: true }
           self_model { uid: "7" name: "Alden" level: 12 fight_value: 127600 postion: 2 online: true })"));
    guild.Self()->set_uid(User::uid);
    guild.SetMemmers({
        *guild.Self(),
        parsed<MsgGuildMemberModel>(R"(uid: "111" name: "Rowan" face: "1008_HF1.png" level: 48 fight_value: 210500
             total_contribution: 5120 postion: 1 online: true face_frame_id: 1)"),
        parsed<MsgGuildMemberModel>(R"(uid: "113" name: "Bram" face: "1010_HF1.png" level: 35 fight_value: 104000
             total_contribution: 1640 postion: 0 online: true face_frame_id: 1)"),
    });
}

// The dungeon as the sample world starts it: the first stage, 250 of its boss's 1000 hit points dealt (the player's
// best damage, as the damage ranking gives it), no attack made today.
void sampleDungeon() {
    auto& dungeon = GuildDungeonManager::getInstance();
    dungeon.Info = std::make_shared<MsgGuildDungeonInfo>(
        parsed<MsgGuildDungeonInfo>("cur_dungeon_id: 1 battle_count: 0 max_damage_value: 250"));
}

// The dungeon as the first attack leaves it: the stage-1 boss felled, the stage-2 boss worn down to 1450 of the
// 4000 damage both stages hold.
void sampleDungeonAttacked() {
    auto& dungeon = GuildDungeonManager::getInstance();
    dungeon.Info = std::make_shared<MsgGuildDungeonInfo>(
        parsed<MsgGuildDungeonInfo>("cur_dungeon_id: 2 battle_count: 1 max_damage_value: 1450"));
}

// The settings panel, from where a leader edits the guild; unlike the main panel it does not sign in for the day,
// whose reward would cover the dialog.
void overGuildSettings() { GuildUIScene::Open(GuildPanelType::Setting); }
}  // namespace

// The create tab, as a player without a guild sees it: the sample player leads one, so once the scene has
// loaded it the scene shows the tabs of a player without one, as its load would.
GALLERY_SAMPLE_OF(GuildUIScene, "create") {
    GuildUIScene::Open(GuildPanelType::Create);
    GuildUIScene* scene = GuildUIScene::Loaded();
    if (!scene) return;
    const engine::Callback<void()> withoutGuild{
        scene, [scene] { scene->ShowToggle(GuildToggleType::Empty, GuildPanelType::Create); }};
    GuildProxy::getInstance().OnLoadGuildSuc.add(withoutGuild);
    Tavrel::gallery::undoOnClose([withoutGuild] { GuildProxy::getInstance().OnLoadGuildSuc.remove(withoutGuild); });
}

// Bram's card, over the member list whose row opens it.
GALLERY_SAMPLE(GuildMemberSettingUIDialog) {
    sampleGuild();
    GuildUIScene::Open(GuildPanelType::Member);
    GuildMemberSettingUIDialog::Open("113");
}

// Another guild's card, over the ranking panel whose row opens it.
GALLERY_SAMPLE(GuildInfoUIDialog) {
    GuildUIScene::Open(GuildPanelType::Rank);
    GuildInfoUIDialog::Open(parsed<MsgGuildModel>(
        R"(gid: "g-1002" num_id: 1002 name: "Ironhold" level: 5 fight_value_limit: 60000 cur_player_num: 28
           max_player_num: 40 rank: 1 logo: "2")"));
}

// Over the settings panel, whose Rename button opens it. A reload of the guild closes the dialog, as a rename's
// success does, so it opens once the panel's own load is in.
GALLERY_SAMPLE(EditGuildNameUIDialog) {
    sampleGuild();
    overGuildSettings();
    auto opened = std::make_shared<bool>(false);
    const engine::Callback<void()> openOnce{
        &sample::requestOwner(), [opened] {
            if (*opened) return;
            *opened = true;
            Tavrel::PopUpManager::instance().AddPopUp<EditGuildNameUIDialog>({.mask_alpha = 0.5f});
        }};
    GuildProxy::getInstance().OnLoadGuildSuc.add(openOnce);
    Tavrel::gallery::undoOnClose([openOnce] { GuildProxy::getInstance().OnLoadGuildSuc.remove(openOnce); });
}

GALLERY_SAMPLE(EditGuildNoticeUIDialog) {
    overGuildSettings();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildNoticeUIDialog>({.click_mask_close = false, .mask_alpha = 0.5f});
}

GALLERY_SAMPLE(EditGuildJoinConditionUIDialog) {
    overGuildSettings();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildJoinConditionUIDialog>(
        {.click_mask_close = false, .mask_alpha = 0.5f});
}

GALLERY_SAMPLE(EditGuildMailContentUIDialog) {
    overGuildSettings();
    Tavrel::PopUpManager::instance().AddPopUp<EditGuildMailContentUIDialog>(
        {.click_mask_close = false, .mask_alpha = 0.5f});
}

GALLERY_SAMPLE(ChangeGuildEmblemUIDialog) {
    sampleGuild();
    overGuildSettings();
    Tavrel::PopUpManager::instance().AddPopUp<ChangeGuildEmblemUIDialog>({.mask_alpha = 0.5f});
}

GALLERY_SAMPLE(GuildDungeonUIScene) {
    sampleDungeon();
    GuildDungeonUIScene::Open();
}

GALLERY_SAMPLE(GuildDungeonRankUIDialog) {
    sampleDungeon();
    GuildDungeonUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<GuildDungeonRankUIDialog>({.mask_alpha = 0.5f});
}

// The first attack's result, over the page it leaves: its 1200 damage passes every reward tier.
GALLERY_SAMPLE(GuildDungeonFightResultUIDialog) {
    sampleDungeonAttacked();
    GuildDungeonUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<GuildDungeonFightResultUIDialog>(
        {.param = int32_t{1200}, .show_mask = false, .click_mask_close = false, .mask_alpha = 0.5f});
    // The bar played to its end, as a player sees it once it stops: the chests the damage passed are counted.
    auto* dialog = Tavrel::UIManager::instance().GetUI<GuildDungeonFightResultUIDialog>();
    for (int frame = 0; dialog && dialog->playing() && frame < kBarFrames; ++frame) dialog->Step();
}

// The first attack, as the sample world's fight reply carries it: the lineup's five heroes fell the stage-1 boss,
// who enters with the 750 of its 1000 hit points the page leaves it, then wear the stage-2 boss down. The picture
// holds the first battle.
GALLERY_SAMPLE(GuildDungeonBattleUIScene) {
    GuildDungeonBattleUIScene::Initialize();
    std::string team;
    int32_t place = 0;
    const int32_t cids[] = {1000, 1001, 1002, 1007, 1008};
    for (int32_t cid : cids) {
        ++place;
        team += "entity_attack { entity_id: " + std::to_string(place - 1) + " config_id: " + std::to_string(cid) +
                " entity_type: 1 entity_role: " + (cid == 1000 ? "1" : "2") +
                " level: 12 battle_position: " + std::to_string(place) +
                " attr_all { attr_fight { attr_type: 1 attr_value: 3000 } attr_fight { attr_type: 13 attr_value: "
                "3000 } } }\n";
    }
    // Each hero strikes in turn, a fifth of the 750 each; the last fells the boss.
    std::string strikes;
    for (int32_t hero = 0; hero < 5; ++hero)
        strikes += "steps { entity_id_attack: " + std::to_string(hero) +
                   " skill_id: " + std::to_string(cids[hero] * 10 + 1) +
                   " skill_effects { effect_id: 1 results { entity_idx: 20 effect_id: 1 damage: -150 damage_type: 1" +
                   (hero == 4 ? " is_dead: true" : "") + " } } } ";
    const std::string reply =
        "damage_value: 1200 info { cur_dungeon_id: 2 battle_count: 1 max_damage_value: 1450 }\n"
        "fights { dungeon_id: 1 lobby_report { " +
        team + R"(
          entity_defend { entity_id: 20 config_id: 90001 entity_type: 2 entity_role: 8 level: 30 battle_position: 1
            attr_all { attr_fight { attr_type: 1 attr_value: 1000 } attr_fight { attr_type: 13 attr_value: 750 } } }
          report { result_code: 1 is_attack_win: true
            rounds { )" +
        strikes + R"( } } } }
        fights { dungeon_id: 2 lobby_report { )" +
        team + R"(
          entity_defend { entity_id: 20 config_id: 90002 entity_type: 2 entity_role: 8 level: 35 battle_position: 1
            attr_all { attr_fight { attr_type: 1 attr_value: 3000 } attr_fight { attr_type: 13 attr_value: 3000 } } }
          report { result_code: 1 is_attack_win: false
            rounds { steps { entity_id_attack: 0 skill_id: 10001 skill_effects { effect_id: 1
              results { entity_idx: 20 effect_id: 1 damage: -450 damage_type: 1 } } } } } } })";
    GuildDungeonBattleUIScene::_OnStartFight(engine::Any(parsed<MsgGuildDungeonFightResult>(reply.c_str())));
}
// The boss's warning plays over the stage, then the first round's banner; then the fight plays its steps.
GALLERY_OPENING(GuildDungeonBattleUIScene,
                Tavrel::gallery::framesOf(BossBattlePlayControl::kWarningTime + BossBattlePlayControl::kWarningFade +
                                          sample::kRoundBannerSeconds));
GALLERY_PLAYS_ON(GuildDungeonBattleUIScene);
