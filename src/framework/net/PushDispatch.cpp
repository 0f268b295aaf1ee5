#include "framework/net/PushDispatch.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Tavrel {

namespace {

constexpr uint8_t kResultFail = 0;
constexpr uint8_t kResultSuccess = 1;

}  // namespace

void PushDispatch::registerNotify(int proc, CallFuncNetData callback) {
    auto& list = handlers_[proc];
    // A handler whose owner is gone goes first: a new owner made where it lived would compare equal to it and be
    // taken for registered, and never hear its pushes.
    std::erase_if(list, [](const CallFuncNetData& handler) { return !handler.alive(); });
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
}

void PushDispatch::unregisterNotify(int proc, const CallFuncNetData& callback) {
    auto found = handlers_.find(proc);
    if (found == handlers_.end()) return;
    auto& list = found->second;
    list.erase(std::remove(list.begin(), list.end(), callback), list.end());
}

void PushDispatch::expectReply(int32_t order, CallFuncNetData succ_reply, CallFuncNetData fail_reply) {
    if (succ_reply.alive()) succ_[order] = std::move(succ_reply);
    if (fail_reply.alive()) fail_[order] = std::move(fail_reply);
}

void PushDispatch::notify(NetData& packet) {
    auto found = handlers_.find(packet.getProc());
    if (found == handlers_.end()) return;
    const auto list = found->second;  // a handler may register or remove others
    for (const auto& handler : list) {
        packet.resetReadOffset();
        engine::guarded("push handler", [&] { handler(packet); });
    }
}

PushDispatch::ReplyOutcome PushDispatch::matchReply(NetData& packet) {
    if (packet.getDataSize() < 1) {
        engine::log::warn("a reply to order {} has no result byte", packet.getClientOder());
        return ReplyOutcome::Empty;
    }
    const uint8_t result = packet.readByte();
    if (result != kResultSuccess && result != kResultFail) return ReplyOutcome::Other;
    const int32_t order = packet.getClientOder();
    auto& map = result == kResultSuccess ? succ_ : fail_;
    CallFuncNetData callback;
    if (auto found = map.find(order); found != map.end()) {
        callback = std::move(found->second);
        map.erase(found);
    }
    // The request is answered: its other callback can never run.
    (result == kResultSuccess ? fail_ : succ_).erase(order);
    if (callback.alive()) {
        engine::guarded("reply callback", [&] { callback(packet); });
        return ReplyOutcome::Handled;
    }
    return result == kResultFail ? ReplyOutcome::FailedUnhandled : ReplyOutcome::Handled;
}

}  // namespace Tavrel
