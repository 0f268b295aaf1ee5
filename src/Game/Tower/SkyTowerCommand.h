#pragma once
// The towers' requests. Each reply goes to SkyTowerProxy, which keeps it and tells its bus; a fight reply also
// replays the fight, whose result dialog's close fires SKY_MOVE. Fights, sweeps and purchases block input.
//
//   SkyTowerCommand::requestSkyTowerFight(layer, team, TowerType::Common);

#include <cstdint>
#include <string>

#include "Game/Tower/TowerConfigs.h"

class SkyTowerCommand {
  public:
    // The sky tower's info, or for any other tower the info of all three profession towers.
    static void requestSkyTowerInfo(TowerType tower);
    static void requestSkyTowerInfo(int tower) { requestSkyTowerInfo(static_cast<TowerType>(tower)); }
    static void requestSkyTowerFight(int32_t layer, const std::string& team, TowerType tower);
    static void requestSkyTowerSweep();
    // Opens the stone purchase, or toasts why not.
    static void showBuySkyStoneDialog();
    static void _requestBuySkyStone(int32_t count);
    static void requestLayerRecord(int32_t layer);
    // The main lineup as the sky tower sends it: twelve entries by lineup position, empty where none stands.
    static std::string mainLineupText();
};
