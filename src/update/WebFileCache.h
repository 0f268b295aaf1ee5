#pragma once
// Two small helpers of the download module that the update steps themselves do not use: a cache of downloaded
// pictures by their hashed address, each with a use count, which lets go of the unused ones once it holds too
// much; and a list of named actions run in order.
//
//   WebFileCacheList cache;
//   cache.AddTextureToCache(hash, texture);
//   auto shown = cache.GetTexture(hash, true);   // counts one use
//   cache.Release(hash, true);                    // the last use gone: dropped

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace Tavrel {

class WebFileCacheList {
  public:
    static constexpr int64_t kMaxMemory = 102400000;

    struct RetainObject {
        engine::Shared<engine::Texture> texture;
        int32_t retainCount = 0;
    };

    // Adds a picture with no use yet; at or past the memory bound every unused picture is dropped.
    void AddTextureToCache(const std::string& hashURL, engine::Shared<engine::Texture> texture);
    // The picture, with one more use counted (whatever isRetain says); none when absent.
    engine::Shared<engine::Texture> GetTexture(const std::string& hashUrl, bool isRetain);
    // One use less; with gc, a picture left with no use is dropped.
    void Release(const std::string& hashUrl, bool gc);
    void Remove(const std::string& url) { GC(url); }
    void GC(const std::string& hashUrl);
    void GCUnused();
    // Logs every picture with its use count.
    void ToString() const;

    int64_t usedMemory() const { return _usedMemory; }
    int64_t maxMemory() const { return _maxMemory; }
    void setMaxMemory(int64_t bytes) { _maxMemory = bytes; }
    const std::map<std::string, RetainObject>& list() const { return _list; }

  private:
    static int64_t sizeOf(const engine::Shared<engine::Texture>& texture);
    std::map<std::string, RetainObject> _list;
    int64_t _usedMemory = 0;
    int64_t _maxMemory = kMaxMemory;
};

class TaskQueue {
  public:
    static constexpr const char* kDefaultTaskName = "defaultTaskName";

    struct Task {
        std::string TaskName;
        std::function<void()> Action;
    };

    void AddTask(Task task) { m_TaskQueue.push_back(std::move(task)); }
    void AddTask(std::function<void()> action) { AddTask({kDefaultTaskName, std::move(action)}); }
    // Removes the first task with that name.
    void RemoveTask(const std::string& name);
    // Counts what is queued, runs OnStart, then every task in turn.
    void Start();
    // Runs tasks until none is left (tasks added meanwhile too), then OnFinish.
    void NextTask();
    // Runs one task, or OnFinish when none is left.
    void UpdateNextTask();
    // The share of the tasks counted at the start that has run; 0 before a start.
    float TaskProcess() const;
    void Clear();
    size_t size() const { return m_TaskQueue.size(); }

    std::function<void()> OnStart;
    std::function<void()> OnFinish;

  private:
    bool runFirst();
    std::list<Task> m_TaskQueue;
    int32_t m_TasksNum = 0;
};

}  // namespace Tavrel
