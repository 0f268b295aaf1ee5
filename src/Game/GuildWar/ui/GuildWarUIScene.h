#pragma once
// The guild war's scene: four tabs over six panels. The info tab shows the panel of the season's step (sign-up,
// qualifying or the knockout), the team tab the fighting order (only for an entered guild), the season tab the
// whole bracket (last season's before the knockout), the top tab the hall of fame. Back from a replay, the
// scene shows the tab the player left.

#include "GuildWarUISceneGen.h"

class GuildWarSignUpUITpl;
class GuildWarQualifyingUITpl;
class GuildWarBuZhenUITpl;
class GuildWarKnockoutUITpl;
class GuildWarLastSessionUITpl;
class GuildWarMingRenTangUITpl;
namespace engine {
class Toggle;
}

class GuildWarUIScene : public engine::FreshCloneable<GuildWarUIScene, UICodeGenerate::GuildWarUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "GuildWar/GuildWarUIScene";
    static GuildWarUIScene* Instance();

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    engine::Toggle* currentTab() const { return _cur_toogle.get(); }
    engine::Toggle* tab(const char* key) const;

  protected:
    void OnAwake() override;
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;
    void _OnClickToggle_info(bool on) override;
    void _OnClickToggle_team(bool on) override;
    void _OnClickToggle_last_season(bool on) override;
    void _OnClickToggle_top(bool on) override;

  private:
    void _ShowDefault();
    void _ShowPanel(engine::Toggle* toggle);
    void _HideAll();
    void _DoFromFightScene(const engine::Any&);

    engine::Ref<GuildWarSignUpUITpl> _panel_sign_up;
    engine::Ref<GuildWarQualifyingUITpl> _panel_qualifying;
    engine::Ref<GuildWarBuZhenUITpl> _panel_bu_zhen;
    engine::Ref<GuildWarKnockoutUITpl> _panel_knockout;
    engine::Ref<GuildWarLastSessionUITpl> _panel_last_season;
    engine::Ref<GuildWarMingRenTangUITpl> _panel_ming_ren_tang;
    engine::Ref<engine::Toggle> _cur_toogle, _pre_toogle, _leave_toogle;
};
