#pragma once
// The shop scene: the shopkeeper and the speech bubble naming the shop on view, the player corner with its back
// button, eight shop tabs and the panel of the tab that is on. A tab click tries the tab's level and function
// gates and keeps the panel on view when one refuses; a tab chosen from code (SwitchPanel, the show parameter:
// a ShopTab, its number or its decimal text) tries none, its caller gates. An uncovered scene returns to the tab
// it was opened on.

#include <array>
#include <string>

#include "Game/Common/PromptUtils.h"
#include "ShopUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

namespace Tavrel {
class ISpineHero;
class UITemplate;
}  // namespace Tavrel

using ShopTab = Utils::ShopTab;

class ShopUIScene : public UICodeGenerate::ShopUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Shop/ShopUIScene";
    static constexpr int kTabCount = 8;

    // Pushes the scene; the parameter is the tab's decimal number, empty for the mystical shop.
    static void Open(const std::string& param = {});
    static void Open(ShopTab tab);

    void SwitchPanel(ShopTab tab);
    // The tab a show parameter names: none is the mystical shop; text is read as a decimal number.
    static int tabOf(const engine::Any& param);
    Tavrel::UITemplate* panelOnView() const { return _tab_show.get(); }
    Tavrel::UITemplate* panel(ShopTab tab) const;

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHide() override;

  protected:
    void _OnClickToggle_mystery(bool on) override;
    void _OnClickToggle_gold(bool on) override;
    void _OnClickToggle_star_stone(bool on) override;
    void _OnClickToggle_guild(bool on) override;
    void _OnClickToggle_arena(bool on) override;
    void _OnClickToggle_honor(bool on) override;
    void _OnClickToggle_abyss(bool on) override;
    void _OnClickToggle_apple(bool on) override;

  private:
    void _onTabClick(ShopTab tab, bool on);
    void _showPanel(Tavrel::UITemplate* panel);
    void _updateBubbleText();
    void _ShowPreToggle();
    void _HideAll();
    engine::Toggle* toggle(int tab) const;

    engine::Ref<Tavrel::UITemplate> _tab_show;
    std::array<engine::Ref<Tavrel::UITemplate>, kTabCount> _panels;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};
