#pragma once
// The server's settings of the three profession towers: the week days each is open (day numbers, Sunday 0,
// joined by "|") and the fights allowed, the open test, and the towers' red dots on the tower choice scene,
// computed once after login and once after each day change.

#include <cstdint>
#include <map>
#include <string>

#include "Game/Tower/TowerConfigs.h"
#include "ProfressionTowerProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"

class ProfressionTowerProxy : public engine::Object {
  public:
    static ProfressionTowerProxy& getInstance();

    // After login: asks for the settings and follows day changes.
    void Initialize();
    void RequestProfressionTowerConfig();
    void OnGetProfressionConfig(const ProtoMessage::MsgProfressionTowerConfigResult& result);
    // Open today on the server's clock (and the tower level reached); closed with the alert toasts
    // "PROFRESSION_TIME_ERROR".
    bool IsOpen(TowerType tower, bool is_showalert) const;
    int32_t GetBattleMaxNum(TowerType tower) const;
    std::string GetOpenTime(TowerType tower) const;
    void UpdateProfressionRedDot();

    bool isRedInit = false;

  private:
    ProfressionTowerProxy() = default;
    void onDayChange(const engine::Any& = {});

    std::map<TowerType, ProtoMessage::MsgProfressionTowerConfig> _dic_config;
};
