#pragma once
// A multicast widget event: handlers run in the order they were added; add returns nothing to remove because
// the widgets that use it live and die with their listeners' screens.

#include <functional>
#include <vector>

namespace Tavrel {

template <class... A>
class UIEvent {
  public:
    void add(std::function<void(A...)> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    void operator()(A... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h(args...);
    }

  private:
    std::vector<std::function<void(A...)>> handlers_;
};

}  // namespace Tavrel
