#pragma once
// The honor arena scene: a bar of tabs over one panel at a time, both picked by the season's step (sign-up;
// point fights or, for a player not signed up, the point ranking; the promotion; the history from season 2 on).
// Its panels: the sign-up with the countdown and the lineup, the point fights with the player's record and
// three opponents, and the zone's point ranking.
//
//   Tavrel::openScreen(HonorArenaScreen{});

#include <memory>
#include <string>

#include "ArenaProtocol.pb.h"
#include "Game/HonorArena/ui/HonorArenaPromotion.h"
#include "HonorArenaPointEnemyUITplGen.h"
#include "HonorArenaUserRankUITplGen.h"
#include "HonorPVPUISceneGen.h"
#include "PanelScoreLeagueRankUITplGen.h"
#include "PanelScoreLeagueUITplGen.h"
#include "PanelSignUpUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class IconHero02UITpl;
class RankValueUITpl;
namespace Tavrel {
class ISpineHero;
}

// The remaining time of a step, "hhh : mm : ss"; empty when it has run out, so the last text stays.
std::string honorArenaCountdown(int64_t seconds_left);

class PanelHonorArenaSignUp : public UICodeGenerate::PanelSignUpUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _refresh();
    void _updateTime();
    const std::string& teamCache() const { return _team_cache; }

  protected:
    void _OnClickbtn_edit() override;
    void _OnClickbtn_join() override;
    void _OnClickButton_help() override;

  private:
    void _refreshTeam(const std::string& team);
    void onLineup(const std::vector<std::string>& heroes);

    std::unique_ptr<Tavrel::SceneObjectPool<IconHero02UITpl>> _ui_pool;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _team_cache;
};

class HonorArenaPointEnemyUITpl : public UICodeGenerate::HonorArenaPointEnemyUITplGen {
  public:
    void showEnemy(const ProtoMessage::MsgHonorArenaUserBriefInfo& enemy);
    const std::string& enemyUid() const { return _enemy ? _enemy->uid() : _none; }

  protected:
    void _OnClickbuttn_click() override;
    void _OnClickbtn_fight() override;

  private:
    void onFought(int32_t point_change, const ProtoMessage::MsgLobbyBattleReport& report);

    std::shared_ptr<const ProtoMessage::MsgHonorArenaUserBriefInfo> _enemy;
    static inline const std::string _none;
};

class PanelHonorArenaPointFight : public UICodeGenerate::PanelScoreLeagueUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _refresh();
    void _updateTime();
    void _fightCountChange(int32_t count);

  protected:
    void _OnClickbtn_award() override;
    void _OnClickbtn_refresh() override;
    void _OnClickbtn_add_challenge_count() override;
    void _OnClickbtn_report() override;

  private:
    void _showEnemy(const ProtoMessage::MsgHonorArenaUserInfo& user);

    std::vector<HonorArenaPointEnemyUITpl*> _enemy_ui_list;
};

class HonorArenaUserRankUITpl
    : public engine::FreshCloneable<HonorArenaUserRankUITpl, UICodeGenerate::HonorArenaUserRankUITplGen> {
  public:
    void setInfo(const ProtoMessage::MsgHonorArenaUserBriefInfo& entry);

  protected:
    void _OnClickbutton_info() override;

  private:
    ProtoMessage::MsgHonorArenaUserBriefInfo _info;
};

class PanelHonorArenaPointRank : public UICodeGenerate::PanelScoreLeagueRankUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void _showRankList(const ProtoMessage::MsgHonorArenaUserBriefInfoList& list);

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaUserRankUITpl>> _pool;
};

class HonorArenaUIScene : public UICodeGenerate::HonorPVPUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "HonorPVP/HonorPVPUIScene";

    static void Open();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void CheckMenuItemState();

    // The panel shown now; null before a step picked one.
    Tavrel::UITemplate* shownPanel() const;

  protected:
    void _OnClickButton_close() override;
    void _OnClicktoggle_join(bool on) override;
    void _OnClicktoggle_point(bool on) override;
    void _OnClicktoggle_point_rank(bool on) override;
    void _OnClicktoggle_64_2(bool on) override;
    void _OnClicktoggle_2_1(bool on) override;
    void _OnClicktoggle_history(bool on) override;

  private:
    void _showPanel(Tavrel::UITemplate* panel);

    std::vector<Tavrel::UITemplate*> _panel_list;
    PanelHonorArenaSignUp* _panel_sign_up = nullptr;
    PanelHonorArenaHistory* _panel_history = nullptr;
    PanelHonorArenaPromotionFight* _panel_promotion = nullptr;
    PanelHonorArenaPointFight* _panel_point = nullptr;
    PanelHonorArenaPointRank* _panel_point_rank = nullptr;
};
