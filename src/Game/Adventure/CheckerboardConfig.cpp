// The loading code of the tables declared in CheckerboardConfig.h, compiled here once.

#include "Game/Adventure/CheckerboardConfig.h"

template class Tavrel::ConfigSingleton<CheckerboardConfigManager>;
