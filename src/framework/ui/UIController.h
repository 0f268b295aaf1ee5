#pragma once
// The device's back key (reported as escape): closes what is in front, in this order: what features put before
// the dialogs (the notice, a fight result), nothing while the guide holds the screen, the topmost feature
// dialog, what features put after the dialogs (leave a boss fight, ask to quit on the lobby, go home from the
// main pages), else "btn_return" and a pop of the page stack (which never pops the bottom page).
//
// Features add their steps with addRule; a rule returns true when it handled the key. The lobby's entry step
// makes the controller, so the key does nothing before the lobby.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class UIController : public engine::Component {
  public:
    enum class Stage { BeforeDialogs, AfterDialogs };

    UIController() { wantUpdate(true); }
    // Makes the controller on a persistent scene object of its own (once).
    static UIController& instance();
    static bool exists();

    // Where the key state comes from: true when escape went down this frame. By default the engine's back key.
    static void setEscapeSource(std::function<bool()> wentDown);
    static void addRule(Stage stage, std::function<bool()> rule);

    void _DoEscape();
    // Asks whether to quit; confirming quits.
    static void ExitGame();
    // The screen of that class is loaded and its own active flag set (also takes it out of the cache).
    static bool CheckBackHompPage(std::string_view className);
    template <class T>
    static bool CheckBackHompPage() {
        return CheckBackHompPage(screenClassName<T>());
    }

  protected:
    void update() override;
};

}  // namespace Tavrel
