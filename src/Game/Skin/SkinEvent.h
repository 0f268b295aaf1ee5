#pragma once
// A list of callbacks that screens join while shown. Firing calls a copy of the list, so a callback may join or
// leave (a scene pushed or popped from it) while the list fires; callbacks whose owner is gone are skipped.

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

template <class... A>
class SkinEvent {
  public:
    using Handler = engine::Callback<void(A...)>;

    void add(Handler handler) {
        if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
            _handlers.push_back(std::move(handler));
    }
    void remove(const Handler& handler) { std::erase(_handlers, handler); }
    void fire(A... args) const {
        const std::vector<Handler> copy = _handlers;
        for (const Handler& handler : copy)
            if (handler) handler(args...);
    }
    std::size_t size() const { return _handlers.size(); }

  private:
    std::vector<Handler> _handlers;
};
