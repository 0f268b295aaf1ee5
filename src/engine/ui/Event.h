#pragma once
// A widget event: an ordered list of owned listeners, called in the order they were added. Listeners whose
// owner is gone are skipped; what one listener throws is logged and the next still runs.
//
//   button->onClick.add({this, &ShopUIDialog::onBuy});
//   toggle->onValueChanged = {};            // swap the whole event (drops every listener)
//   toggle->onValueChanged.removeAll();

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

template <class... A>
class Event {
  public:
    using Listener = Callback<void(A...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Removes the first listener equal to this one (same owner and method).
    void remove(const Listener& listener) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (*it == listener) {
                listeners_.erase(it);
                return;
            }
    }
    void removeAll() { listeners_.clear(); }
    std::size_t count() const { return listeners_.size(); }

    void invoke(A... args) const {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (const Listener& l : copy) guarded("widget event", [&] { l(args...); });
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
