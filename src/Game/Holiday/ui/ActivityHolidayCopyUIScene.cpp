#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"

#include "Game/Holiday/ui/HolidaySceneImpl.h"
#include "framework/ui/UIManager.h"

template class HolidayIconItem<UICodeGenerate::ActivityHolidayCopyIconItemUITplGen>;
template class HolidayScene<UICodeGenerate::ActivityHolidayCopyUISceneGen>;

namespace {
const Tavrel::ScreenClass<ActivityHolidayCopyUIScene> kScene{ActivityHolidayCopyUIScene::PREFAB_PATH};
}
