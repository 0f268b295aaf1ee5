#pragma once
// The publish-and-subscribe bus: a state holder fires an integer event code with an argument, and the callbacks
// attached for that code run in attach order. `Observer::getInstance()` is the global bus of `ObserverCode`;
// a state holder may own a private bus with codes of its own.
//
//   Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &BagUIDialog::onBag});         // runs onBag now
//   Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &BagUIDialog::onBag}, false);  // does not
//   Observer::getInstance().detach(ObserverCode::BAG_INFO, {this, &BagUIDialog::onBag});
//
// `attach` calls the handler at once with `args` unless told not to, also when it was attached already; an equal
// handler (same owner and method) is held once. A dispatch walks a copy of the list taken when it starts: a
// handler attached meanwhile first runs in the next dispatch, and one detached meanwhile still runs in this one
// unless its owner is gone (handlers of destroyed owners are skipped). The bus catches nothing: what a handler
// throws stops the dispatch and reaches the caller. Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/core/ObserverCode.h"

// A callback that takes one argument of any kind.
using ObjectCallBack = engine::Callback<void(const engine::Any&)>;

class Observer {
  public:
    static Observer& getInstance();

    void attach(std::int32_t eventType, ObjectCallBack callBack, bool validateNow = true, const engine::Any& args = {});
    void attach(ObserverCode code, ObjectCallBack callBack, bool validateNow = true, const engine::Any& args = {}) {
        attach(parseInt32(code), std::move(callBack), validateNow, args);
    }
    void detach(std::int32_t eventType, const ObjectCallBack& callBack);
    void detach(ObserverCode code, const ObjectCallBack& callBack) { detach(parseInt32(code), callBack); }
    void update(std::int32_t eventType, const engine::Any& args = {});
    void update(ObserverCode code, const engine::Any& args = {}) { update(parseInt32(code), args); }

    // Live handlers of a code, for tests and diagnostics.
    std::size_t count(std::int32_t eventType) const;

  private:
    std::unordered_map<std::int32_t, std::vector<ObjectCallBack>> handlers_;
};
