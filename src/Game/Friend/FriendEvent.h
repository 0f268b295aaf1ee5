#pragma once
// A list of handlers called together, as the friend and blacklist holders announce their replies.
//
//   FriendProxy::getInstance().OnRemoveFriendSucc.add({this, &FriendsUIDialog::onRemoved});
//
// Adding a handler that is already there does nothing, so a screen shown twice is called once. A call runs over
// a copy of the list: a handler may remove itself or others, or close its screen, while the call goes on.

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

template <class... Args>
class FriendEvent {
  public:
    using Handler = engine::Callback<void(Args...)>;
    void add(Handler handler) {
        if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end())
            _handlers.push_back(std::move(handler));
    }
    void remove(const Handler& handler) {
        std::erase_if(_handlers, [&](const Handler& h) { return h == handler; });
    }
    bool empty() const { return _handlers.empty(); }
    std::size_t size() const { return _handlers.size(); }
    void operator()(Args... args) const {
        auto copy = _handlers;
        for (const auto& h : copy)
            if (contains(h)) h(args...);
    }

  private:
    bool contains(const Handler& h) const {
        return std::find(_handlers.begin(), _handlers.end(), h) != _handlers.end();
    }
    std::vector<Handler> _handlers;
};
