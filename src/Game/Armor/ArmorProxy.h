#pragma once
// The player's armors.

#include <cstddef>

#include "engine/core/NotBuiltYet.h"

class ArmorProxy {
  public:
    static ArmorProxy& getInstance() {
        static ArmorProxy instance;
        return instance;
    }
    // How many armors no hero wears.
    std::size_t undressedArmorCount() const {
        NotBuiltYet("armor");
        return 0;
    }
};
