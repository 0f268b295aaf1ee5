#pragma once
// The holiday event scene.

#include <string>

#include "ActivityHolidayIconItemUITplGen.h"
#include "ActivityHolidayUISceneGen.h"
#include "Game/Holiday/ui/HolidayScene.h"

class ActivityHolidayIconItemUITpl : public HolidayIconItem<UICodeGenerate::ActivityHolidayIconItemUITplGen> {};

class ActivityHolidayUIScene : public HolidayScene<UICodeGenerate::ActivityHolidayUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHoliday/ActivityHolidayUIScene";
    // The parameter picks the tab; "-1" lets the scene choose, empty opens the login tab.
    static void Open(const std::string& param = {}) { openHolidayScene(HolidayEventId::HOLIDAY, holidayTabOf(param)); }

  protected:
    HolidayIconBehaviour* iconOn(engine::Node* node) override {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<ActivityHolidayIconItemUITpl>(node);
    }
    HolidayEvent& holidayEvent() const override { return HolidayEvent::holiday(); }
};
