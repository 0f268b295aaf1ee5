#pragma once
// The hero archive, the hero page of the main menu: five tabs, each one panel: the codex of every hero, the skin
// collections, every skin as a large card, the palace and the hero talents. Pushed without parameter by the main menu,
// the fight result and the archive jump link; a push always opens on the codex. The main-menu bar sits inside it.
//
//   HeroArchiveUIScene::Open();

#include <string>
#include <vector>

#include "HeroArchiveUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/ui/IUIPanel.h"

namespace engine {
class Toggle;
}
class HeroArchivePanelUITpl;
class HeroPalacePanelUITpl;

class HeroArchiveUIScene : public engine::FreshCloneable<HeroArchiveUIScene, UICodeGenerate::HeroArchiveUISceneGen> {
  public:
    // The parameter is kept for the jump links that name a tab; the archive always opens on the codex.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnPush(const engine::Any& param = {}) override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnPop() override;

    void ShowPanel(engine::Toggle* toggle, bool is_showing_reshow, const engine::Any& param = {});
    void HideAllUI();
    engine::Toggle* GetCurActiveToggle() const;
    void RefreshHeroArchive();
    HeroArchivePanelUITpl* codex() const { return _panel_archive; }
    HeroPalacePanelUITpl* palaceTab() const { return _panel_palace; }

  protected:
    void _OnClickToggle_tab_acrhive(bool on) override;
    void _OnClickToggle_tab_skin(bool on) override;
    void _OnClickToggle_tab_skin_all(bool on) override;
    void _OnClickToggle_tab_palace(bool on) override;
    void _OnClickToggle_tab_talent(bool on) override;

  private:
    struct Tab {
        engine::Toggle* toggle = nullptr;
        Tavrel::IUIPanel* panel = nullptr;  // none for a tab whose panel is still to come
    };
    void _Refuse(engine::Toggle* refused);
    const Tab* _TabOf(const engine::Toggle* toggle) const;

    std::vector<Tab> _panel_dict;
    HeroArchivePanelUITpl* _panel_archive = nullptr;
    HeroPalacePanelUITpl* _panel_palace = nullptr;
    engine::Toggle* _cur_toggle = nullptr;
    bool _need_refresh = true;
};
