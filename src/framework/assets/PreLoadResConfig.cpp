// The loading code of the tables declared in PreLoadResConfig.h, compiled here once.

#include "framework/assets/PreLoadResConfig.h"

template class Tavrel::ConfigSingleton<Tavrel::PreLoadResConfigManager>;
