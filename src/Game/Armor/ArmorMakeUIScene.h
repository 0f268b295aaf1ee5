/*
 * Opening the scene only brings up the not-built-yet screen.
 */
#pragma once
// The armor-making scene.

#include "engine/core/NotBuiltYet.h"

class ArmorMakeUIScene {
  public:
    static void Open() { engine::NotBuiltYetScreen("armor making"); }
};
