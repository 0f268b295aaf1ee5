#pragma once
// The fight replays that other features open (framework/ui/ScreenEntry.h), apart from the campaign's other
// screens because they carry a battle report:
//
//   BossFightScreen fight;  fight.report = std::make_shared<MsgLobbyBattleReport>(reply.battle_report());
//   fight.result_type = FightResultType::ABYSS;
//   Tavrel::openScreen(fight);
//
// Both end on the fight result dialog (FightResultScreen, Game/Battle/BattleScreens.h), which this feature's
// result dialog registers and a fight scene of another feature opens too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Battle/BattleScreens.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/ui/ScreenEntry.h"

namespace ProtoMessage {
class MsgLobbyBattleReport;
}  // namespace ProtoMessage

class IThing;
struct Tongjiinfo;

// The full-screen replay of a fight against one big enemy: the campaign boss and every boss-like fight.
struct BossFightScreen {
    static constexpr std::string_view kClass = "DungeonBossFightUIScene";
    std::shared_ptr<const ProtoMessage::MsgLobbyBattleReport> report;
    FightResultType result_type = FightResultType::DUNGEON;
    std::vector<engine::Shared<IThing>> rewards;
    std::string bg_path;
    int32_t boss_job = 0;
    // Asked with the round shown before the player may skip; empty means always.
    engine::Callback<bool(int round)> can_return;
    engine::Callback<void()> close_call_back;
    int32_t remain_hp_permill = 0;
    int64_t challenge_boss_damage_value = 0;
    // Off for a fight before the player has an account (the prologue's): no main menu to leave it by.
    bool main_menu = true;
};

// The replay of a fight between two players; nothing opens without a report. `result_closed` runs when the
// result dialog closes.
struct PvpBattleScreen {
    static constexpr std::string_view kClass = "PVPBattleUIScene";
    std::string attacker_name;
    std::string defender_name;
    std::shared_ptr<const ProtoMessage::MsgLobbyBattleReport> report;
    bool win = false;
    std::vector<PVPFightAward> award;
    engine::Callback<void()> result_closed;
    FightResultType result_type = FightResultType::PVP;
};
