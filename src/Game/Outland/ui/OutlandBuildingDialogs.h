#pragma once
// One unlocked building of the own outland: level, held amount against the cap, rate, what the next level
// adds, the three worker slots and the upgrade with its costs; and the worker picker of one slot, which sends
// its choice as one change when it closes, whatever closes it.
//
//   Tavrel::PopUpManager::instance().AddPopUp<OutlandResBuildingInfoUIDialog>({building_id});

#include <array>
#include <map>

#include "Game/Outland/OutlandBuilding.h"
#include "OutlandResBuildingInfoUIDialogGen.h"
#include "ResBuildingWorkerUIDialogGen.h"
#include "ResBuildingWorkerUITplGen.h"
#include "WorkerSelectorUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class AnimalInfo;

// One worker slot of the building dialog.
class ResBuildingWorkerUITpl : public UICodeGenerate::ResBuildingWorkerUITplGen {
  public:
    void SetSlot(OutlandResBuildingInfo* building_info, int32_t slot);
    void SetLock();
    void SetEmpty();
    void SetWorker(int32_t animal_cid);

  protected:
    void _OnClickButton_add() override;
    void _OnClickIcon_animal() override;

  private:
    void _OpenPicker();
    OutlandResBuildingInfo* _building_info = nullptr;
    int32_t _slot = 0;
};

class OutlandResBuildingInfoUIDialog : public UICodeGenerate::OutlandResBuildingInfoUIDialogGen {
  public:
    // How long the level-up mark stays once the level has risen.
    static constexpr float kLevelUpSeconds = 1.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    bool can_upgrade() const { return _can_upgrade; }

  protected:
    void _OnClickButton_ok() override;

  private:
    void _RrefreshBuildingInfo(const engine::Any& = {});
    void _PlayLevelUp();
    void _ShowCost(const std::string& cost, const engine::Ref<engine::Image>& icon,
                   const engine::Ref<engine::Text>& text);

    int32_t _show_building_id = 0;
    bool _can_upgrade = false;
    int32_t _cur_level = 0;
    std::array<ResBuildingWorkerUITpl*, 3> _list_worker_tpls{};
};

// One owned animal in the worker picker.
class WorkerSelectorUITpl : public engine::FreshCloneable<WorkerSelectorUITpl, UICodeGenerate::WorkerSelectorUITplGen> {
  public:
    void SetInfo(const AnimalInfo& animal, engine::Callback<void()> click_cb);

  protected:
    void _OnClickButton_dispatch() override;

  private:
    engine::Callback<void()> _click_cb;
};

class ResBuildingWorkerUIDialog : public UICodeGenerate::ResBuildingWorkerUIDialogGen {
  public:
    void OnAwake() override;
    void OnHide() override;
    void OnDestroyed() override;
    // The building is the own record, kept while the picker is open.
    void SetInfo(int32_t slot, OutlandResBuildingInfo* building_info);
    int32_t working_animal_cid() const { return _working_animal_cid; }
    void Choose(int32_t animal_cid);

  protected:
    void _OnClickButton_down() override;

  private:
    void _RefreshSelectedWorker();
    void TryRequestChangeWorker();
    void _ShowItem(int32_t animal_cid, bool on);

    OutlandResBuildingInfo* _building_info = nullptr;
    int32_t _slot = 0;
    int32_t _working_animal_cid = 0;
    Tavrel::SceneObjectPool<WorkerSelectorUITpl> _pool;
    bool _pool_ready = false;
    std::map<int32_t, engine::Ref<WorkerSelectorUITpl>> _dic_selector;
};
