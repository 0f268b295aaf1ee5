#pragma once
// The second holiday event scene.

#include <string>

#include "ActivityHolidayCopyIconItemUITplGen.h"
#include "ActivityHolidayCopyUISceneGen.h"
#include "Game/Holiday/ui/HolidayScene.h"

class ActivityHolidayCopyIconItemUITpl : public HolidayIconItem<UICodeGenerate::ActivityHolidayCopyIconItemUITplGen> {};

class ActivityHolidayCopyUIScene : public HolidayScene<UICodeGenerate::ActivityHolidayCopyUISceneGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHolidayCopy/ActivityHolidayCopyUIScene";
    // The parameter picks the tab; "-1" lets the scene choose, empty opens the login tab.
    static void Open(const std::string& param = {}) { openHolidayScene(HolidayEventId::COPY, holidayTabOf(param)); }

  protected:
    HolidayIconBehaviour* iconOn(engine::Node* node) override {
        return Tavrel::SceneObjectEx::AddComponentIfNeeded<ActivityHolidayCopyIconItemUITpl>(node);
    }
    HolidayEvent& holidayEvent() const override { return HolidayEvent::copy(); }
};
