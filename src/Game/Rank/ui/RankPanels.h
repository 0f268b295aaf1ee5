/*
 * Declares panels that sit on child nodes of the rank scene. OnAwake has to come first, as it
 * gives the list its content node and, where there is one, finds the own row. From OnShow to
 * OnHide the private handler is registered with the observer and does the redrawing.
 */
#pragma once
// The four list panels of the rank screen. Each asks for its list when shown and redraws on its code; the
// dungeon and tower panels also redraw at once from the rows held.

#include "Game/Rank/RankInfo.h"
#include "Game/Rank/widgets/RankRows.h"
#include "PanelRankDungeonUITplGen.h"
#include "PanelRankFightValueUITplGen.h"
#include "PanelRankHeroUITplGen.h"
#include "PanelRankSkyTowerUITplGen.h"
#include "engine/core/Any.h"

class PanelRankFightValueUITpl
    : public engine::FreshCloneable<PanelRankFightValueUITpl, UICodeGenerate::PanelRankFightValueUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Set in OnAwake, and null when the child is not bound. The panel does not free it.
    ItemRankFightValueUITpl* _rank_info_self = nullptr;

    RankRows::RowList<ItemRankFightValueUITpl> _lst_rank_info;

  private:
    void _onRankFightValueUpdate(const engine::Any& = {});
};

class PanelRankHeroUITpl : public engine::FreshCloneable<PanelRankHeroUITpl, UICodeGenerate::PanelRankHeroUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    RankRows::RowList<ItemRankHeroUITpl> _lst_rank_info;

  private:
    void _onRankHeroUpdate(const engine::Any& = {});
};

class PanelRankDungeonUITpl
    : public engine::FreshCloneable<PanelRankDungeonUITpl, UICodeGenerate::PanelRankDungeonUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    ItemRankDungeonUITpl* _rank_info_self = nullptr;

    RankRows::RowList<ItemRankDungeonUITpl> _lst_rank_info;

  private:
    void _onRankDungeonUpdate(const engine::Any& = {});
};

class PanelRankSkyTowerUITpl
    : public engine::FreshCloneable<PanelRankSkyTowerUITpl, UICodeGenerate::PanelRankSkyTowerUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Takes tower types only; any other returns without a request.
    void refreshinfo(RankType type);
    // Switches on the tower's toggle, whose handler then calls refreshinfo.
    void ShowPanel(RankType type);
    ItemRankSkyTowerUITpl* _rank_info_self = nullptr;

  protected:
    void _OnClicksky_tower(bool on) override;
    void _OnClicksoldier_tower(bool on) override;
    void _OnClickarcher_tower(bool on) override;
    void _OnClickwizard_tower(bool on) override;

    // Shared by the four towers, so an update replaces the rows of whichever tower was listed
    // before.
    RankRows::RowList<ItemRankSkyTowerUITpl> _lst_rank_info;

  private:
    void _onRankSkyTowerUpdate(const engine::Any& = {});
};
