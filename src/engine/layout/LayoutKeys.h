#pragma once
// The key map of an instantiated layout: each `key` of the layout file bound to the component that its
// element made (a button's Button, a text's Text, a row's group, a nested layout's binder). The UI framework
// reads it into its own binder; code that builds UI without the framework can look keys up here directly.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class LayoutKeys : public Cloneable<LayoutKeys> {
  public:
    using Entries = std::vector<std::pair<std::string, Ref<Component>>>;

    void bind(std::string key, Component* component);
    Component* find(std::string_view key) const;
    template <class T>
    T* get(std::string_view key) const {
        return dynamic_cast<T*>(find(key));
    }
    // In file order.
    const Entries& entries() const { return entries_; }

    void remapRefs(const CloneMap& map) override {
        for (auto& [k, ref] : entries_) map.remap(ref);
    }

  private:
    Entries entries_;
};

}  // namespace engine
