#pragma once
// The players whose chat this client hides. Membership answers from the uid set, which the login reply fills at
// once; the full entries (for the blacklist panel) come with the blacklist and friend summary replies.
//
//   if (BlacklistProxy::getInstance().InBlacklist(record.uid)) return;   // a blocked sender's line is dropped
//
// Whether an addition succeeds is the server's decision; the client checks nothing before sending.

#include <string>
#include <vector>

#include "FriendProtocol.pb.h"
#include "Game/Friend/FriendEvent.h"
#include "engine/core/Object.h"
#include "framework/net/HttpForm.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}  // namespace ProtoMessage

class BlacklistProxy : public engine::Object {
  public:
    static BlacklistProxy& getInstance();

    FriendEvent<> OnGetBlacklistInfoSucc;
    FriendEvent<> OnAddToBlacklistSucc;
    FriendEvent<> OnReleaseFromBlacklistSucc;

    bool InBlacklist(const std::string& uid) const;
    // The full entries in the order they were added.
    const std::vector<ProtoMessage::MsgBlacklistModel>& Entries() const { return _entries; }
    std::size_t UidCount() const { return _uids.size(); }

    void AddToBlackList(const ProtoMessage::MsgBlacklistModel& entry);
    void RemoveFromBlacklist(const std::string& uid);
    template <class Seq>
    void ResetBlacklist(const Seq& entries) {
        _entries.clear();
        _uids.clear();
        for (const auto& e : entries) AddToBlackList(e);
    }
    // The login reply: replaces the uid set only.
    void onGetBlacklistInfo(const ProtoMessage::MsgLobbyUserInfoResult& reply);

    void GetBlacklist(const Tavrel::HttpForm& form);
    void AddToBlacklist(const Tavrel::HttpForm& form);
    void ReleaseFromBlacklist(const Tavrel::HttpForm& form);

    void onBlacklistInfo(const ProtoMessage::MsgBlacklistInfoResult& msg);
    void onAddToBlacklist(const ProtoMessage::MsgAddToBlacklistResult& msg);
    void onReleaseFromBlacklist(const ProtoMessage::MsgReleaseFromBlacklistResult& msg);

  private:
    std::vector<ProtoMessage::MsgBlacklistModel> _entries;
    std::vector<std::string> _uids;
};
