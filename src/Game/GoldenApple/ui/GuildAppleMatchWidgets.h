#pragma once
// The widgets that show golden-apple matches: the match card with its two guild tiles, its round, its time, the
// player's hero of the round, the guild's tactic and a button whose role follows the match (send a hero, view
// the lineup, watch the report); the tactics panel inside it; the guild tile of the lineup scene; the section
// heading of the battle list; and the knockout match list, by stage, with its rows.
//
//   card->UpdateInfo(pk);                             // a match
//   card->UpdateInfo(14, 1, 0, gid, name, ...);       // a round without a match: the guild against nobody

#include <cstdint>
#include <string>
#include <vector>

#include "GuildApplePKGuildNewUITplGen.h"
#include "GuildApplePKGuildUITplGen.h"
#include "GuildApplePKItemUITplGen.h"
#include "GuildApplePKRoundUITplGen.h"
#include "GuildApplePKTitleUITplGen.h"
#include "GuildApplePKUIDialogGen.h"
#include "GuildApplePKUITplGen.h"
#include "GuildApplePKZhanShuUITplGen.h"
#include "GuildAppleProtocol.pb.h"
#include "engine/core/Component.h"
#include "framework/core/SceneObjectPool.h"

// How a side came out of a match.
enum class GuildAppleBattleResult : int32_t { NONE = 0, TIE = 1, FAIL = 2, WIN = 3 };

class GuildApplePKGuildNewUITpl : public UICodeGenerate::GuildApplePKGuildNewUITplGen {
  public:
    void UpdateInfo(const std::string& gid, const std::string& name, const std::string& logo, int64_t fight_value,
                    int32_t member_count, GuildAppleBattleResult result);
    const std::string& gid() const { return _gid; }

  private:
    std::string _gid;
};

class GuildApplePKGuildUITpl : public UICodeGenerate::GuildApplePKGuildUITplGen {
  public:
    void UpdateInfo(const std::string& gid, const std::string& name, const std::string& logo, int64_t fight_value,
                    GuildAppleBattleResult result);
    const std::string& gid() const { return _gid; }

  private:
    std::string _gid;
};

class GuildApplePKZhanShuUITpl : public UICodeGenerate::GuildApplePKZhanShuUITplGen {
  public:
    void UpdateInfo(const ProtoMessage::MsgGuildApplePKInfo& pk);

  protected:
    void _OnClickButton_1() override;
    void _OnClickButton_2() override;
    void _OnClickButton_3() override;
    void _OnClickButton_close() override;

  private:
    void pick(int32_t zhanshu_id);
    ProtoMessage::MsgGuildApplePKInfo _pk;
};

class GuildApplePKUITpl : public engine::FreshCloneable<GuildApplePKUITpl, UICodeGenerate::GuildApplePKUITplGen> {
  public:
    // The roles of the view button.
    static constexpr int32_t kView = 0;
    static constexpr int32_t kSend = 1;
    static constexpr int32_t kReport = 2;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateInfo(const ProtoMessage::MsgGuildApplePKInfo& pk);
    // A round without a match: no match is held, so the tactics button has nothing to set.
    void UpdateInfo(int32_t round, int32_t view_power, int32_t zhanshu_id, const std::string& attack_id,
                    const std::string& attack_name, const std::string& attack_logo, int64_t attack_fight_value,
                    int32_t attack_member_count, GuildAppleBattleResult attack_battle_status,
                    const std::string& defend_id, const std::string& defend_name, const std::string& defend_logo,
                    int64_t defend_fight_value, int32_t defend_member_count,
                    GuildAppleBattleResult defend_battle_status);
    bool hasPK() const { return _has_pk; }
    int32_t round() const { return _round; }
    int32_t view_power() const { return _view_power; }

  protected:
    void _OnClickButton_view() override;
    void _OnClickButton_zhanshu() override;

  private:
    void fill(int32_t round, int32_t view_power, int32_t zhanshu_id);
    void _CloseZhanshuTpl(const engine::Any& = {});
    ProtoMessage::MsgGuildApplePKInfo _pk;
    bool _has_pk = false;
    int32_t _round = 0;
    int32_t _view_power = kView;
    GuildApplePKGuildNewUITpl* _attacker = nullptr;
    GuildApplePKGuildNewUITpl* _defender = nullptr;
    GuildApplePKZhanShuUITpl* _zhanshu_tpl = nullptr;
};

class GuildApplePKTitleUITpl
    : public engine::FreshCloneable<GuildApplePKTitleUITpl, UICodeGenerate::GuildApplePKTitleUITplGen> {
  public:
    // 1 the qualifying heading, any other the knockout's.
    void UpdateInfo(int32_t type);
};

class GuildApplePKItemUITpl
    : public engine::FreshCloneable<GuildApplePKItemUITpl, UICodeGenerate::GuildApplePKItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildApplePKInfo& pk);

  protected:
    void _OnClickButton_pk() override;

  private:
    ProtoMessage::MsgGuildApplePKInfo _pk;
};

class GuildApplePKRoundUITpl
    : public engine::FreshCloneable<GuildApplePKRoundUITpl, UICodeGenerate::GuildApplePKRoundUITplGen> {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void SetInfo(int32_t step, const std::vector<const ProtoMessage::MsgGuildApplePKInfo*>& list);

  private:
    Tavrel::SceneObjectPool<GuildApplePKItemUITpl> _pool;
};

class GuildApplePKUIDialog : public UICodeGenerate::GuildApplePKUIDialogGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  private:
    void _UpdateInfo();
    Tavrel::SceneObjectPool<GuildApplePKRoundUITpl> _round_pool;
};
