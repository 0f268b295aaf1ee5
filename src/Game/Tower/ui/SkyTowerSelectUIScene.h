#pragma once
// The choice among the four towers: the sky tower, and the soldier, archer and wizard towers with the next layer
// to fight out of their layers, the days each is open, a lock while it is closed today and a red dot while it has
// a layer and a fight left. A tap opens the tower's page.
//
//   SkyTowerSelectUIScene::Open();

#include <array>
#include <string>

#include "Game/Tower/TowerConfigs.h"
#include "SkyTowerSelectUISceneGen.h"
#include "engine/core/Any.h"

namespace engine {
class ClipPlayer;
}

class SkyTowerSelectUIScene : public UICodeGenerate::SkyTowerSelectUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/SkyTowerSelectUIScene";
    static constexpr int kFaqId = 191734;

    // The parameter is unused.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    // Whether a profession tower's figure moves: only while the tower is open.
    bool animating(TowerType tower) const;

  protected:
    void _OnClickbutton_sky() override;
    void _OnClickButton_Soldier() override;
    void _OnClickButton_Archer() override;
    void _OnClickButton_Wizard() override;
    void _OnClickButton_help() override;
    void _OnClickButton_return() override;

  private:
    void Refresh(const engine::Any& = {});
    void EnterProfession(TowerType tower);

    std::array<engine::Ref<engine::ClipPlayer>, 3> _figures;
};
