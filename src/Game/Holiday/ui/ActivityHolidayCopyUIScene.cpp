/*
 * Instantiates the shared holiday templates for the second event's generated layouts, then
 * registers its scene by prefab path and an entry that opens it at the tab a HolidayCopyScreen
 * carries.
 */
#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"

#include "Game/Holiday/HolidayScreens.h"
#include "Game/Holiday/ui/HolidaySceneImpl.h"
#include "framework/ui/UIManager.h"

template class HolidayIconItem<UICodeGenerate::ActivityHolidayCopyIconItemUITplGen>;
template class HolidayScene<UICodeGenerate::ActivityHolidayCopyUISceneGen>;

namespace {
const Tavrel::ScreenClass<ActivityHolidayCopyUIScene> kScene{ActivityHolidayCopyUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<HolidayCopyScreen> kHolidayCopyScreen{
    [](const HolidayCopyScreen& s) { ActivityHolidayCopyUIScene::Open(s.tab); }};
}  // namespace
