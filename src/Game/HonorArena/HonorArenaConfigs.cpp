// The loading code of the tables declared in HonorArenaConfigs.h, compiled here once.

#include "Game/HonorArena/HonorArenaConfigs.h"

template class Tavrel::ConfigSingleton<HonorArenaConstConfig>;
template class Tavrel::ConfigSingleton<HonorArenaPointRankAwardConfigManager>;
template class Tavrel::ConfigSingleton<HonorArenaPromotionAwardConfigManager>;
