// The loading code of the tables declared in HeroFeelingConfig.h, compiled here once.

#include "Game/Hero/HeroFeelingConfig.h"

template class Tavrel::ConfigSingleton<HeroFeelingConfigManager>;
