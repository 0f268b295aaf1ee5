#pragma once
// The row of five big buttons at the bottom of the main scenes: home (the lobby), heroes, battle, guild and chat.
// One instance for the process, cached and never evicted; each scene docks it into its own slot when shown:
//
//   MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::MAIN);  // Game/Lobby/MainMenu.h, without this header
//
// A host scene must not own the bar: before a screen is destroyed the bar moves to the hidden layer if that
// screen holds it, and waits there for the next Show.

#include "Game/Lobby/MainMenu.h"
#include "MainMenuUITplGen.h"
#include "engine/core/Any.h"
#include "engine/render/Color.h"

class MainMenuUITpl : public UICodeGenerate::MainMenuUITplGen {
  public:
    // The bar, loaded on first use.
    static MainMenuUITpl* Instance();

    void Show(engine::Node* parent);
    void setHighLightPos(MainMenuHighLightPos pos);
    MainMenuHighLightPos highLightPos() const { return _high_light_pos; }
    void setButtonsMaskShow(bool show);
    // What the back key does on the scenes that return home.
    void OnHomePage() { _OnClickButton_home(); }

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_home() override;
    void _OnClickButton_hero() override;
    void _OnClickButton_battle() override;
    void _OnClickButton_guild() override;
    void _OnClickButton_chat() override;

  private:
    void _beforeUIDestroyed(Tavrel::UITemplate* ui);
    void _onBattleRedPoint(const engine::Any& = {});
    void _onUpdateChatRedPoint(const engine::Any& = {});
    engine::Button* buttonAt(MainMenuHighLightPos pos) const;

    engine::Color _select_color;
    engine::Color _no_select_color;
    MainMenuHighLightPos _high_light_pos = MainMenuHighLightPos::NONE;
};
