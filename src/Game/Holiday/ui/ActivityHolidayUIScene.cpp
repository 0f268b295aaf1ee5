#include "Game/Holiday/ui/ActivityHolidayUIScene.h"

#include "Game/Holiday/ui/HolidaySceneImpl.h"
#include "framework/ui/UIManager.h"

template class HolidayIconItem<UICodeGenerate::ActivityHolidayIconItemUITplGen>;
template class HolidayScene<UICodeGenerate::ActivityHolidayUISceneGen>;

namespace {
const Tavrel::ScreenClass<ActivityHolidayUIScene> kScene{ActivityHolidayUIScene::PREFAB_PATH};
}
