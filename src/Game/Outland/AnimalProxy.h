#pragma once
// The player's outland animals.

#include <cstdint>

#include "engine/core/NotBuiltYet.h"

class AnimalProxy {
  public:
    static AnimalProxy& getInstance() {
        static AnimalProxy proxy;
        return proxy;
    }
    // Whether the player owns the animal of that config id.
    bool HasAnimal(int32_t animal_cfg_id) {
        NotBuiltYet("outland animals");
        return false;
    }
};
