#pragma once
// The summon screen: a hero tab with the cards of places 1, 6, 7 and 11 and the ticket balances, and a relic tab
// with the relic place. It asks for fresh place states each time it shows and its panels redraw when they
// arrive; until then they show the states already held.
//
//   SummonNewUIScene::Open();                              // the hero tab
//   SummonNewUIScene::Open(ServerShared::SummonTab::RELIC);

#include <string>

#include "Game/Summon/SummonEnums.h"
#include "SummonNewUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/ui/widgets/PanelToggleControl.h"

class SummonNewUIScene : public UICodeGenerate::SummonNewUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Summon/SummonNewUIScene";
    static constexpr int kRelicLevelOpenId = 29;
    static constexpr const char* kRelicFunction = "relic";

    // The parameter is the tab number in decimal; empty for the hero tab.
    static void Open(const std::string& param = {});
    static void Open(ServerShared::SummonTab tab);
    // The tab a show parameter asks for: none, a tab, a tab number in decimal or as an integer.
    static ServerShared::SummonTab TabOf(const engine::Any& param);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_close() override;

  private:
    Tavrel::PanelToggleControl _panel_control;
};
