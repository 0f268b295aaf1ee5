// The loading code of the tables declared in MainBgConfig.h, compiled here once.

#include "Game/Lobby/MainBgConfig.h"

template class Tavrel::ConfigSingleton<MainBgConfigManager>;
