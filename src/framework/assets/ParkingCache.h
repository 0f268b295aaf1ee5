#pragma once
// A least-recently-used cache of parked scene objects: a released instance waits hidden under the UI's hidden
// layer until it is taken again or pushed out; instances beyond the cache size are destroyed, oldest first.

#include <list>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tavrel {

class ParkingCache {
  public:
    explicit ParkingCache(std::size_t size) : _size(size) {}

    // Parks an instance under its key. With one already parked under that key, the new one is destroyed and the
    // parked one becomes the most recent.
    void AddToLru(const std::string& key, engine::Node* instance);
    // Takes the parked instance of that key out of the cache, or null.
    engine::Node* Take(const std::string& key);
    // Drops the key; the parked instance is destroyed, so hidden copies never pile up.
    void Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    std::size_t size() const { return _entries.size(); }
    std::size_t capacity() const { return _size; }

  private:
    struct Entry {
        std::string key;
        engine::Ref<engine::Node> node;
    };
    std::list<Entry>::iterator find(const std::string& key);
    std::size_t _size;
    std::list<Entry> _entries;  // most recent first
};

}  // namespace Tavrel
