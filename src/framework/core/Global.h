#pragma once
// The frame pump of the game: per-frame and late-frame callback lists, one-shot timers in game time, next-frame
// calls and frame tasks that outlive the screens that start them.
//
//   Global::Instance()->registerUpdate({this, &ChatProxy::pump});
//   Global::Instance()->registerScheduleOnce(2.0f, {this, &Toast::hide});
//
// Lists hold each callback once (callbacks compare by owner and method) and skip callbacks whose owner is gone.
// What a callback throws is logged and the frame goes on. Each late update first runs the `Scheduler` (real
// time), then the late-frame list. Timers use game time (scaled by the engine's time scale); a timer from
// `registerScheduleOnce` cannot be cancelled and survives scene changes; the stoppable form lives on the pump's
// own node. Main thread only.

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "framework/core/CallbackList.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

// The persistent node that owns timers and frame tasks started for the whole game.
class MainThreadDispatcher {
  public:
    // Starts the task on the dispatcher node, creating the node on first use.
    static engine::TaskHandle StartFrameTask(engine::Task task);
    static engine::Node* node();
};

class Global : public SingletonBehaviour<Global> {
  public:
    using Callback = engine::Callback<void()>;

    Global();

    void registerUpdate(Callback callback) { updates_.add(std::move(callback)); }
    void registerLateFrame(Callback callback) { lateUpdates_.add(std::move(callback)); }
    void unregisterUpdate(const Callback& callback) { updates_.remove(callback); }
    void unregisterLateFrame(const Callback& callback) { lateUpdates_.remove(callback); }

    // Zero or fewer seconds: calls back before returning. Otherwise once, that many seconds of game time later.
    void registerScheduleOnce(float seconds, Callback callback);
    // Always in a later frame, also for zero seconds; the handle stops it. No handle for an empty callback.
    engine::TaskHandle registerScheduleOnce_canStop(float seconds, Callback callback);
    void unRegisterScheduleOnce(engine::TaskHandle handle);
    // Calls back in the next frame.
    void nextFrame(Callback callback);
    static engine::TaskHandle startFrameTask(engine::Task task);

    // The centre of the 720 x 1280 design screen.
    static glm::vec2 getScreenCentePos() { return {360.0f, 640.0f}; }
    engine::Rect getCameraRect() const { return cameraRect_; }
    // Moves the scene's "Image_1" and "Image_2" under "Over ParticleSystem", opaque and shown; with both there
    // the camera rectangle becomes (0, 0, 1, 1).
    void calueCameraRect();
    void set3DCameraRect() {}

    const CallbackList& updateList() const { return updates_; }
    const CallbackList& lateUpdateList() const { return lateUpdates_; }

  protected:
    void awake() override;
    void update() override { updates_.run(); }
    void lateUpdate() override;

  private:
    CallbackList updates_{"Global update"};
    CallbackList lateUpdates_{"Global late update"};
    engine::Rect cameraRect_;
};

}  // namespace Tavrel
