/*
 * Declares a scene with four panels, the small row templates they fill, and the enum that names
 * the panels. The scene keeps a toggle control and one pointer for each panel, and its ShowPanel
 * and IfPanelShowed take an enum value instead of exposing the panels. Three of the panels draw a
 * varying number of rows from scene object pools, while the fourth works with a fixed set of
 * eight. Rows receive their data through ShowInfo or SetInfo and keep what their own button
 * handlers need later.
 */
#pragma once
// The war's overview: who holds the core city, which guild holds which cities and the season's battle log; the
// guild's own cities and the ones next to them; the score ranking of a player-versus-player season with the
// player's guild pinned; and, in the worship step, the season's top guilds and the worship button.

#include <array>
#include <cstdint>
#include <vector>

#include "CWHonorPlayerUITplGen.h"
#include "CountryWarCitySituationUITplGen.h"
#include "CountryWarSituationUISceneGen.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "ItemCWMapGuildHoldUITplGen.h"
#include "ItemCWMapSeasonSituationUITplGen.h"
#include "ItemCWScoreRankUITplGen.h"
#include "PanelCWGuildSituationUITplGen.h"
#include "PanelCWHonorThroneUITplGen.h"
#include "PanelCWMapSituationUITplGen.h"
#include "PanelCWScoreRankUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel {
// Forward declarations are enough, since these types appear below only as pointers or inside
// engine::Ref.
class SelectUITpl;
class SpriteSwapper;
class ToggleGroupEx;
}  // namespace Tavrel

// Values 1 to 4 match the four panel pointers of the scene in order; 0 has no panel.
enum class CountryWarSituationPanel : int32_t {
    NONE = 0,
    MAP_SITUATION = 1,
    OWN_GUILD_SITUATION = 2,
    SCORE_RANK = 3,
    HONOR_THRONE = 4
};

class CountryWarCitySituationUITpl
    : public engine::FreshCloneable<CountryWarCitySituationUITpl, UICodeGenerate::CountryWarCitySituationUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(const engine::Ptr<CountryWarCityConfig>& city, bool is_own);
    void OnHide() override;

  protected:
    void _OnClickButton_Move_To() override;

  private:
    engine::Ref<Tavrel::ToggleGroupEx> _state;
    // Kept from ShowInfo because the button handler takes no argument and has to know its city
    // some other way.
    engine::Ptr<CountryWarCityConfig> _city;
};

class ItemCWMapGuildHoldUITpl
    : public engine::FreshCloneable<ItemCWMapGuildHoldUITpl, UICodeGenerate::ItemCWMapGuildHoldUITplGen> {
  public:
    // Takes a whole list, so a single row can stand for several cities.
    void ShowInfo(const std::vector<CountryWarCityPtr>& cities);
};

class ItemCWMapSeasonSituationUITpl
    : public engine::FreshCloneable<ItemCWMapSeasonSituationUITpl, UICodeGenerate::ItemCWMapSeasonSituationUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(const std::string& info, bool is_win, int32_t city_index);

  protected:
    void _OnClickBattle_Info() override;

  private:
    engine::Ref<Tavrel::SpriteSwapper> _bg;
    // Starts at -1, before ShowInfo has given the row a city; the click handler has no argument to
    // get it from.
    int32_t _city_index = -1;
};

class ItemCWScoreRankUITpl
    : public engine::FreshCloneable<ItemCWScoreRankUITpl, UICodeGenerate::ItemCWScoreRankUITplGen> {
  public:
    // The rank is an argument of its own, apart from the guild's record.
    void SetInfo(const ProtoMessage::MsgCountryWarGuildInfo& guild, int32_t rank);
};

class CWHonorPlayerUITpl : public UICodeGenerate::CWHonorPlayerUITplGen {
  public:
    void ShowInfo(const ProtoMessage::MsgCountryWarTopItemInfo& item);
};

class PanelCWMapSituationUITpl : public UICodeGenerate::PanelCWMapSituationUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    int banner() const;

  private:
    // A pool is typed to one row class, so the two kinds of row need a pool each.
    Tavrel::SceneObjectPool<ItemCWMapGuildHoldUITpl> _hold_pool;
    Tavrel::SceneObjectPool<ItemCWMapSeasonSituationUITpl> _situation_pool;
    engine::Ref<Tavrel::ToggleGroupEx> _toggle_group;
};

class PanelCWGuildSituationUITpl : public UICodeGenerate::PanelCWGuildSituationUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;

  private:
    Tavrel::SceneObjectPool<CountryWarCitySituationUITpl> _nearby_city_pool;
};

class PanelCWScoreRankUITpl : public UICodeGenerate::PanelCWScoreRankUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void _UpdateInfo(const engine::Any& arg);
    Tavrel::SceneObjectPool<ItemCWScoreRankUITpl> _pool;
};

class PanelCWHonorThroneUITpl : public UICodeGenerate::PanelCWHonorThroneUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_mobai() override;

  private:
    void _UpdateTopInfo(const engine::Any& arg);
    // The default argument lets it be called directly as well as used as a callback that receives
    // an engine::Any.
    void _UpdateMobaiStatus(const engine::Any& = {});
    void _SelectAreaCallback(int season);
    // The empty braces make all eight pointers null until they are filled in.
    std::array<CWHonorPlayerUITpl*, 8> _player_list{};
    Tavrel::SelectUITpl* _select_tpl = nullptr;
};

class CountryWarSituationUIScene : public UICodeGenerate::CountryWarSituationUISceneGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void ShowPanel(CountryWarSituationPanel panel);
    bool IfPanelShowed(CountryWarSituationPanel panel) const;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;

  private:
    Tavrel::PanelToggleControl _panel_control;
    // The panel pointers start as null, so they mean nothing before the scene has bound them.
    PanelCWMapSituationUITpl* _panel_map_situation = nullptr;
    PanelCWGuildSituationUITpl* _panel_guild_situation = nullptr;
    PanelCWScoreRankUITpl* _panel_score_rank = nullptr;
    PanelCWHonorThroneUITpl* _panel_honor_throne = nullptr;
};
