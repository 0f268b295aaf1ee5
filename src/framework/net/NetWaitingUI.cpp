/*
 * Counts overlapping waits and drives one overlay view from that count. The first Show raises the
 * mask at once and starts a timer for the animation, which in turn starts a safety timer that
 * calls Hide; the last Hide clears everything. Mask, animation and active flags are kept here as
 * well as sent on, so the code works with no view set.
 */
#include "framework/net/NetWaitingUI.h"

#include <algorithm>

#include "engine/core/StartOver.h"

namespace Tavrel {

NetWaitingUI& NetWaitingUI::getInstance() {
    static NetWaitingUI instance;
    // Starting over leaves no request waiting: the count and the timers go, and the overlay may show again. The
    // view stays: it is installed once, for the process.
    static const bool named = engine::onStartOver([] { instance.forgetWaits(); });
    (void)named;
    return instance;
}

void NetWaitingUI::forgetWaits() {
    stopTimers();
    refCount_ = 0;
    show_ = false;
    setMask(false);
    setAnimation(false);
    active_ = true;
    if (view_) view_->setOverlayActive(true);
}

void NetWaitingUI::setView(NetWaitingView* view) {
    view_ = view;
    if (!view_) return;
    // Replays the stored state, so a view installed in the middle of a wait matches it at once.
    view_->setOverlayActive(active_);
    view_->setMaskVisible(mask_);
    view_->setAnimationVisible(anim_);
}

void NetWaitingUI::setMask(bool visible) {
    mask_ = visible;
    if (view_) view_->setMaskVisible(visible);
}

void NetWaitingUI::setAnimation(bool visible) {
    anim_ = visible;
    if (view_) view_->setAnimationVisible(visible);
}

void NetWaitingUI::stopTimers() {
    NetFrame::cancel(delayTimer_);
    NetFrame::cancel(safetyTimer_);
    delayTimer_ = safetyTimer_ = 0;
}

void NetWaitingUI::Show(bool, bool, double) {
    if (++refCount_ > 1) return;
    show_ = true;
    setMask(true);
    stopTimers();
    if (!active_) return;
    delayTimer_ = NetFrame::scheduleOnceCanStop(kAnimationDelay, [this] {
        // The timer has fired, so its handle is cleared before stopTimers() could cancel it again.
        delayTimer_ = 0;
        setAnimation(true);
        safetyTimer_ = NetFrame::scheduleOnceCanStop(kSafetyDelay, [this] {
            safetyTimer_ = 0;
            Hide();
        });
    });
}

void NetWaitingUI::Hide() {
    const int before = refCount_;
    refCount_ = std::max(refCount_ - 1, 0);
    // With two waits open, the first Hide takes the count from 2 to 1 and leaves the overlay up. A
    // surplus Hide at 0 keeps the count at 0 and merely clears again.
    if (before > 1) return;
    show_ = false;
    stopTimers();
    setMask(false);
    setAnimation(false);
}

void NetWaitingUI::CanShow(bool can_show) {
    // Switching either way drops pending timers but leaves the wait count and mask flag alone.
    stopTimers();
    active_ = can_show;
    if (view_) view_->setOverlayActive(can_show);
}

}  // namespace Tavrel
