/*
 * Keeps parked nodes in a list ordered from most to least recent and searches it linearly by key,
 * so parking adds at the front and eviction takes from the back.
 */
#include "framework/assets/ParkingCache.h"

#include "framework/assets/AssetsHost.h"

namespace Tavrel {

std::list<ParkingCache::Entry>::iterator ParkingCache::find(const std::string& key) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->key == key) return it;
    return _entries.end();
}

bool ParkingCache::Contains(const std::string& key) const {
    for (const auto& e : _entries)
        if (e.key == key) return true;
    return false;
}

void ParkingCache::AddToLru(const std::string& key, engine::Node* instance) {
    if (!instance) return;
    if (auto it = find(key); it != _entries.end()) {
        instance->destroy();
        _entries.splice(_entries.begin(), _entries, it);
        return;
    }
    instance->setParent(AssetsHost::hiddenLayer());
    _entries.push_front({key, instance});
    // With a size of 2 and B, A parked, adding C gives C, B, A and destroys A. With a size of 0
    // the node just parked is destroyed at once. An entry whose node is already gone is simply
    // dropped.
    while (_entries.size() > _size) {
        if (engine::Node* old = _entries.back().node.get()) old->destroy();
        _entries.pop_back();
    }
}

engine::Node* ParkingCache::Take(const std::string& key) {
    auto it = find(key);
    if (it == _entries.end()) return nullptr;
    engine::Node* node = it->node.get();
    _entries.erase(it);
    return node;
}

void ParkingCache::Remove(const std::string& key) {
    if (engine::Node* parked = Take(key)) parked->destroy();
}

}  // namespace Tavrel
