#pragma once
// The dialogs of one tower layer, opened from the tower page with the layer's record: the first-clear reward,
// the layer's enemies with the sum of their fight values, the description, the fight and the lineup. The sky
// tower's dialog also names the layer's two record holders and opens their replays, and fights with the main
// lineup; a profession tower's fights with the tower's own lineup of one job, once the tower is open today and
// has a layer and a fight left.
//
//   SkyTowerLayerUIDialog::OpenFor(record);   // the dialog of the record's tower

#include <memory>
#include <string>
#include <vector>

#include "Game/Tower/TowerConfigs.h"
#include "ItemSkyTowerNpcUITplGen.h"
#include "ProfressionTowerLayerUIDialogGen.h"
#include "SkyTowerLayerUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// One enemy of a layer: its face, and on the sky tower its quality frame and stars.
class ItemSkyTowerNpcUITpl
    : public engine::FreshCloneable<ItemSkyTowerNpcUITpl, UICodeGenerate::ItemSkyTowerNpcUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/ItemSkyTowerNpcUITpl";
    void OnAwake() override;
    void showSkyNpc(const NpcFields& npc);
    void showProfessionNpc(const NpcFields& npc);

  private:
    std::vector<engine::Ref<engine::Image>> _stars;
};

template <class Gen>
class TowerLayerDialog : public Gen {
  public:
    static constexpr float kSkyNpcScale = 1.2f;

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;

    int32_t layer() const { return _layer; }
    TowerType tower() const { return _tower; }
    bool fightShown() const;

  protected:
    virtual float professionNpcScale() const = 0;
    virtual bool sumEveryNpc() const = 0;
    void fill(const ProfressionTowerConfig& record);
    // Closes the dialog and fights with the main lineup of twelve entries.
    void fightWithMainLineup();
    void close();

    int32_t _layer = 1;
    TowerType _tower = TowerType::Common;

  private:
    Tavrel::SceneObjectPoolAutoSetTemplate<ItemSkyTowerNpcUITpl>& npcPool();
    int groupId() const { return static_cast<int>(this->id()); }
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<ItemSkyTowerNpcUITpl>> _npc_pool;
};

class SkyTowerLayerUIDialog : public TowerLayerDialog<UICodeGenerate::SkyTowerLayerUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/SkyTowerLayerUIDialog";
    // Opens the dialog of the record's tower as a pop-up with mask.
    static void OpenFor(const ProfressionTowerConfig& record);

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    float professionNpcScale() const override { return 3; }
    bool sumEveryNpc() const override { return false; }
    void _OnClickButton_fight() override;
    void _OnClickButton_team() override;
    void _OnClickButton_replay() override;

  private:
    void OnRecords(const engine::Any& = {});
};

class ProfressionTowerLayerUIDialog : public TowerLayerDialog<UICodeGenerate::ProfressionTowerLayerUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/ProfressionTowerLayerUIDialog";

  protected:
    float professionNpcScale() const override { return 2; }
    bool sumEveryNpc() const override { return true; }
    void _OnClickButton_fight() override;
    void _OnClickButton_team() override;

  private:
    // The checks before a fight, then the fight with the tower's saved lineup; `open` is closed first when the
    // fight goes out (the lineup dialog commits after this dialog has closed).
    static void _Battle(TowerType tower, int32_t layer, ProfressionTowerLayerUIDialog* open);
    void _ChangeTeam();
};
