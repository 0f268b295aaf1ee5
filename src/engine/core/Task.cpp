/*
 * Keeps coroutines in one process-wide list and resumes them from the frame pump. startTask() and
 * co_await on a Task both end in startRaw(), which appends an entry and runs the first step at
 * once; tick() later resumes those whose wait, left in the promise by the last co_await, is over.
 * Ending a task only marks its entry finished, and compact() destroys the coroutine frames once no
 * step is on the stack.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Entry {
    std::uint64_t id = 0;
    std::uint64_t parent = 0;
    Ref<Node> node;
    Ref<Component> component;
    // Tells a task started without a component from one whose component is gone, since the Ref
    // gives null in both cases.
    bool hasComponent = false;
    Task::Handle handle;
    std::string name;
    std::uint64_t lastFrame = 0;
    bool running = false;
    bool finished = false;
};

class Scheduler {
  public:
    // Never torn down: tasks still waiting when the process ends keep their frames reachable from here.
    static Scheduler& instance() {
        static Scheduler* s = new Scheduler;
        return *s;
    }

    TaskHandle start(Node* node, Component* component, Task task, std::string name) {
        // From here the scheduler owns the coroutine frame, so a refusal below has to destroy it.
        Task::Handle h = task.release();
        if (!h) return {};
        if (!node || !node->activeInHierarchy() || node->destroying()) {
            log::error("task {} refused: its owner {} is not active", name, node ? node->name() : "(none)");
            h.destroy();
            return {};
        }
        return {startRaw(node, component, h, std::move(name))};
    }

    // Starts a child of the task that is running now; returns false when it finished in its first step.
    bool startChild(Task::Handle parent, Task::Handle child) {
        Entry* self = find(current_);
        if (!self) {
            child.destroy();
            return false;
        }
        // Read before startRaw(), whose push_back may move the entries and leave self dangling.
        Node* node = self->node.get();
        Component* component = self->component.get();
        auto id = startRaw(node, component, child, self->name + "/child");
        Entry* c = find(id);
        if (!c || c->finished) return false;
        parent.promise().wait = Task::Wait{Task::Wait::Kind::Child, 0, {}, id};
        return true;
    }

    void tick(bool endOfFrame) {
        // Tasks started during this pass land past n and wait for the next one; their first step
        // has already run.
        std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].finished || entries_[i].running) continue;
            // An inactive owner ends the task rather than pausing it: if the node is hidden at
            // this check, showing it again brings nothing back.
            if (!ownerAlive(entries_[i])) {
                entries_[i].finished = true;
                continue;
            }
            if (ready(entries_[i], endOfFrame)) resume(i);
        }
        compact();
    }

    // Tasks started outside any step have parent 0, so without the id != 0 test stop(0) would
    // match them all.
    void stop(std::uint64_t id) {
        for (auto& e : entries_)
            if (e.id == id || (e.parent == id && id != 0)) {
                if (!e.finished && e.id != id) stop(e.id);
                e.finished = true;
            }
        if (!anyRunning()) compact();
    }

    void stopOwner(const Object* owner, std::string_view name) {
        for (auto& e : entries_) {
            bool mine = e.node.get() == owner || (e.hasComponent && e.component.get() == owner);
            if (mine && (name.empty() || e.name == name)) stop(e.id);
        }
    }

    bool runningTask(std::uint64_t id) {
        Entry* e = find(id);
        return e && !e->finished;
    }

    std::size_t count() const {
        return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.finished; });
    }

  private:
    std::uint64_t startRaw(Node* node, Component* component, Task::Handle h, std::string name) {
        Entry e;
        e.id = nextId_++;
        // Holds for startTask() called inside a step too: if task 5 starts task 6, entry 6 gets
        // parent 5.
        e.parent = current_;
        e.node = node;
        e.component = component;
        e.hasComponent = component != nullptr;
        e.handle = h;
        e.name = std::move(name);
        entries_.push_back(std::move(e));
        std::uint64_t id = entries_.back().id;
        resume(entries_.size() - 1);
        return id;
    }

    Entry* find(std::uint64_t id) {
        for (auto& e : entries_)
            if (e.id == id) return &e;
        return nullptr;
    }

    bool anyRunning() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.running; });
    }

    bool ownerAlive(const Entry& e) const {
        Node* node = e.node.get();
        if (!node || !node->activeInHierarchy() || node->destroying()) return false;
        return !e.hasComponent || e.component.alive();
    }

    bool ready(Entry& e, bool endOfFrame) {
        auto& wait = e.handle.promise().wait;
        using Kind = Task::Wait::Kind;
        // No frame test here: a task that asks for the end of the frame during an update goes on
        // in the same frame's late pass.
        if (wait.kind == Kind::EndOfFrame) return endOfFrame;
        if (endOfFrame) return false;
        Clock& clock = Clock::instance();
        switch (wait.kind) {
            case Kind::None:
            case Kind::Frame:
                // A task started in an update of frame 10 has lastFrame 10, so that frame's pass
                // leaves it alone and frame 11 resumes it.
                return clock.frameCount() > e.lastFrame;
            case Kind::GameTime:
                return clock.frameCount() > e.lastFrame && clock.time() >= wait.until;
            case Kind::RealTime:
                return clock.frameCount() > e.lastFrame && clock.realtimeSinceStartup() >= wait.until;
            case Kind::Until: {
                if (clock.frameCount() <= e.lastFrame) return false;
                bool done = false;
                // A condition that throws counts as met, so the task goes on instead of throwing
                // again every frame.
                if (!guarded("task " + e.name + " condition", [&] { done = wait.predicate(); })) return true;
                return done;
            }
            case Kind::Child:
                // The child comes after its parent in entries_, so when it runs to its end in one
                // pass, the parent goes on in the next ordinary pass.
                return !runningTask(wait.child);
            case Kind::EndOfFrame:
                return endOfFrame;
        }
        return false;
    }

    void resume(std::size_t index) {
        std::uint64_t id = entries_[index].id;
        Task::Handle h = entries_[index].handle;
        // This mark keeps compact() away, so the entry still exists after the step even if the
        // task stops itself.
        entries_[index].running = true;
        entries_[index].lastFrame = Clock::instance().frameCount();
        h.promise().wait = {};
        std::uint64_t saved = current_;
        // Steps nest: when task 3 awaits child 4, current_ goes 3, 4, 3, so what 3 starts next is
        // still its own.
        current_ = id;
        h.resume();
        current_ = saved;
        Entry* e = find(id);  // entries_ may have grown
        e->running = false;
        if (h.promise().error) {
            std::string name = e->name;
            // Rethrown so that guarded() logs it under the task's name; an awaiting parent does
            // not receive it and just goes on.
            guarded("task " + name, [&] { std::rethrow_exception(h.promise().error); });
            h.promise().error = nullptr;
            e->finished = true;
        }
        if (h.done()) e->finished = true;
    }

    void compact() {
        if (anyRunning()) return;
        std::vector<Task::Handle> dead;
        auto it = std::remove_if(entries_.begin(), entries_.end(), [&](Entry& e) {
            if (!e.finished) return false;
            dead.push_back(e.handle);
            return true;
        });
        entries_.erase(it, entries_.end());
        for (auto h : dead) h.destroy();  // destructors of task locals may start or stop tasks
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t current_ = 0;
};

}  // namespace

bool Task::await_suspend(Handle parent) {
    // The Task object gives up the frame, so its destructor leaves it to the scheduler.
    Handle child = release();
    if (!child) return false;
    return Scheduler::instance().startChild(parent, child);
}

detail::WaitAwaiter nextFrame() { return {Task::Wait{Task::Wait::Kind::Frame}}; }

// The moment is fixed at the call: seconds(0.5) at time 12 waits for 12.5 and goes on in the first
// pass at or past it.
detail::WaitAwaiter seconds(double gameSeconds) {
    return {Task::Wait{Task::Wait::Kind::GameTime, Clock::instance().time() + gameSeconds}};
}

detail::WaitAwaiter realSeconds(double s) {
    return {Task::Wait{Task::Wait::Kind::RealTime, Clock::instance().realtimeSinceStartup() + s}};
}

detail::WaitAwaiter until(std::function<bool()> predicate) {
    return {Task::Wait{Task::Wait::Kind::Until, 0, std::move(predicate)}};
}

detail::WaitAwaiter endOfFrame() { return {Task::Wait{Task::Wait::Kind::EndOfFrame}}; }

TaskHandle startTask(Node* owner, Task task, std::string name) {
    return Scheduler::instance().start(owner, nullptr, std::move(task), std::move(name));
}

TaskHandle startTask(Component* owner, Task task, std::string name) {
    return Scheduler::instance().start(owner ? owner->node() : nullptr, owner, std::move(task), std::move(name));
}

void stopTask(TaskHandle handle) {
    if (handle.valid()) Scheduler::instance().stop(handle.id);
}
void stopTasks(const Object* owner) { Scheduler::instance().stopOwner(owner, {}); }
void stopTask(const Object* owner, std::string_view name) { Scheduler::instance().stopOwner(owner, name); }
bool taskRunning(TaskHandle handle) { return Scheduler::instance().runningTask(handle.id); }
std::size_t runningTaskCount() { return Scheduler::instance().count(); }

namespace detail {
void tickTasks(bool endOfFrame) { Scheduler::instance().tick(endOfFrame); }
}  // namespace detail

}  // namespace engine
