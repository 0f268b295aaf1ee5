#pragma once
// The template activity's offer: its art, a count-down to the end of the activity centre's window and a button
// to the activity centre while the centre is open. The login greeting shows it at most once a day while a
// limited summon runs there; when the window has ended the first tick closes every pop-up.

#include "EventBinglongUIDialogGen.h"
#include "Game/Activity/ActivityOfferDialog.h"

class EventBinglongUIDialog : public ActivityOfferDialog<UICodeGenerate::EventBinglongUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventBinglongUIDialog";

  protected:
    int offerEndTime() const override;
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;
};
