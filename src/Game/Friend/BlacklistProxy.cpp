/*
 * Keeps two lists in step with the server's replies: the blocked uids, which answer membership,
 * and the full entries. The login reply fills just the uids, while the replies to the three
 * requests here go through the add, remove and reset methods, which change both lists. Each reply
 * handler updates the lists before raising its event, so listeners read the new state.
 */
#include "Game/Friend/BlacklistProxy.h"

#include <algorithm>

#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/GameService.h"

using namespace ProtoMessage;

namespace {
BlacklistProxy& proxy() { return BlacklistProxy::getInstance(); }

// The uid set comes with the login reply. It reaches the holder at each reply, not the one of the process's
// start, which starting over replaces.
const bool kLoginUids = [] {
    // The bool exists to run this once at static initialisation. The lambda captures nothing, so
    // the plus can turn it into a plain function pointer, and the proxy is looked up only when a
    // reply arrives.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::Blacklist,
        +[](const MsgLobbyUserInfoResult& result) { proxy().onGetBlacklistInfo(result); });
    return true;
}();

// T names the reply for both the request and the handler, so the two cannot disagree.
template <class T>
void post(const std::string& path, const Tavrel::HttpForm& form, void (BlacklistProxy::*handler)(const T&)) {
    GameService::HttpPost<T>(path, form, {&proxy(), handler}, {}, true, false, true);
}
}  // namespace

BlacklistProxy& BlacklistProxy::getInstance() {
    return engine::instanceUntilStartOver<BlacklistProxy>([] { return new BlacklistProxy; });
}

// Exact match by linear search. Until a reply has filled the set, the answer is false for
// everyone.
bool BlacklistProxy::InBlacklist(const std::string& uid) const {
    return std::find(_uids.begin(), _uids.end(), uid) != _uids.end();
}

// Stores an entry already received; AddToBlacklist, which differs only in the case of one letter,
// sends the request. A known uid has its entry replaced in place, keeping its position.
void BlacklistProxy::AddToBlackList(const MsgBlacklistModel& entry) {
    // An entry without its player summary has no uid to be filed under.
    if (!entry.has_user_info()) return;
    const std::string& uid = entry.user_info().uid();
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const auto& e) { return e.user_info().uid() == uid; });
    if (it != _entries.end())
        *it = entry;
    else
        _entries.push_back(entry);
    // The login reply may have brought this uid without an entry, so the set is checked separately
    // to keep it free of duplicates.
    if (!InBlacklist(uid)) _uids.push_back(uid);
}

// The uid must not refer to a string inside either list, because erasing shifts the elements while
// they are still being compared.
void BlacklistProxy::RemoveFromBlacklist(const std::string& uid) {
    std::erase_if(_entries, [&](const auto& e) { return e.user_info().uid() == uid; });
    std::erase(_uids, uid);
}

// Entries are left alone. A uid repeated in the reply is stored once: a, b, a becomes a, b.
void BlacklistProxy::onGetBlacklistInfo(const MsgLobbyUserInfoResult& reply) {
    _uids.clear();
    for (const auto& uid : reply.blacklists())
        if (!InBlacklist(uid)) _uids.push_back(uid);
}

void BlacklistProxy::GetBlacklist(const Tavrel::HttpForm& form) {
    post<MsgBlacklistInfoResult>("lobby/out/get_blacklist_info", form, &BlacklistProxy::onBlacklistInfo);
}
void BlacklistProxy::AddToBlacklist(const Tavrel::HttpForm& form) {
    post<MsgAddToBlacklistResult>("lobby/out/add_to_blacklist", form, &BlacklistProxy::onAddToBlacklist);
}
void BlacklistProxy::ReleaseFromBlacklist(const Tavrel::HttpForm& form) {
    post<MsgReleaseFromBlacklistResult>("lobby/out/release_from_blacklist", form,
                                        &BlacklistProxy::onReleaseFromBlacklist);
}

void BlacklistProxy::onBlacklistInfo(const MsgBlacklistInfoResult& msg) {
    ResetBlacklist(msg.blacklists());
    OnGetBlacklistInfoSucc();
}

void BlacklistProxy::onAddToBlacklist(const MsgAddToBlacklistResult& msg) {
    // A reply without an entry changes neither list, but the success event is still raised.
    if (msg.has_blacklist()) AddToBlackList(msg.blacklist());
    OnAddToBlacklistSucc();
}

void BlacklistProxy::onReleaseFromBlacklist(const MsgReleaseFromBlacklistResult& msg) {
    RemoveFromBlacklist(msg.uid_blacklist());
    OnReleaseFromBlacklistSucc();
}
