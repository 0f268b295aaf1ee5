#pragma once
// The knockout of the best 64: one eight-player bracket at a time (a group's in its first three rounds, the
// final eight's from the day of the quarter-finals on) of any zone and group, with the fight by which a player
// reached a round to replay, the lineup for the knockout, the rules, the rewards and the guessing dialog; and
// the guessing dialog itself, with the round's match to bet on and the player's past guesses.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ArenaProtocol.pb.h"
#include "HonorArenaSelectItemUITplGen.h"
#include "HonorGuessingReportUITplGen.h"
#include "HonorGuessingUIDialogGen.h"
#include "IconHonorArenaPlayerUITplGen.h"
#include "PanelDisplayUITplGen.h"
#include "PanelPromotionLeagueUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace engine {
class Image;
}

// One slot of the bracket: a player, a slot still to be fought for (waiting) or none.
class IconHonorArenaPlayerUITpl : public UICodeGenerate::IconHonorArenaPlayerUITplGen {
  public:
    bool show_arena_info = true;

    void OnAwake() override;
    void setUser(const ProtoMessage::MsgHonorArenaPromotionUserInfo& user, int32_t achievement, bool show_replay,
                 bool show_frame);
    void setNoUser();
    void setWaiting();
    void setNameVisible(bool visible);
    void setFaceColorful(bool colourful);
    const ProtoMessage::MsgHonorArenaPromotionUserInfo* user() const { return _info ? &*_info : nullptr; }

  protected:
    void _OnClickbutton_click() override;
    void _OnClickbutton_replay() override;

  private:
    void hidePlayer();

    std::optional<ProtoMessage::MsgHonorArenaPromotionUserInfo> _info;
    int32_t _achievement = 0;
};

class HonorArenaSelectItemUITpl
    : public engine::FreshCloneable<HonorArenaSelectItemUITpl, UICodeGenerate::HonorArenaSelectItemUITplGen> {
  public:
    void init(bool show_flag, const std::string& content, std::function<void()> click);

  protected:
    void _OnClickbutton_select() override;

  private:
    std::function<void()> _click;
};

class PanelHonorArenaPromotionFight : public UICodeGenerate::PanelPromotionLeagueUITplGen {
  public:
    static constexpr std::array<int32_t, 4> ACHIEVEMENT_STAGE_1 = {8, 16, 32, 64};
    static constexpr std::array<int32_t, 4> ACHIEVEMENT_STAGE_2 = {1, 2, 4, 8};
    static constexpr int kRuleFaq = 72591;
    static constexpr int kGroups = 8;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _refresh();
    void _updateTime();
    void _showGroupPromotion(int32_t stage, const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list);
    // The stage a step draws: 1 a group's bracket, 2 the final eight's, 0 none.
    static int32_t stageOf(int32_t step, int32_t timestamp_future);
    static int32_t pendingRound(int32_t step);
    const std::vector<IconHonorArenaPlayerUITpl*>& row(int32_t size) { return _user_ui[size]; }
    bool lineLit(const std::string& name) const;

  protected:
    void _OnClickButton_zone() override;
    void _OnClickButton_group() override;
    void _OnClickButton_rule() override;
    void _OnClickButton_award() override;
    void _OnClickButton_guess() override;
    void _OnClickButton_hero_array() override;

  private:
    void _requestPromotion(int32_t zone, int32_t group);
    void _refreshSelectItem();
    void _setLine(IconHonorArenaPlayerUITpl* slot, bool on);
    void onPromotionTeam(const std::vector<std::string>& heroes);

    std::map<int32_t, std::vector<IconHonorArenaPlayerUITpl*>> _user_ui;
    std::map<IconHonorArenaPlayerUITpl*, std::vector<engine::Ref<engine::Image>>> _line;
    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaSelectItemUITpl>> _pool;
    int32_t _cur_select_zone = 0;
    int32_t _cur_select_group = 1;
    std::optional<std::vector<int32_t>> _zone_list;
};

class HonorArenaGuessingReportUITpl
    : public engine::FreshCloneable<HonorArenaGuessingReportUITpl, UICodeGenerate::HonorGuessingReportUITplGen> {
  public:
    // The bracket size a guessed round led to: 32 for step 2 down to 1 for step 7, else 0.
    static int32_t roundNumber(int32_t step);
    void show(const ProtoMessage::MsgHonorArenaGuessHistory& entry);
};

class HonorArenaGuessingUIDialog : public UICodeGenerate::HonorGuessingUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HonorPVP/HonorGuessingUIDialog";
    // Opens on the manager's own stored guess, which a bet writes into.
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickBtn_close() override;
    void _OnClickbutton_click_user1() override;
    void _OnClickbutton_click_user2() override;
    void _OnClickButton_btn_1() override;
    void _OnClickButton_btn_2() override;

  private:
    void _checkButtonState();
    void _setGuessUid(const std::string& uid);

    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaGuessingReportUITpl>> _pool;
    ProtoMessage::MsgHonorArenaGuess* _info = nullptr;
};

// Past seasons: the finalists of a season and zone, up to eight places; the latest past season on each show.
class PanelHonorArenaHistory : public UICodeGenerate::PanelDisplayUITplGen {
  public:
    static constexpr int kPlaces = 8;
    static constexpr int kSeasonEntries = 10;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _refresh();
    void _showHistory(const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list);
    int32_t shownSeason() const { return _cur_select_season; }
    int32_t shownZone() const { return _cur_select_zone; }

  protected:
    void _OnClickButton_season() override;
    void _OnClickButton_zone() override;

  private:
    void _onSeasonSelect(int32_t season);
    void _onZoneSelect(int32_t zone);
    void _refreshSeasonSelectItem();
    void _refreshZoneSelectItem();

    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaSelectItemUITpl>> _pool;
    std::vector<IconHonorArenaPlayerUITpl*> _user_ui;
    std::vector<engine::Node*> _user_ui_parent;
    int32_t _cur_select_season = 0;
    std::optional<std::vector<int32_t>> _zone_list;
    int32_t _user_history_zone = 0;
    int32_t _cur_select_zone = 0;
};
