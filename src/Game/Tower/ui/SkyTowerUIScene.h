#pragma once
// The page of one tower: its layers as a staircase around the next layer to fight, each with the figure of its
// leading enemy, and below them the sky stones, their countdown, the purchase and the sweep (sky tower) or the
// fights left (profession towers). After a won fight the list climbs one layer when the result closes and the
// beaten layer's figure fades out.
//
//   SkyTowerUIScene::Open(TowerType::SOLDIER_TOWER);

#include <map>
#include <string>
#include <vector>

#include "Game/Tower/TowerConfigs.h"
#include "Game/Tower/ui/ItemSkyTowerLayerUITpl.h"
#include "SkyTowerUISceneGen.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ScrollScript;
}

class SkyTowerUIScene : public UICodeGenerate::SkyTowerUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/SkyTowerUIScene";
    static constexpr int kSkyFaq = 71997;
    static constexpr int kProfessionFaq = 191734;

    // The parameter is the tower's number ("0" the sky tower); empty for the sky tower.
    static void Open(const std::string& param = {});
    static void Open(TowerType tower);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    // What the page holds, for tests.
    TowerType type = TowerType::Common;
    std::vector<ProfressionTowerConfig> skylist;
    int32_t layer_jump = 0;
    int32_t max_jump = 0;
    int32_t showNum = 0;
    bool ismove = false;
    bool ismoveing = false;
    engine::Ref<ItemSkyTowerLayerUITpl> m_beforeitem;
    Tavrel::ScrollScript* scroller() const { return m_scrollview.get(); }

  protected:
    void _OnClickButton_add_key() override;
    void _OnClickButton_fight_all() override;
    void _OnClickButton_change() override;
    void _OnClickButton_change_profression() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_help() override;
    void _OnClickButton_return() override;

  private:
    void RefreshList(const engine::Any& = {});
    void OnMove(const engine::Any& = {});
    void UpdateStone();
    void Countdown();
    void StopCountdown();
    void FillItem(Tavrel::UITemplate* item, int index);
    void OpenCurrentLayer(bool profession_dialog);

    engine::Ref<Tavrel::ScrollScript> m_scrollview;
    std::map<TowerType, int32_t> diclastlayer;
};
