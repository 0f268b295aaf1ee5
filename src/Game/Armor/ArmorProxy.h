#pragma once
// The player's armors. Event ARMOR_CHANGE on its own bus fires after every armor sync.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NotBuiltYet.h"
#include "framework/core/Observer.h"

// One armor piece; quality runs from 1 (white) to 4 (purple).
struct HeroArmor {
    std::string armor_id;
    int level = 0;
    int quality = 0;
    bool is_dressed = false;
};
using HeroArmorPtr = std::shared_ptr<HeroArmor>;

class ArmorProxy {
  public:
    static constexpr int ARMOR_CHANGE = 1;

    static ArmorProxy& getInstance() {
        static ArmorProxy instance;
        return instance;
    }

    Observer observer;

    // A new list of the armors no hero wears, in the store's order.
    std::vector<HeroArmorPtr> getUndressedArmors() const {
        NotBuiltYet("armor");
        return {};
    }
    // How many armors no hero wears.
    std::size_t undressedArmorCount() const { return getUndressedArmors().size(); }
};
