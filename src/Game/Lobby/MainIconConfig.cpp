// The loading code of the tables declared in MainIconConfig.h, compiled here once.

#include "Game/Lobby/MainIconConfig.h"

template class Tavrel::ConfigSingleton<MainIconSortConfigManager>;
template class Tavrel::ConfigSingleton<MainIconPositionConfigManager>;
