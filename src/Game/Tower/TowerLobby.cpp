// The trial's and the sky towers' state behind the lobby's buttons, asked for when the lobby first shows.

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Tower/SkyTowerCommand.h"
#include "Game/Tower/TrialCommand.h"

namespace {
const lobby::FirstShow kTowers{[] {
    TrialCommand::requestTrialInfo();
    SkyTowerCommand::requestSkyTowerInfo(TowerType::Common);
    SkyTowerCommand::requestSkyTowerInfo(TowerType::SOLDIER_TOWER);
}};
}  // namespace
