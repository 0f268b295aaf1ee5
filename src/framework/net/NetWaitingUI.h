#pragma once

#include "framework/net/NetFrame.h"

namespace Tavrel {

// What the waiting overlay draws; the UI layer plugs in the real one (a full-screen touch blocker and an
// animation). Without one, the overlay only keeps its state.
class NetWaitingView {
  public:
    virtual ~NetWaitingView() = default;
    virtual void setMaskVisible(bool visible) = 0;
    virtual void setAnimationVisible(bool visible) = 0;
    virtual void setOverlayActive(bool active) = 0;
};

// The reference-counted overlay that blocks touches while the client waits for the server. The first Show
// blocks touches at once; the waiting animation follows after 0.5 s of game time; a safety timer 10 s later
// removes one count, so one lost reply cannot block the screen for ever. The overlay goes when the count is 0.
class NetWaitingUI {
  public:
    static constexpr double kAnimationDelay = 0.5;
    static constexpr double kSafetyDelay = 10;

    static NetWaitingUI& getInstance();

    void setView(NetWaitingView* view);
    // The three arguments are accepted for callers' sake; the overlay always shows the same way.
    void Show(bool show_mask = true, bool show_anim = true, double auto_hide_delay = kSafetyDelay);
    void Hide();
    bool IsShow() const { return show_; }
    // Hides or shows the whole overlay and stops its timers; the count is kept.
    void CanShow(bool can_show);

    int refCount() const { return refCount_; }
    bool maskVisible() const { return mask_; }
    bool animationVisible() const { return anim_; }

  private:
    NetWaitingUI() = default;
    void forgetWaits();
    void stopTimers();
    void setMask(bool visible);
    void setAnimation(bool visible);

    NetWaitingView* view_ = nullptr;
    int refCount_ = 0;
    bool show_ = false;
    bool mask_ = false;
    bool anim_ = false;
    bool active_ = true;
    NetFrame::TimerHandle delayTimer_ = 0;
    NetFrame::TimerHandle safetyTimer_ = 0;
};

}  // namespace Tavrel
