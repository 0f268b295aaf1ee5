#pragma once
// The bond dialogs live together with their rows.

#include "Game/Hero/ui/HeroGroupUIDialogs.h"
