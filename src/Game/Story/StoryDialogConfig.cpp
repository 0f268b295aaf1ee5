// The loading code of the tables declared in StoryDialogConfig.h, compiled here once.

#include "Game/Story/StoryDialogConfig.h"

template class Tavrel::ConfigSingleton<GuideStoryDialogConfigManager>;
