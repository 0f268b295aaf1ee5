#pragma once
// The egg machine: whether it is open and whether the player can still use it today.

#include "engine/core/NotBuiltYet.h"

class EggMachineManager {
  public:
    static EggMachineManager& getInstance() {
        static EggMachineManager manager;
        return manager;
    }
    bool IsOpen() {
        NotBuiltYet("egg machine");
        return false;
    }
    bool CanHandle() {
        NotBuiltYet("egg machine");
        return false;
    }
};
