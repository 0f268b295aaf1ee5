#pragma once
// The fight statistics: damage dealt and taken and healing done by every fighter of both sides.

#include <memory>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/core/NotBuiltYet.h"

class ZhandoutongjiUIDialog {
  public:
    // Opens the statistics as a pop-up whose mask does not close it; `on_confirm` runs when it is confirmed.
    static void Open(std::shared_ptr<Tongjiinfo>, engine::Callback<void()> on_confirm) {
        engine::NotBuiltYetScreen("battle");
        on_confirm();
    }
};
