#pragma once

#include <map>
#include <vector>

#include "framework/net/NetDelegates.h"

namespace Tavrel {

// What every push transport does with a received packet on the main thread: pushes go to the handlers of their
// code, replies to the callbacks of their request (matched by client order). A handler's failure is logged and
// does not stop the others.
class PushDispatch {
  public:
    enum class ReplyOutcome {
        Handled,          // a callback ran, or none was waiting for this reply
        FailedUnhandled,  // result 0 and no failure callback; the read position is after the result byte
        Other,            // a result other than 0 and 1
        Empty,            // no result byte at all
    };

    // A handler already registered for the code is not added again; one whose owner is gone is dropped.
    void registerNotify(int proc, CallFuncNetData callback);
    void unregisterNotify(int proc, const CallFuncNetData& callback);
    void expectReply(int32_t order, CallFuncNetData succ_reply, CallFuncNetData fail_reply);

    // Runs every handler of the packet's code in registration order, each from the start of the body.
    void notify(NetData& packet);
    ReplyOutcome matchReply(NetData& packet);

  private:
    std::map<int32_t, CallFuncNetData> succ_, fail_;
    std::map<int32_t, std::vector<CallFuncNetData>> handlers_;
};

}  // namespace Tavrel
