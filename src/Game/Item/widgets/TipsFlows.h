#pragma once
// What the three floating tips (item, relic, job) share: each is one screen on the tips layer, loaded or taken
// from the screen manager when it opens, with its close check on the Global update list until it closes. The
// check closes the tip when a single touch begins in a later frame, so the touch that opened it does not.

#include "framework/core/Global.h"
#include "framework/core/InputManager.h"
#include "framework/ui/UIManager.h"

namespace TipsFlows {

// The open tip of that class, loaded when needed, with its close check registered (once).
template <class Tip>
Tip* open() {
    Tip* tip = Tavrel::UIManager::instance().LoadUI<Tip>();
    if (tip) Tavrel::Global::Instance()->registerUpdate({tip, &Tip::_CheckClose});
    return tip;
}

// Hands the tip back to the screen manager and stops its close check.
template <class Tip>
void close(Tip* tip) {
    Tavrel::Global::Instance()->unregisterUpdate({tip, &Tip::_CheckClose});
    Tavrel::UIManager::instance().RemoveUI(tip);
}

inline bool touchBegan() { return Tavrel::InputManager::getTouchDown(); }

}  // namespace TipsFlows
