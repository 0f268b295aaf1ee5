// The loading code of the tables declared in StoryTriggerConfig.h, compiled here once.

#include "Game/Story/StoryTriggerConfig.h"

template class Tavrel::ConfigSingleton<StoryTriggerConfigManager>;
