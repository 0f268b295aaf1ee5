// The loading code of the tables declared in UserLevelConfig.h, compiled here once.

#include "Game/Player/UserLevelConfig.h"

template class Tavrel::ConfigSingleton<UserLevelConfigManager>;
