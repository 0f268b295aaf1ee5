/*
 * Keeps one list of callbacks per event code; attaching prunes and extends a list, and a dispatch
 * runs through a copy of it.
 */
#include "framework/core/Observer.h"

#include <algorithm>

Observer& Observer::getInstance() {
    static Observer bus;
    return bus;
}

void Observer::attach(std::int32_t eventType, ObjectCallBack callBack, bool validateNow, const engine::Any& args) {
    auto& list = handlers_[eventType];
    // Handlers whose owner is gone never run again; dropping them keeps a long-lived bus from growing.
    std::erase_if(list, [](const ObjectCallBack& held) { return !held.alive(); });
    // A repeated attach adds nothing and keeps the handler's first place in the order, but the
    // immediate call below still happens.
    if (std::find(list.begin(), list.end(), callBack) == list.end()) list.push_back(callBack);
    if (validateNow && callBack) callBack(args);
}

void Observer::detach(std::int32_t eventType, const ObjectCallBack& callBack) {
    auto found = handlers_.find(eventType);
    if (found == handlers_.end()) return;
    auto& list = found->second;
    if (auto at = std::find(list.begin(), list.end(), callBack); at != list.end()) list.erase(at);
}

void Observer::update(std::int32_t eventType, const engine::Any& args) {
    auto found = handlers_.find(eventType);
    if (found == handlers_.end() || found->second.empty()) return;
    // A handler may attach or detach while it runs, which could move the list's storage or erase
    // from it; the copy keeps the loop valid.
    const std::vector<ObjectCallBack> copy = found->second;
    for (const auto& handler : copy) handler(args);
}

// Dead handlers stay in the list until the next attach for the same code, so the list's size alone
// could be too high.
std::size_t Observer::count(std::int32_t eventType) const {
    auto found = handlers_.find(eventType);
    if (found == handlers_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](auto& held) { return held.alive(); }));
}
