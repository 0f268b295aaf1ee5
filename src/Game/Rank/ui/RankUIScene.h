#pragma once
// The leaderboards: five tabs, the overall fight value, the heroes' fight values, the campaign, the towers (four
// kinds, chosen by a second row of toggles) and the arena ranking. The first four show the lists held by
// `RankProxy`; hiding the screen releases them, so every opening asks the server again.
//
//   RankUIScene::Open("3");   // a `RankTab` number picks the tab

#include <cstdint>
#include <string>

#include "Game/Rank/RankInfo.h"
#include "Game/Rank/RankScreens.h"
#include "RankUISceneGen.h"
#include "engine/core/Any.h"

class PanelRankFightValueUITpl;
class PanelRankHeroUITpl;
class PanelRankDungeonUITpl;
class PanelRankSkyTowerUITpl;
namespace engine {
class Toggle;
}

class RankUIScene : public engine::FreshCloneable<RankUIScene, UICodeGenerate::RankUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Rank/RankUIScene";
    // Pushes the scene on its fight-value tab, then switches to the tab the parameter names.
    static void Open(const std::string& param = {});
    static RankUIScene* Instance();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void SwitchPanel(RankTab tab);
    void SkyTowerShowPanel(RankType type);
    void SetImageOn(engine::Toggle* toggle);

    PanelRankFightValueUITpl* fightValuePanel() const { return _panel_rank_fight_value; }
    PanelRankHeroUITpl* heroPanel() const { return _panel_rank_hero; }
    PanelRankDungeonUITpl* dungeonPanel() const { return _panel_dungeon; }
    PanelRankSkyTowerUITpl* towerPanel() const { return _panel_sky_tower; }
    Tavrel::UITemplate* arenaPanel() const { return _panel_arena_rank; }
    engine::Toggle* currentToggle() const { return _toggle; }

  protected:
    void _OnClickToggle_synthesize(bool on) override;
    void _OnClickToggle_goddess(bool on) override;
    void _OnClickToggle_dungeon(bool on) override;
    void _OnClickToggle_sky_tower(bool on) override;
    void _OnClickToggle_pvp_battle(bool on) override;

  private:
    void _selectPanel(Tavrel::UITemplate* panel);
    void _hideAllPanel();
    void _refuse(engine::Toggle* refused);

    PanelRankFightValueUITpl* _panel_rank_fight_value = nullptr;
    PanelRankHeroUITpl* _panel_rank_hero = nullptr;
    PanelRankDungeonUITpl* _panel_dungeon = nullptr;
    PanelRankSkyTowerUITpl* _panel_sky_tower = nullptr;
    Tavrel::UITemplate* _panel_arena_rank = nullptr;
    engine::Toggle* _toggle = nullptr;
};
