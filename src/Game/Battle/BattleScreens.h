#pragma once
// The battle screens other features open by name (framework/ui/ScreenEntry.h).

#include <memory>
#include <string_view>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/Callback.h"

// The damage, healing and taken-damage statistics of a fight; on_confirm runs when it closes.
struct FightStatisticsScreen {
    static constexpr std::string_view kClass = "ZhandoutongjiUIDialog";
    std::shared_ptr<Tongjiinfo> statistics;
    engine::Callback<void()> on_confirm;
};
