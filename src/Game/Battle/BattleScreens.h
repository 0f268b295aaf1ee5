#pragma once
// The battle screens other features open by name (framework/ui/ScreenEntry.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Campaign/FightScreens.h"
#include "engine/core/Callback.h"

// The damage, healing and taken-damage statistics of a fight; on_confirm runs when it closes.
struct FightStatisticsScreen {
    static constexpr std::string_view kClass = "ZhandoutongjiUIDialog";
    std::shared_ptr<Tongjiinfo> statistics;
    engine::Callback<void()> on_confirm;
};

// The replay of a fight against monsters (the towers, the trial, the abyss) from its report, with the mode's
// title and backdrop; the result dialog opens exactly once, with the mode's rewards.
//
//   Tavrel::openScreen(MonsterBattleScreen{.report = reply.report(), .result_type = FightResultType::TRIAL,
//                                          .title = Lang::format("TRIAL_STAGE", stage)});
struct MonsterBattleScreen {
    static constexpr std::string_view kClass = "CommonMonsterBattleUIScene";
    ProtoMessage::MsgLobbyBattleReport report;
    FightResultType result_type = FightResultType::SKY_TOWER;
    std::vector<engine::Shared<IThing>> rewards;
    std::string bg_path;
    engine::Callback<bool(int32_t)> CanReturn;
    std::string title;
    engine::Callback<void()> close_callback;
};
