/*
 * Instantiates the holiday scene and icon templates for this event, registers the scene under its
 * prefab path, and turns a HolidayScreen request into an Open of the requested tab.
 */
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"

#include "Game/Holiday/HolidayScreens.h"
#include "Game/Holiday/ui/HolidaySceneImpl.h"
#include "framework/ui/UIManager.h"

template class HolidayIconItem<UICodeGenerate::ActivityHolidayIconItemUITplGen>;
template class HolidayScene<UICodeGenerate::ActivityHolidayUISceneGen>;

namespace {
const Tavrel::ScreenClass<ActivityHolidayUIScene> kScene{ActivityHolidayUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<HolidayScreen> kHolidayScreen{
    [](const HolidayScreen& s) { ActivityHolidayUIScene::Open(s.tab); }};
}  // namespace
