#pragma once
// The exploration board's requests; the replies go to CheckerboardProxy.

#include "framework/core/Singleton.h"

class CheckerboardCommand : public Singleton<CheckerboardCommand> {
  public:
    // Asks for the board once, without blocking input, until a first reply has come.
    static void initialize();
    void RequestGetCheckerboardInfo(bool block);
    void RequestRandomCheckerboardPoint();
    void RequestReceiveCheckerboardReward();
    void RequestGiveUpCheckerboardReward();
    void RequestBuyCheckerboardStamina(int count);
};
