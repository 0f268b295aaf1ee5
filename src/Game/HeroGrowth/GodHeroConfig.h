#pragma once
// The god awakening rows by hero config id.

#include "engine/core/NotBuiltYet.h"

struct GodHeroConfig {
    // Whether the hero's god awakening is open; false while the table is still to come.
    static bool IsOpen(int hero_cid) {
        NotBuiltYet("god awakening");
        return false;
    }
};
