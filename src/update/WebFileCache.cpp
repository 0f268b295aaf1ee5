/*
 * Caches downloaded textures by hashed address and runs queued actions in order. A texture enters
 * with no use, GetTexture and Release move its count, and GC is the one place that erases it and
 * takes its size off the memory total. The task queue is independent of the cache: Start drains it
 * in one call, while UpdateNextTask advances it one task per call.
 */
#include "update/WebFileCache.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Tavrel {

int64_t WebFileCacheList::sizeOf(const engine::Shared<engine::Texture>& texture) {
    // Two bytes a pixel, as the pictures are kept on the device.
    return texture ? int64_t{texture->width()} * texture->height() * 2 : 0;
}

void WebFileCacheList::AddTextureToCache(const std::string& hashURL, engine::Shared<engine::Texture> texture) {
    if (_list.contains(hashURL)) {
        engine::log::error("WebFileCacheList: {} is cached already", hashURL);
        return;
    }
    _usedMemory += sizeOf(texture);
    _list.emplace(hashURL, RetainObject{std::move(texture), 0});
    // The new texture has no use yet, so it is dropped along with the others and a later
    // GetTexture may return none. With the default bound, the 49th unused 1024 by 1024 texture
    // triggers this.
    if (_usedMemory >= _maxMemory) GCUnused();
}

engine::Shared<engine::Texture> WebFileCacheList::GetTexture(const std::string& hashUrl, bool) {
    auto it = _list.find(hashUrl);
    if (it == _list.end()) return nullptr;
    ++it->second.retainCount;
    return it->second.texture;
}

void WebFileCacheList::Release(const std::string& hashUrl, bool gc) {
    auto it = _list.find(hashUrl);
    if (it == _list.end()) return;
    if (it->second.retainCount > 0) --it->second.retainCount;
    if (it->second.retainCount < 1 && gc) GC(hashUrl);
}

// Ignores the use count, so Remove also drops a texture that is still counted as used.
void WebFileCacheList::GC(const std::string& hashUrl) {
    auto it = _list.find(hashUrl);
    if (it == _list.end()) return;
    _usedMemory -= sizeOf(it->second.texture);
    it->second = {};
    engine::log::info("GC Finish: {}", hashUrl);
    _list.erase(it);
}

void WebFileCacheList::GCUnused() {
    // Names are collected first because GC erases from the map, which would invalidate the loop's
    // iterator.
    std::vector<std::string> unused;
    for (const auto& [hash, entry] : _list)
        if (entry.retainCount == 0) unused.push_back(hash);
    for (const std::string& hash : unused) GC(hash);
}

void WebFileCacheList::ToString() const {
    for (const auto& [hash, entry] : _list) engine::log::info("{} retainCount = {}", hash, entry.retainCount);
}

void TaskQueue::RemoveTask(const std::string& name) {
    auto it = std::ranges::find_if(m_TaskQueue, [&name](const Task& t) { return t.TaskName == name; });
    if (it != m_TaskQueue.end()) m_TaskQueue.erase(it);
}

bool TaskQueue::runFirst() {
    if (m_TaskQueue.empty()) return false;
    // Taken out of the list before it runs, so the action may add tasks or clear the queue without
    // destroying itself.
    Task task = std::move(m_TaskQueue.front());
    m_TaskQueue.pop_front();
    if (task.Action) task.Action();
    return true;
}

void TaskQueue::Start() {
    m_TasksNum = static_cast<int32_t>(m_TaskQueue.size());
    if (OnStart) OnStart();
    NextTask();
}

void TaskQueue::NextTask() {
    while (runFirst()) {
    }
    if (OnFinish) OnFinish();
}

void TaskQueue::UpdateNextTask() {
    // OnFinish comes on the call after the last task: with two tasks queued, on the third.
    if (!runFirst() && OnFinish) OnFinish();
}

float TaskQueue::TaskProcess() const {
    if (m_TasksNum <= 0) return 0;
    // With four tasks counted and one left, this gives 0.75.
    return 1.f - static_cast<float>(m_TaskQueue.size()) / static_cast<float>(m_TasksNum);
}

void TaskQueue::Clear() {
    m_TaskQueue.clear();
    m_TasksNum = 0;
}

}  // namespace Tavrel
