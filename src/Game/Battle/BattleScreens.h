#pragma once
// The battle screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/ui/ScreenEntry.h"

namespace ProtoMessage {
class MsgLobbyBattleReport;
}  // namespace ProtoMessage

class IThing;

// The kinds of fight, by which the result dialog lays itself out.
enum class FightResultType : int32_t {
    DUNGEON = 0,
    PVP = 1,
    WORLD_BOSS = 2,
    SKY_TOWER = 3,
    TRIAL = 4,
    DAILY_DUNGEON = 5,
    GUILD_DUNGEON = 6,
    ABYSS = 7,
    GUILD_WAR = 8,
    GUILD_APPLE = 9,
    HERO_PRACTICE_CHALLENGE_BOSS = 10,
    ACTIVITY_HOLIDAY_CHALLENGE_BOSS = 11,
    HERO_PRACTICE_PLAY_LEGEND_CHALLENGE_BOSS = 12,
    COUNTRY_WAR_BATTLE = 13,
};

// One line of a player-versus-player result: ranking points or money won or lost.
struct PVPFightAward {
    int32_t money_type = 0;  // 0 for none
    std::string name;
    int32_t count = 0;
};

// The damage, healing and taken-damage statistics of a fight; on_confirm runs when it closes.
struct FightStatisticsScreen {
    static constexpr std::string_view kClass = "ZhandoutongjiUIDialog";
    std::shared_ptr<Tongjiinfo> statistics;
    engine::Callback<void()> on_confirm;
};

// The replay of a fight against monsters (the towers, the trial, the abyss) from its report, with the mode's
// title and backdrop; the result dialog opens exactly once, with the mode's rewards.
//
//   Tavrel::openScreen(MonsterBattleScreen{.report = std::make_shared<MsgLobbyBattleReport>(reply.report()),
//                                          .result_type = FightResultType::TRIAL,
//                                          .title = Lang::format("TRIAL_STAGE", stage)});
struct MonsterBattleScreen {
    static constexpr std::string_view kClass = "CommonMonsterBattleUIScene";
    std::shared_ptr<const ProtoMessage::MsgLobbyBattleReport> report;
    FightResultType result_type = FightResultType::SKY_TOWER;
    std::vector<engine::Shared<IThing>> rewards;
    std::string bg_path;
    engine::Callback<bool(int32_t)> CanReturn;
    std::string title;
    engine::Callback<void()> close_callback;
};

// The pop-up that ends every fight, laid out by the kind of fight; the campaign's fight result dialog registers it.
// Closing it pops the fight scene when `pop_scene_on_click` answers true, then runs `close_callback` once.
struct FightResultScreen {
    static constexpr std::string_view kClass = "FightResultUIDialog";
    engine::Callback<bool()> pop_scene_on_click;
    FightResultType result_type = FightResultType::DUNGEON;
    int32_t damage_value = 0;
    bool victory = false;
    std::vector<PVPFightAward> pvp_award;
    std::vector<engine::Shared<IThing>> thing_award;
    engine::Callback<void()> close_callback;
    std::shared_ptr<Tongjiinfo> statistical;
    int32_t remain_hp_permill = 0;
    int64_t challenge_boss_damage_value = 0;
};
