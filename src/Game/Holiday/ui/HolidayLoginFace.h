/*
 * Declares one countdown poster for two events: the template carries the behaviour on top of a
 * generated widget class, and the two concrete dialogs add their prefab path and event id.
 */
#pragma once
// The holiday login poster: the time left until the event's exchange period ends and a way into its login tab.

#include "Game/Holiday/HolidayEvent.h"
#include "HolidayCopyLoginFaceUIDialogGen.h"
#include "HolidayLoginFaceUIDialogGen.h"

template <class Gen>
class HolidayLoginFace : public Gen {
  protected:
    // Picks the event whose end time is shown and whose login tab the buy button opens.
    virtual HolidayEventId eventId() const = 0;
    void OnShow() override;
    void OnHide() override;
    // Runs once on show and then each second until OnHide unregisters it.
    void OnSecondsUpdate();
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;
};

class HolidayLoginFaceUIDialog : public HolidayLoginFace<UICodeGenerate::HolidayLoginFaceUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHoliday/HolidayLoginFaceUIDialog";

  protected:
    HolidayEventId eventId() const override { return HolidayEventId::HOLIDAY; }
};

class HolidayCopyLoginFaceUIDialog : public HolidayLoginFace<UICodeGenerate::HolidayCopyLoginFaceUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHolidayCopy/HolidayCopyLoginFaceUIDialog";

  protected:
    HolidayEventId eventId() const override { return HolidayEventId::COPY; }
};
