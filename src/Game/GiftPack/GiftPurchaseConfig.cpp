// The loading code of the tables declared in GiftPurchaseConfig.h, compiled here once.

#include "Game/GiftPack/GiftPurchaseConfig.h"

template class Tavrel::ConfigSingleton<GiftPurchaseConfigManager>;
