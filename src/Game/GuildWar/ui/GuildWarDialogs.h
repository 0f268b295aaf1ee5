/*
 * Declares the dialogs and the row templates they fill. Dialogs and round blocks keep their
 * children in a SceneObjectPool under group 1 and expose the active ones through a read accessor.
 * The qualifying list nests two levels: the dialog pools round blocks, and each block pools its
 * own match rows. A match row holds its own protocol message, which its replay button has at hand
 * when the click comes later. The knockout list has a single pool of match rows.
 */
#pragma once
// The guild war's list dialogs: the rank rewards by guild position, the season's qualifying matches by round
// (latest first) and the knockout matches by stage, each match row opening its replay.

#include <cstdint>
#include <vector>

#include "Game/GuildBattle/widgets/RewardRow.h"
#include "GuildWarPKItemUITplGen.h"
#include "GuildWarPKUIDialogGen.h"
#include "GuildWarProtocol.pb.h"
#include "GuildWarQualifyingPKItemUITplGen.h"
#include "GuildWarQualifyingPKRoundUITplGen.h"
#include "GuildWarQualifyingPKUIDialogGen.h"
#include "GuildWarRankRewardUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

class GuildWarRankRewardUIDialog
    : public engine::FreshCloneable<GuildWarRankRewardUIDialog, UICodeGenerate::GuildWarRankRewardUIDialogGen> {
  public:
    // Public, so that a screen registration outside the class can name the path, as the guessing
    // dialog's does with its own.
    static constexpr const char* PREFAB_PATH = "GuildWar/GuildWarRankRewardUIDialog";
    void OnShowDialog(const engine::Any& param = {}) override;
    void _UpdateInfo(int32_t position);
    int32_t position() const { return _cur_select_position; }
    // The vector is a fresh copy, but the pointers in it are the pool's rows. Read them at once: a
    // later refill may put a row away or give it other data.
    std::vector<GuildWarRewardUITpl*> rows() const { return _pool.GetActive(kGroup); }

  protected:
    void OnAwake() override;
    void OnHide() override;
    void OnDestroyed() override;
    void _OnClickBtn_close() override;
    void _OnClickToggle_tab_normal(bool on) override;
    void _OnClickToggle_tab_vice_leader(bool on) override;
    void _OnClickToggle_tab_leader(bool on) override;

  private:
    // Rows are spawned, listed and put away by group number, so each pool call here has to use
    // this same one.
    static constexpr int kGroup = 1;
    void _pick(int32_t position, bool on);
    Tavrel::SceneObjectPool<GuildWarRewardUITpl> _pool;
    int32_t _cur_select_position = 0;
};

// A match row's marks and its replay button: shared by the qualifying and the knockout lists.
namespace GuildWarMatchRow {
// Takes the widgets one by one because the two row types derive from different generated bases and
// so share no type that holds these fields.
void Show(const ProtoMessage::MsgGuildWarPKInfo& pk, engine::Text* name_1, engine::Text* name_2, engine::Image* win_1,
          engine::Image* lose_1, engine::Image* win_2, engine::Image* lose_2);
// A finished match between two guilds closes the list and replays; anything else only toasts why not.
void Play(const ProtoMessage::MsgGuildWarPKInfo& pk, Tavrel::UIDialog* list);
}  // namespace GuildWarMatchRow

class GuildWarQualifyingPKItemUITpl
    : public engine::FreshCloneable<GuildWarQualifyingPKItemUITpl, UICodeGenerate::GuildWarQualifyingPKItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildWarPKInfo& pk);
    const ProtoMessage::MsgGuildWarPKInfo& pk() const { return _pk; }

  protected:
    void _OnClickButton_pk() override;

  private:
    // Held by value: SetInfo gets only a reference, and the click comes long after that call has
    // returned.
    ProtoMessage::MsgGuildWarPKInfo _pk;
};

class GuildWarQualifyingPKRoundUITpl
    : public engine::FreshCloneable<GuildWarQualifyingPKRoundUITpl, UICodeGenerate::GuildWarQualifyingPKRoundUITplGen> {
  public:
    // Takes the matches of one round together, so the caller has to group them by round first.
    void SetInfo(int32_t round, const std::vector<ProtoMessage::MsgGuildWarPKInfo>& matches);
    std::vector<GuildWarQualifyingPKItemUITpl*> rows() const { return _pool.GetActive(kGroup); }

  protected:
    void OnAwake() override;

  private:
    static constexpr int kGroup = 1;
    Tavrel::SceneObjectPool<GuildWarQualifyingPKItemUITpl> _pool;
};

class GuildWarQualifyingPKUIDialog
    : public engine::FreshCloneable<GuildWarQualifyingPKUIDialog, UICodeGenerate::GuildWarQualifyingPKUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "GuildWar/GuildWarQualifyingPKUIDialog";
    static GuildWarQualifyingPKUIDialog* Instance();
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void _UpdateInfo(const engine::Any& list);
    std::vector<GuildWarQualifyingPKRoundUITpl*> rounds() const { return _round_pool.GetActive(kGroup); }

  protected:
    void OnAwake() override;

  private:
    static constexpr int kGroup = 1;
    Tavrel::SceneObjectPool<GuildWarQualifyingPKRoundUITpl> _round_pool;
};

class GuildWarPKItemUITpl : public engine::FreshCloneable<GuildWarPKItemUITpl, UICodeGenerate::GuildWarPKItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildWarPKInfo& pk);
    const ProtoMessage::MsgGuildWarPKInfo& pk() const { return _pk; }

  protected:
    void _OnClickButton_pk() override;

  private:
    ProtoMessage::MsgGuildWarPKInfo _pk;
};

class GuildWarPKUIDialog : public engine::FreshCloneable<GuildWarPKUIDialog, UICodeGenerate::GuildWarPKUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "GuildWar/GuildWarPKUIDialog";
    static GuildWarPKUIDialog* Instance();
    // GuildWarPopUps::KnockoutList puts a season number in param as an int32_t, or leaves param
    // empty when it was given no season, so both forms arrive here.
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // The defaulted argument lets this serve as an observer callback and as a plain call without a
    // payload.
    void _UpdateInfo(const engine::Any& = {});
    void _UpdatePreSeasonInfo(const engine::Any& list);
    // Takes typed matches, unlike _UpdatePreSeasonInfo, whose Any has to be checked for its type
    // before use.
    void _UpdateSeasonInfo(const std::vector<ProtoMessage::MsgGuildWarPKInfo>& matches);
    std::vector<GuildWarPKItemUITpl*> rows() const { return _item_pool.GetActive(kGroup); }

  protected:
    void OnAwake() override;
    void OnDestroyed() override;

  private:
    static constexpr int kGroup = 1;
    Tavrel::SceneObjectPool<GuildWarPKItemUITpl> _item_pool;
};
