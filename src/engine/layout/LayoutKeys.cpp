/*
 * Keeps a layout's keys in a flat list searched from the front; binding a key again swaps its
 * component but keeps its position.
 */
#include "engine/layout/LayoutKeys.h"

namespace engine {

void LayoutKeys::bind(std::string key, Component* component) {
    for (auto& [k, ref] : entries_)
        if (k == key) {
            ref = component;
            return;
        }
    entries_.emplace_back(std::move(key), component);
}

Component* LayoutKeys::find(std::string_view key) const {
    for (auto& [k, ref] : entries_)
        if (k == key) return ref.get();
    return nullptr;
}

}  // namespace engine
