// The loading code of the tables declared in FriendConfig.h, compiled here once.

#include "Game/Friend/FriendConfig.h"

template class Tavrel::ConfigSingleton<FriendConfig>;
