#pragma once
// The guild's home scene. A player in a guild sees tab group 01 (main, administration, members, rank), a player
// without one tab group 02 (join, create, rank); which side shows is decided by the answer to the load that
// every showing sends. Other features open it with a panel, and switch it with ShowToggle.
//
//   GuildUIScene::Open();                                  // or Open("5") for the rank tab
//   scene->ShowToggle(GuildToggleType::Empty, GuildPanelType::Join);

#include <string>

#include "GuildTapToggleGroup01UITplGen.h"
#include "GuildTapToggleGroup02UITplGen.h"
#include "GuildUISceneGen.h"
#include "engine/core/Any.h"

enum class GuildPanelType : int32_t {
    None = 0,
    Main = 1,
    Shop = 2,
    Setting = 3,
    Member = 4,
    Rank = 5,
    Join = 6,
    Create = 7
};
enum class GuildToggleType : int32_t { None = 0, Main = 1, Empty = 2 };

class GuildUIScene;
class PanelGuildMainUITpl;
class PanelGuildAdminUITpl;
class PanelGuildMembersUITpl;
class PanelGuildRankUITpl;
class PanelGuildJoinUITpl;
class PanelGuildCreateUITpl;

// The tabs of a player in a guild.
class GuildTapToggleGroup01UITpl : public UICodeGenerate::GuildTapToggleGroup01UITplGen {
  public:
    GuildUIScene* scene = nullptr;
    // Turns every tab off, then the panel's tab on (its handler shows the panel), then records the panel.
    void SetDefault(GuildPanelType type);
    GuildPanelType recorded() const { return _toggle_show; }
    void OnHide() override;

  protected:
    void _OnClickToggle_main(bool on) override;
    void _OnClickToggle_manage(bool on) override;
    void _OnClickToggle_members(bool on) override;
    void _OnClickToggle_rank(bool on) override;

  private:
    bool _Acts(bool on, GuildPanelType type) const { return on && _toggle_show != type; }
    void _Switch(GuildPanelType type, const char* click_name);
    engine::Toggle* _ToggleOf(GuildPanelType type) const;
    GuildPanelType _toggle_show = GuildPanelType::None;
};

// The tabs of a player without a guild.
class GuildTapToggleGroup02UITpl : public UICodeGenerate::GuildTapToggleGroup02UITplGen {
  public:
    GuildUIScene* scene = nullptr;
    void SetDefault(GuildPanelType type);

  protected:
    void _OnClickToggle_join(bool on) override;
    void _OnClickToggle_create(bool on) override;
    void _OnClickToggle_rank(bool on) override;
};

class GuildUIScene : public UICodeGenerate::GuildUISceneGen {
  public:
    static constexpr int kFaqId = 70058;
    // The parameter is a panel number ("5" opens the rank tab); empty for the default.
    static void Open(const std::string& param = {});
    static void Open(GuildPanelType panel);
    // The loaded scene, or null.
    static GuildUIScene* Loaded();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void ShowPanel(GuildPanelType type);
    void ShowToggle(GuildToggleType toggle, GuildPanelType panel);
    void SetVisibleFalse();

    PanelGuildMainUITpl* panelMain() const { return _panel_main; }
    PanelGuildAdminUITpl* panelAdmin() const { return _panel_admin; }
    PanelGuildMembersUITpl* panelMembers() const { return _panel_members; }
    PanelGuildRankUITpl* panelRank() const { return _panel_rank; }
    PanelGuildJoinUITpl* panelJoin() const { return _panel_join; }
    PanelGuildCreateUITpl* panelCreate() const { return _panel_create; }
    GuildTapToggleGroup01UITpl* group01() const { return _toggle_group01; }
    GuildTapToggleGroup02UITpl* group02() const { return _toggle_group02; }
    Tavrel::UITemplate* shownPanel() const { return _panel_show; }
    // The kind of the panel shown, None when none of the scene's panels is.
    GuildPanelType shownPanelType() const;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;

  private:
    void OnLoadGuildSuc();
    void OnLoadGuildFai();
    void OnNotifyBeKickOut();
    Tavrel::UITemplate* _PanelOf(GuildPanelType type) const;

    GuildTapToggleGroup01UITpl* _toggle_group01 = nullptr;
    GuildTapToggleGroup02UITpl* _toggle_group02 = nullptr;
    PanelGuildMainUITpl* _panel_main = nullptr;
    PanelGuildAdminUITpl* _panel_admin = nullptr;
    PanelGuildMembersUITpl* _panel_members = nullptr;
    PanelGuildRankUITpl* _panel_rank = nullptr;
    PanelGuildJoinUITpl* _panel_join = nullptr;
    PanelGuildCreateUITpl* _panel_create = nullptr;
    Tavrel::UITemplate* _panel_show = nullptr;
    Tavrel::UITemplate* _toggle_show = nullptr;
    GuildPanelType _jump_tab = GuildPanelType::None;
};
