#pragma once
// The lobby: the player's home page with the chosen background, the server clock, the feature buttons, and the
// shared top bar and main menu bar docked into its two slots while it is shown. Opened by the home button of
// the main menu bar and by the back key from the scenes that return home.
//
// The first showing in a process asks for the trial, both tower infos and the skin info; the lobby-opened
// report to the custom-gift service goes out at most once a minute of server time.

#include <cstdint>
#include <string>

#include "Game/Hero/HeroInfo.h"
#include "LobbyUISceneGen.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class LobbyGirlDialogUITpl;
namespace Tavrel {
class ISpineHero;
}

class LobbyUIScene : public UICodeGenerate::LobbyUISceneGen {
  public:
    static constexpr int kCustomGiftReportSpacing = 60;
    static constexpr int kLowMemoryMb = 1500;
    static constexpr const char* kBgKeySuffix = "_main_bg";
    static constexpr const char* kBgFolder = "Assets/Textures/UIResources/Common/~pictures/HeroBg@/";
    static constexpr float kFigureScale = 1.2f;
    static constexpr int kBadgeStates = 5;

    // The scene held by the screen cache, or null.
    static LobbyUIScene* Instance();

    engine::Node* GetGuidePanel() const { return c_panel_guide->node(); }
    // The device key of the chosen background: the user id and "_main_bg".
    static std::string bgKey();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnServerTimeUpdate();
    // The hero the lobby shows, its figure (null before the figure task ran) and the dialogue overlay.
    const HeroRef& heroShow() const { return _hero_show; }
    Tavrel::ISpineHero* spineHero() const { return _spine_hero; }
    LobbyGirlDialogUITpl* dialog() const { return _dialog.get(); }
    void _OnClickgirl_state() override;

    // The hero the scene shows: the chosen lobby hero, else the main hero.
    static HeroRef resolveHero();

  protected:
    void _OnClickButton_main_pk() override;
    void _OnClickButton_main_egg() override;
    void _OnClickButton_main_fusion() override;
    void _OnClickButton_main_daily_dungeon() override;
    void _OnClickButton_main_clothes() override;
    void _OnClickButton_main_Inherit() override;
    void _OnClickButton_main_relic() override;
    void _OnClickButton_main_bg() override;
    void _OnClickButton_outland() override;

  private:
    void ShowBg();
    void _ChangeBg(const engine::Any& name);
    void _OnHeroUpdate(const engine::Any& = {});
    void _CheckGirlDialog();
    void _OnDialogFinished();
    void OnClickHeroCallback();
    void releaseFigure();
    static engine::Task showFigure(engine::Ref<LobbyUIScene> self);
    void _refreshGatedButtons();

    bool _need_request_info = true;
    std::int32_t _custom_gift_action_time = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    engine::Ref<LobbyGirlDialogUITpl> _dialog;
    HeroRef _hero_show;
};
