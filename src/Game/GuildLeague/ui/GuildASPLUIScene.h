#pragma once
// The guild league's scene: four tabs over six panels, one shown at a time. The info tab shows the panel of
// the season's step (sign-up, qualifying or the knockout), the lineup tab the guild's fighting order, the
// third tab last season's bracket (this season's once the knockout has begun) and the last the hall of fame.
// Every show picks the tab of the step; coming back from a replay returns to the tab that was left.
//
//   Tavrel::openScreen(GuildASPLScreen{});  // through GuildASPLUtils::OpenGuildASPL, which checks the season

#include "GuildASPLUISceneGen.h"
#include "engine/core/Any.h"

class GuildASPLSignUpUITpl;
class GuildASPLQualifyingUITpl;
class GuildASPLBuZhenUITpl;
class GuildASPLKnockoutUITpl;
class GuildASPLLastSessionUITpl;
class GuildASPLMingRenTangUITpl;

class GuildASPLUIScene : public UICodeGenerate::GuildASPLUISceneGen {
  public:
    static constexpr int kFaqId = 182599;

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    GuildASPLSignUpUITpl* panelSignUp() const { return _panel_sign_up; }
    GuildASPLQualifyingUITpl* panelQualifying() const { return _panel_qualifying; }
    GuildASPLBuZhenUITpl* panelBuZhen() const { return _panel_bu_zhen; }
    GuildASPLKnockoutUITpl* panelKnockout() const { return _panel_knockout; }
    GuildASPLLastSessionUITpl* panelLastSeason() const { return _panel_last_season; }
    GuildASPLMingRenTangUITpl* panelMingRenTang() const { return _panel_ming_ren_tang; }
    // The panel shown now, or null.
    Tavrel::UITemplate* shownPanel() const;

  protected:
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
    void _SetLastSeasonLabel(bool on);

    GuildASPLSignUpUITpl* _panel_sign_up = nullptr;
    GuildASPLQualifyingUITpl* _panel_qualifying = nullptr;
    GuildASPLBuZhenUITpl* _panel_bu_zhen = nullptr;
    GuildASPLKnockoutUITpl* _panel_knockout = nullptr;
    GuildASPLLastSessionUITpl* _panel_last_season = nullptr;
    GuildASPLMingRenTangUITpl* _panel_ming_ren_tang = nullptr;
    engine::Toggle* _pre_toogle = nullptr;
    engine::Toggle* _cur_toogle = nullptr;
    engine::Toggle* _leave_toogle = nullptr;
};
