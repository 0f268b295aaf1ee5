/*
 * Sends each dress action as one form post and feeds the reply, a dress change list, to
 * HeroDressProxy. Putting on and taking off share one success callback; strengthening has its own,
 * since it also notifies observers and passes a failure handler along. No call touches the store
 * before its reply arrives.
 */
#include "Game/Skin/DressCommand.h"

#include "Game/Player/UserSession.h"
#include "Game/Skin/HeroDressProxy.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/GameService.h"

namespace {
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done,
          GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), std::move(done), std::move(fail),
                             true, false, true);
}

void applyDress(const ProtoMessage::MsgDressListResult& result) { HeroDressProxy::getInstance().OnDressInfo(&result); }
}  // namespace

namespace DressCommand {
void DressDress(const std::string& hid, const std::string& dress_id) {
    post<ProtoMessage::MsgDressListResult>("lobby/out/dress_dress", {{"hid", hid}, {"dress_id", dress_id}},
                                           {&applyDress});
}

void DressDress(const std::string& hid, const std::vector<std::string>& lst_dress_id) {
    std::string joined;
    // The separator precedes each id but the first, so a, b and c give "a|b|c". An empty list
    // gives an empty string, and the request is still posted.
    for (size_t i = 0; i < lst_dress_id.size(); ++i) joined += (i ? "|" : "") + lst_dress_id[i];
    DressDress(hid, joined);
}

void UndressDress(const std::string& dress_id) {
    post<ProtoMessage::MsgDressListResult>("lobby/out/dress_undress", {{"dress_id", dress_id}}, {&applyDress});
}

void UndressAllDress(const std::string& hid) {
    post<ProtoMessage::MsgDressListResult>("lobby/out/dress_undress_all", {{"hid", hid}}, {&applyDress});
}

void StrengthenDress(const std::string& dress_id_to, const std::string& dress_ids_from, int32_t use_goods_count,
                     FailAction failed) {
    post<ProtoMessage::MsgDressListResult>(
        "lobby/out/dress_strengthen",
        {{"dress_id_to", dress_id_to}, {"dress_ids_from", dress_ids_from}, {"use_goods_count", use_goods_count}},
        {[](const ProtoMessage::MsgDressListResult& result) {
            // The store takes the change list before the event fires, so a DRESS_STRENGTHEN
            // observer that reads the store finds the result already applied.
            HeroDressProxy::getInstance().OnDressInfo(&result);
            Observer::getInstance().update(ObserverCode::DRESS_STRENGTHEN, result);
        }},
        std::move(failed));
}
}  // namespace DressCommand
