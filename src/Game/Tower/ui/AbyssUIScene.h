#pragma once
// The abyss scene; the screens are declared with the abyss's other screens.

#include "Game/Tower/ui/AbyssScreens.h"
