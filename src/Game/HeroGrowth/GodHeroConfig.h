#pragma once
// The god-hero table lives with the hero tables.

#include "Game/Hero/HeroGrowthConfigs.h"
