/*
 * Runs the late-frame work and turns delayed calls into engine tasks. A delayed call is wrapped in
 * one of two small coroutines, which wait and then invoke it. The node a coroutine is started on
 * owns it: the dispatcher's persistent node for calls that return no handle, the pump's own node
 * for the stoppable timer. Empty callbacks are dropped before a task is made.
 */
#include "framework/core/Global.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Graphic.h"
#include "framework/core/PersistentRoot.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/LayerManager.h"

namespace Tavrel {
namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once the registering call has returned.
engine::Task timer(float seconds, engine::Callback<void()> callback) {
    co_await engine::seconds(seconds);
    callback();
}

engine::Task afterOneFrame(engine::Callback<void()> callback) {
    co_await engine::nextFrame();
    callback();
}

}  // namespace

engine::Node* MainThreadDispatcher::node() {
    // Starting over takes it down with the tasks still running on it.
    static PersistentRoot dispatcher("MainThreadDispatcher");
    return dispatcher.node();
}

engine::TaskHandle MainThreadDispatcher::StartFrameTask(engine::Task task) {
    return engine::startTask(node(), std::move(task), "MainThreadDispatcher");
}

Global::Global() {
    wantUpdate(true);
    wantLateUpdate(true);
}

// The UI layers exist before anything is shown.
void Global::awake() { LayerManager::instance().resetLayers(); }

void Global::lateUpdate() {
    Scheduler::getInstance().OnLateFrame();
    lateUpdates_.run();
}

void Global::registerScheduleOnce(float seconds, Callback callback) {
    if (!callback) return;
    if (seconds <= 0) {
        callback();
        return;
    }
    MainThreadDispatcher::StartFrameTask(timer(seconds, std::move(callback)));
}

engine::TaskHandle Global::registerScheduleOnce_canStop(float seconds, Callback callback) {
    if (!callback) return {};
    return engine::startTask(node(), timer(seconds, std::move(callback)), "Global timer");
}

// Accepts the empty handle that an empty callback produced and does nothing with it.
void Global::unRegisterScheduleOnce(engine::TaskHandle handle) {
    if (handle.valid()) engine::stopTask(handle);
}

void Global::nextFrame(Callback callback) {
    if (!callback) return;
    MainThreadDispatcher::StartFrameTask(afterOneFrame(std::move(callback)));
}

void Global::calueCameraRect() {
    engine::World& world = engine::World::instance();
    engine::Node* first = world.find("Image_1", true);
    engine::Node* second = world.find("Image_2", true);
    engine::Node* holder = world.find("Over ParticleSystem", true);
    // Each image is handled on its own, so one that is missing does not keep the other from being
    // moved; the rectangle changes only when both were found.
    for (engine::Node* image : {first, second}) {
        if (!image) continue;
        image->setParent(nullptr);
        if (auto graphic = image->getComponent<engine::Graphic>()) graphic->setAlpha(1);
        image->setParent(holder);
        image->setActive(true);
    }
    if (first && second) cameraRect_ = {0, 0, 1, 1};
}

engine::TaskHandle Global::startFrameTask(engine::Task task) {
    return MainThreadDispatcher::StartFrameTask(std::move(task));
}

}  // namespace Tavrel
