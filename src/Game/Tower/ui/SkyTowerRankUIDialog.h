#pragma once
// The top 50 of the sky tower: each climber's rank badge, face and frame, level and name, guild and highest
// layer. The list is asked for at every showing and the rank lists are let go when it closes.
//
//   PopUpManager::instance().AddPopUp<SkyTowerRankUIDialog>();

#include <memory>

#include "Game/Rank/RankInfo.h"
#include "Game/Rank/widgets/RankRows.h"
#include "ItemSkyTowerRankUITplGen.h"
#include "SkyTowerRankUIDialogGen.h"
#include "engine/core/Any.h"

class RankValueUITpl;

class ItemSkyTowerRankUITpl
    : public engine::FreshCloneable<ItemSkyTowerRankUITpl, UICodeGenerate::ItemSkyTowerRankUITplGen> {
  public:
    void OnAwake() override;
    void UpdateTileListItemData(const std::shared_ptr<RankSkyTowerLayerInfo>& info, int index);
    const std::shared_ptr<RankSkyTowerLayerInfo>& info() const { return _info; }

  private:
    std::shared_ptr<RankSkyTowerLayerInfo> _info;
    RankValueUITpl* _rank_value = nullptr;
};

class SkyTowerRankUIDialog : public UICodeGenerate::SkyTowerRankUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "SkyTower/SkyTowerRankUIDialog";
    static constexpr int32_t kTopCount = 50;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemSkyTowerRankUITpl*> rows() const { return _lst_rank_info.rows(); }

  private:
    void _onRankUpdate(const engine::Any& = {});
    RankRows::RowList<ItemSkyTowerRankUITpl> _lst_rank_info;
};
