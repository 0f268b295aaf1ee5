#pragma once
// The panels of the league's scene that show the season's own state: the sign-up panel (the guild's summary,
// the sign-up count and the player's two teams), the qualifying panel (the summary and the guild's current
// match), the hall of fame with its season drop-down, and the drop-down itself. Each listens to the holder's bus
// only while shown and asks for what it shows on every show.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "GuildASPLMingRenTanItemUITplGen.h"
#include "GuildASPLMingRenTangUITplGen.h"
#include "GuildASPLProtocol.pb.h"
#include "GuildASPLQualifyingUITplGen.h"
#include "GuildASPLSelectItemUITplGen.h"
#include "GuildASPLSelectUITplGen.h"
#include "GuildASPLSignUpUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}

// One option of the drop-down.
class GuildASPLSelectItemUITpl
    : public engine::FreshCloneable<GuildASPLSelectItemUITpl, UICodeGenerate::GuildASPLSelectItemUITplGen> {
  public:
    void SetInfo(const std::string& text, int32_t id, engine::Callback<void(int32_t)> call_back);
    void Select(int32_t id);
    int32_t id() const { return _select_id; }

  protected:
    void _OnClickbutton_select() override;

  private:
    int32_t _select_id = 0;
    engine::Callback<void(int32_t)> _call_back;
};

// A drop-down of options by id: the button shows the chosen one's text, and a choice calls the owner back and
// leaves the list open.
class GuildASPLSelectUITpl
    : public engine::FreshCloneable<GuildASPLSelectUITpl, UICodeGenerate::GuildASPLSelectUITplGen> {
  public:
    using Options = std::vector<std::pair<int32_t, std::string>>;  // in the owner's order

    void OnAwake() override;
    void OnDestroyed() override;
    // New options; the list closes, the button asks to choose, and no option is marked.
    void Init(Options maps, engine::Callback<void(int32_t)> call_back);
    // Marks and labels the option without calling the owner.
    void SetSelectId(int32_t id);
    int32_t SelectId() const { return _select_id; }
    bool IsOpen() const;
    const std::vector<GuildASPLSelectItemUITpl*>& rows() const { return _list; }

  protected:
    void _OnClickButton_select() override;

  private:
    void _CallBack(int32_t id);
    void _Prepare();

    int32_t _select_id = 0;
    engine::Callback<void(int32_t)> _call_back;
    Tavrel::SceneObjectPool<GuildASPLSelectItemUITpl> _list_pool;
    std::vector<GuildASPLSelectItemUITpl*> _list;
    Options _maps;
};

// The summary of the player's guild that opens the sign-up and qualifying panels.
struct GuildASPLSummary {
    engine::Text* guild_name = nullptr;
    engine::Text* fight_value = nullptr;
    engine::Image* guild_logo = nullptr;
    engine::Text* best_rank = nullptr;
    engine::Text* last_rank = nullptr;
    void Draw(long long owner_key) const;
};

class GuildASPLSignUpUITpl
    : public engine::FreshCloneable<GuildASPLSignUpUITpl, UICodeGenerate::GuildASPLSignUpUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<IconHero02UITpl*> icons(int team) const;

  protected:
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_notice_member() override;
    void _OnClickButton_team_up1() override;
    void _OnClickButton_team_up2() override;

  private:
    void _UpdateInfo(const engine::Any&);

    Tavrel::SceneObjectPool<IconHero02UITpl> _ui_pool;
};

class GuildASPLQualifyingUITpl
    : public engine::FreshCloneable<GuildASPLQualifyingUITpl, UICodeGenerate::GuildASPLQualifyingUITplGen> {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_team() override;
    void _OnClickButton_fight_report() override;

  private:
    void _UpdateInfo(const engine::Any&);
    void _UpdatePKInfo(const engine::Any&);
};

class GuildASPLMingRenTangItemUITpl
    : public engine::FreshCloneable<GuildASPLMingRenTangItemUITpl, UICodeGenerate::GuildASPLMingRenTanItemUITplGen> {
  public:
    void SetInfo(const std::string& logo, const std::string& guild_name);
};

// The hall of fame of one season: the champion guild with its most valuable player's figure, and the other top
// guilds. A season with no top list shows nothing of the season before.
class GuildASPLMingRenTangUITpl
    : public engine::FreshCloneable<GuildASPLMingRenTangUITpl, UICodeGenerate::GuildASPLMingRenTangUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    GuildASPLSelectUITpl* seasonSelect() const { return _season_select_ui; }
    bool hasFigure() const { return _spine_hero != nullptr; }
    std::vector<GuildASPLMingRenTangItemUITpl*> rows() const;

  protected:
    void _OnClickButton_rank_reward() override;
    void _OnClickButton_report() override;

  private:
    void _UpdateInfo(const engine::Any& reply);
    void _SelectSeasonCallback(int32_t season);
    void _ReleaseFigure();
    void _ClearChampion();

    Tavrel::ISpineHero* _spine_hero = nullptr;
    ProtoMessage::MsgGuildASPLMingRenTangInfo _result;
    GuildASPLSelectUITpl* _season_select_ui = nullptr;
    Tavrel::SceneObjectPool<GuildASPLMingRenTangItemUITpl> _pool;
};
