#pragma once
// A list of handlers that the hero holders fire; a handler whose owner is gone is skipped, and firing calls a copy
// of the list, so a handler may join or leave while it fires.
//
//   HeroProxy::getInstance().OnHeroSync.add({this, &TopBar::heroSync});

#include <utility>
#include <vector>

#include "engine/core/Callback.h"

template <class... Args>
class HeroEvent {
  public:
    using Handler = engine::Callback<void(Args...)>;
    void add(Handler handler) { _handlers.push_back(std::move(handler)); }
    void remove(const Handler& handler) {
        std::erase_if(_handlers, [&](const Handler& h) { return h == handler; });
    }
    void operator()(Args... args) const {
        auto copy = _handlers;
        for (const auto& h : copy) h(args...);
    }

  private:
    std::vector<Handler> _handlers;
};
