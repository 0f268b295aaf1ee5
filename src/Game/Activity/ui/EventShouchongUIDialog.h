#pragma once
// The first-charge rebate offer: its art, a count-down to the end of the offer's window and a button to the
// gold top-up panel while the offer is open. The login greeting shows it at most once a day.

#include "EventShouchongUIDialogGen.h"
#include "Game/Activity/ActivityOfferDialog.h"

class EventShouchongUIDialog : public ActivityOfferDialog<UICodeGenerate::EventShouchongUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventShouchongUIDialog";

  protected:
    int offerEndTime() const override;
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;
};
