#pragma once
// The trial scene; the screens are declared with the trial's other screens.

#include "Game/Tower/ui/TrialScreens.h"
