// The loading code of the tables declared in VipConfig.h, compiled here once.

#include "Game/GiftPack/VipConfig.h"

template class Tavrel::ConfigSingleton<VipConfigManager>;
