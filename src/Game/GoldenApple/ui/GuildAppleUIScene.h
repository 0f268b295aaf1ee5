#pragma once
// The golden-apple battle's main scene: five tabbed panels over the main menu (the guild's matches, the
// qualifying ranking, the knockout bracket, the season's schedule and the champion). Which tabs exist and which
// panel opens follows the season's step; every show works it out again from the state holder.
//
//   Tavrel::openScreen(GuildAppleScreen{});

#include <map>
#include <string>

#include "GuildAppleBattleListUITplGen.h"
#include "GuildAppleChampionHeroUITplGen.h"
#include "GuildAppleChampionUITplGen.h"
#include "GuildAppleProtocol.pb.h"
#include "GuildAppleQualifyingRankItemUITplGen.h"
#include "GuildAppleQualifyingRankUITplGen.h"
#include "GuildAppleQualifyingUITplGen.h"
#include "GuildAppleUISceneGen.h"
#include "engine/core/Component.h"
#include "framework/core/SceneObjectPool.h"

class GuildApplePKUITpl;
class GuildApplePKTitleUITpl;

// Panel 1: the guild's qualifying matches, then its five knockout rounds.
class GuildAppleBattleListUITpl : public UICodeGenerate::GuildAppleBattleListUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    std::vector<GuildApplePKUITpl*> cards() const { return _list_pool.GetActive(0); }

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnPushLineupUIScene(const engine::Any& lineup);
    Tavrel::SceneObjectPool<GuildApplePKUITpl> _list_pool;
    Tavrel::SceneObjectPool<GuildApplePKTitleUITpl> _title_pool;
};

// The guild's qualifying matches on their own; no tab of the scene shows it.
class GuildAppleQualifyingUITpl : public UICodeGenerate::GuildAppleQualifyingUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnPushLineupUIScene(const engine::Any& lineup);
    Tavrel::SceneObjectPool<GuildApplePKUITpl> _list_pool;
};

class GuildAppleQualifyingRankItemUITpl
    : public engine::FreshCloneable<GuildAppleQualifyingRankItemUITpl,
                                    UICodeGenerate::GuildAppleQualifyingRankItemUITplGen> {
  public:
    void UpdateInfo(const ProtoMessage::MsgGuildAppleGuildInfo& msg, bool show_support, bool show_fight_value,
                    const std::string& support_gid);

  protected:
    void _OnClickButton_support() override;

  private:
    std::string _gid;
};

// Panel 2: the qualifying ranking, with support for players who did not sign up.
class GuildAppleQualifyingRankUITpl : public UICodeGenerate::GuildAppleQualifyingRankUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    std::vector<GuildAppleQualifyingRankItemUITpl*> rows() const { return _list_pool.GetActive(0); }

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnCountdown();
    Tavrel::SceneObjectPool<GuildAppleQualifyingRankItemUITpl> _list_pool;
};

class GuildAppleChampionHeroUITpl
    : public engine::FreshCloneable<GuildAppleChampionHeroUITpl, UICodeGenerate::GuildAppleChampionHeroUITplGen> {
  public:
    void UpdateInfo(const ProtoMessage::MsgGuildAppleMemberInfo& member);

  protected:
    void _OnClickButton_head() override;

  private:
    ProtoMessage::MsgGuildAppleMemberInfo _member;
};

// Panel 5: the champion guild of this season or the last, its members by wins, and the daily worship.
class GuildAppleChampionUITpl : public UICodeGenerate::GuildAppleChampionUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    std::vector<GuildAppleChampionHeroUITpl*> rows() const { return _list_pool.GetActive(0); }

  protected:
    void _OnClickButton_mobai() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<GuildAppleChampionHeroUITpl> _list_pool;
};

class GuildAppleUIScene : public UICodeGenerate::GuildAppleUISceneGen {
  public:
    static constexpr int kFaqId = 170020;
    enum Panel { BattleList = 1, QualifyingRank = 2, Knockout = 3, Schedule = 4, Champion = 5 };

    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    Tavrel::UITemplate* panel(int id) const;
    int shownPanel() const;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;
    void _OnClickToggle_tab_qualifying(bool on) override;
    void _OnClickToggle_tab_qualifying_rank(bool on) override;
    void _OnClickToggle_tab_knockout(bool on) override;
    void _OnClickToggle_tab_schedule(bool on) override;
    void _OnClickToggle_tab_champion(bool on) override;

  private:
    void _UpdateInfo();
    void _ShowPanel(int id);
    engine::Toggle* toggleOf(int id) const;
    std::map<int, Tavrel::UITemplate*> _panel_id_ui_maps;
};
