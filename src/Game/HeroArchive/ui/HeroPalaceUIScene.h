#pragma once
// The palace page of one hero, the one the palace store shows: its figure, name and quality, the account-wide
// glareness bar, the lineup and light-all buttons, and the panels of its awake stars, skin stars and story. Showing it
// for an owned hero not yet in the palace lines the hero up at once. Opened from the archive's palace tab:
//
//   HeroPalaceProxy::getInstance().SetShowHero(cid);
//   HeroPalaceUIScene::Open();

#include <cstdint>

#include "HeroPalaceUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel {
class ISpineHero;
}
class HeroPalaceXcbhPanelUITpl;
class HeroPalaceMlcsPanelUITpl;
class HeroPalaceGsjjPanelUITpl;

class HeroPalaceUIScene : public engine::FreshCloneable<HeroPalaceUIScene, UICodeGenerate::HeroPalaceUISceneGen>,
                          public Tavrel::IPanelToggleControlOwner {
  public:
    static constexpr int XCBH = 1;  // awake stars
    static constexpr int MLCS = 2;  // skin stars
    static constexpr int GSJJ = 3;  // story
    static constexpr int kFaqId = 181013;
    // The palace hero stands large on its stage.
    static constexpr float kFigureScale = 1.4f;

    static void Open();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void Refresh(bool refresh_spine);
    // The guide asks the page by its name "HeroPalaceUIScene" which panel shows.
    void ShowPanel(int type) override;
    bool IfPanelShowed(int type) override;
    HeroPalaceXcbhPanelUITpl* awakePanel() const { return _awake; }
    HeroPalaceMlcsPanelUITpl* skinPanel() const { return _skin; }
    HeroPalaceGsjjPanelUITpl* storyPanel() const { return _story; }
    void _RefreshInfo(const engine::Any& = {});
    // Where the lights of newly lit stars land: the glareness number.
    glm::vec2 GetGlarenessPos() const;

  protected:
    void _OnClickButton_back() override;
    void _OnClickButton_help() override;
    void _OnClickButton_Lineup_hero() override;
    void _OnClickButton_onekey_collect() override;
    void _OnClickToggle_awake(bool on) override;
    void _OnClickToggle_skin(bool on) override;
    void _OnClickToggle_story(bool on) override;

  private:
    void _RefreshWithHeroSpine(const engine::Any& = {});
    void _RefreshHeroSpine();
    void _LineUpHero();
    void _CheckRedDot();
    void _OnToggle(int type, const char* log_name);
    // The story opens when the hero has a story row that is open.
    bool _CheckStoryOpen() const;

    HeroPalaceXcbhPanelUITpl* _awake = nullptr;
    HeroPalaceMlcsPanelUITpl* _skin = nullptr;
    HeroPalaceGsjjPanelUITpl* _story = nullptr;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    int _shown_type = XCBH;
};
