#pragma once
// Frame tasks: C++20 coroutines owned by a scene node, resumed by the frame pump.
//
//   Task fadeIn(Ref<Image> image) {                     // take parameters by value: the task outlives the call
//       for (int i = 0; i < 10; ++i) { image->setAlpha(i / 10.f); co_await nextFrame(); }
//       co_await seconds(0.5);                          // game time
//       co_await until([image] { return !image || image->ready(); });
//   }
//   TaskHandle h = node->... startTask(node, fadeIn(image));
//
// The first step runs at once, inside startTask. A task ends with its owner: when the node is destroyed or is no
// longer active in the hierarchy it is not resumed again. Starting one on an inactive node is refused (logged,
// invalid handle). What a task throws ends only that task, and is logged. Awaiting another Task runs it as a child
// and resumes when it ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;
class Component;

struct TaskHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const TaskHandle&) const = default;
};

class Task {
  public:
    struct Wait {
        enum class Kind { None, Frame, GameTime, RealTime, Until, Child, EndOfFrame };
        Kind kind = Kind::None;
        double until = 0;
        std::function<bool()> predicate;
        std::uint64_t child = 0;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() { destroy(); }

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Task(Handle h) : handle_(h) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    Task::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
detail::WaitAwaiter nextFrame();
// Resume after this much game time (scaled); 0 or less: the next frame.
detail::WaitAwaiter seconds(double gameSeconds);
// Resume after this much real time, whatever the time scale.
detail::WaitAwaiter realSeconds(double seconds);
// Resume on the first frame on which the predicate holds (checked from the next frame on).
detail::WaitAwaiter until(std::function<bool()> predicate);
// Resume after the late updates of this frame, before destruction and drawing.
detail::WaitAwaiter endOfFrame();

// Start, stop and query tasks. The owner is a node; a component may also be named, and the task then also ends
// when that component is destroyed.
TaskHandle startTask(Node* owner, Task task, std::string name = {});
TaskHandle startTask(Component* owner, Task task, std::string name = {});
void stopTask(TaskHandle handle);
void stopTasks(const Object* owner);
void stopTask(const Object* owner, std::string_view name);
bool taskRunning(TaskHandle handle);
std::size_t runningTaskCount();

namespace detail {
// Called by World: resumes the tasks whose wait is over.
void tickTasks(bool endOfFrame);
}  // namespace detail

}  // namespace engine
