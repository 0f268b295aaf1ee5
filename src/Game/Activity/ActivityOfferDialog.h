#pragma once
// What the activity offers share: a count-down to the end of their window, hidden until the first tick, written
// once a second while shown as days and HH:MM:SS; once the window has ended the tick closes every pop-up.

#include <algorithm>

#include "engine/text/Text.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"

template <class Gen>
class ActivityOfferDialog : public Gen {
  public:
    void OnAwake() override {
        Gen::OnAwake();
        this->c_text_left_time->node()->setActive(false);
    }
    void OnShow() override {
        Gen::OnShow();
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &ActivityOfferDialog::UpdateShowTime});
    }
    void OnHide() override {
        Gen::OnHide();
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &ActivityOfferDialog::UpdateShowTime});
    }
    void UpdateShowTime() {
        int seconds = std::max(0, offerEndTime() - Tavrel::TimeUtil::now());
        if (seconds == 0) {
            Tavrel::PopUpManager::instance().RemoveAllPopUp();
            return;
        }
        this->c_text_left_time->setText(
            Lang::format("ACTIVITY_SUMMON_TIME", seconds / 86400,
                         Tavrel::TimeUtil::GetTimeStrHHMMSS(seconds % 86400, ":", ":", "", false, false, "")));
        this->c_text_left_time->node()->setActive(true);
    }

  protected:
    // The end of the offer's window, in server seconds; 0 when there is none.
    virtual int offerEndTime() const = 0;
};
