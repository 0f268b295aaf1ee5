#pragma once
// The replays of a guild-against-guild match: the guild war's (the player's guild always in the blue column,
// or a lineup preview of the two guilds' first members) and the country war's city battle (the attacker always
// blue). Both play on the shared engine; a duel line of the log opens that member duel, and the replay starts
// that round again when it shows again.

#include <memory>
#include <optional>

#include "Game/GuildBattle/widgets/GuildFightStage.h"
#include "Game/GuildWar/GuildWarScreens.h"
#include "GuildWarProtocol.pb.h"

class GuildWarFightUIScene
    : public engine::FreshCloneable<GuildWarFightUIScene, GuildBattle::FightStage<HongUITpl, LanUITpl>> {
  public:
    GuildWarFightUIScene() : FreshCloneable(GuildBattle::kGuildWarReplay) {}
    static GuildWarFightUIScene* getInstance();

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnPop() override;
    void OnTop() override;
    void OnLeaveTop() override;
    // A member duel opens from the log: the round chain stops, and the next showing starts its round again.
    void SetSkip(bool skip);
    void ShowMemberCount(int32_t red, int32_t blue) override { ShowCounts(red, blue); }
    void OnRoundsDone() override;
    bool resultShown() const { return _result_open; }
    int32_t resumeRound() const { return _current_round; }

  protected:
    void _OnClickButton_Fast() override;
    void _OnClickButton_Search() override;
    void _OnClickButton_Return() override;

  private:
    void _Play(const GuildWarFightData& fight);
    void _Preview(const GuildWarPreviewMember& preview);
    void _ControlBtnVisible(bool preview);
    void _OnEndFight();
    void _OnLogClosed();

    ProtoMessage::MsgGuildWarPKInfo _current_pk_info;
    int32_t _current_round = 0;
    bool _resume = false;
    bool _result_open = false;
    engine::Ref<engine::Tween> _wait;
};

class GuildBattleFightUIScene
    : public engine::FreshCloneable<GuildBattleFightUIScene,
                                    GuildBattle::FightStage<GuildBattleMemberUITpl, GuildBattleMemberUITpl>> {
  public:
    GuildBattleFightUIScene() : FreshCloneable(GuildBattle::kCountryWarReplay) {}

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnPop() override;
    void OnTop() override;
    void OnLeaveTop() override;
    // The report's attacker is blue, and its count is the one named "attack" in the layout.
    void ShowMemberCount(int32_t red, int32_t blue) override { ShowCounts(blue, red); }
    void OnRoundsDone() override { _OnEndFight(); }
    void SetCloseCallback(engine::Callback<void()> callback) { _close_callback = std::move(callback); }
    bool win() const { return _win; }
    int32_t currentShowRound() const { return _current_show_round; }

  protected:
    void _OnClickButton_Search() override;
    void _OnClickButton_Return() override;

  private:
    void _Show(const ProtoMessage::MsgCountryWarPKInfo& pk);
    void _Stop(const engine::Any& = {});
    void _OnEndFight();

    engine::Callback<void()> _close_callback;
    bool _win = false;
    bool _resume = false;
    bool _result_open = false;
    int32_t _current_show_round = 0;
};
