#pragma once
// The player's social lists: friends, sent and received friend requests, recommendations, and the calls that
// look at another player. Screens read the lists (never change them) and listen to the success callbacks while
// shown; the lists change only through replies and the friend pushes.
//
//   FriendProxy::getInstance().OnGetFriendInfoSucc.add({this, &PanelFriendsUITpl::onFriends});
//   FriendCommand::GetOtherUserInfo(uid);   // a successful reply opens the other-player card
//
// A player is known by the uid of the summary; every lookup takes the first entry with that uid. The holder never
// sorts and never removes doubles: screens order their own copies.

#include <cstdint>
#include <string>
#include <vector>

#include "FriendProtocol.pb.h"
#include "Game/Friend/FriendEvent.h"
#include "engine/core/Object.h"
#include "framework/net/HttpForm.h"

namespace ProtoMessage {
class MsgOtherUserHeroInfoResult;
class MsgOtherUserInfoResult;
}  // namespace ProtoMessage

class FriendProxy : public engine::Object {
  public:
    static FriendProxy& getInstance();

    std::vector<ProtoMessage::MsgFriendModel> Friends;
    std::vector<ProtoMessage::MsgFriendBaseModel> Recommends;
    std::vector<std::string> Requests;  // uids this player has asked
    std::vector<ProtoMessage::MsgFriendRequestModel> BeRequests;

    FriendEvent<> OnGetFriendInfoSucc;
    // After the whole friend list, with the requests and the blacklist, came in.
    FriendEvent<> OnGetFriendAllInfoSucc;
    FriendEvent<const std::vector<ProtoMessage::MsgFriendModel>&> OnSearchFriendInfoSucc;
    FriendEvent<> OnGetRecommendInfoSucc;
    FriendEvent<> OnGetFriendRequestInfoSucc;
    FriendEvent<const std::string&> OnRequestToBeFriendSucc;
    FriendEvent<> OnAgreeToBeFriendSucc;
    FriendEvent<> OnRefuseToBeFriendSucc;
    FriendEvent<> OnRemoveFriendSucc;
    FriendEvent<const ProtoMessage::MsgOtherUserInfoResult&> OnGetOtherUserInfoSucc;
    FriendEvent<const ProtoMessage::MsgOtherUserHeroInfoResult&> OnGetOtherUserHeroInfoSucc;

    // At login: registers the friend pushes, empties the lists and asks for the summary three seconds later.
    void initialize();

    // Posting (the forms come from FriendCommand) and the replies.
    void GetFriendAllInfoResult(const Tavrel::HttpForm& form, bool blockUI = true);
    void GetFriendInfo(const Tavrel::HttpForm& form);
    void SearchFriendInfo(const Tavrel::HttpForm& form);
    void GetRecommendInfo(const Tavrel::HttpForm& form);
    void GetFriendRequestInfo(const Tavrel::HttpForm& form);
    void RequestToBeFriend(const Tavrel::HttpForm& form);
    void AgreeToBeFriend(const Tavrel::HttpForm& form);
    void RefuseToBeFriend(const Tavrel::HttpForm& form);
    void RemoveFriend(const Tavrel::HttpForm& form);
    void GetOtherUserInfo(const Tavrel::HttpForm& form);
    void GetOtherUserHeroInfo(const Tavrel::HttpForm& form);
    // A profile by one team's hero config ids joined by "|"; not behind the profile switch.
    void GetOhterUserInfoByTeamCidStr(const std::string& uid_other, const std::string& team_cid_str);

    // Queries and local changes.
    bool ContainFriend(const std::string& uid) const;
    const ProtoMessage::MsgFriendModel* GetFriend(const std::string& uid) const;
    void AddFriend(const ProtoMessage::MsgFriendModel& model);
    void RemoveFriend(const std::string& uid);
    void RemoveBeRequest(const std::string& uid);
    // A private message from this uid arrived: lights that friend's chat dot.
    void SetChatRedPoint(const std::string& uid_friend);
    // The player opened the private chat of a friend: clears the dot and tells the server.
    void ConsumeChatRedPoint(const std::string& target_uid);

    // Reply handlers, public so a test can hand a decoded reply in.
    void onFriendAllInfo(const ProtoMessage::MsgFriendAllInfoResult& msg);
    void onFriendInfo(const ProtoMessage::MsgFriendInfoResult& msg);
    void onSearchFriendInfo(const ProtoMessage::MsgFriendInfoResult& msg);
    void onRecommendInfo(const ProtoMessage::MsgFriendRecommendInfoResult& msg);
    void onFriendRequestInfo(const ProtoMessage::MsgFriendRequestInfoResult& msg);
    void onRequestToBeFriend(const ProtoMessage::MsgRequestToBeFriendResult& msg);
    void onAgreeToBeFriend(const ProtoMessage::MsgAgreeToBeFriendResult& msg);
    void onRefuseToBeFriend(const ProtoMessage::MsgRefuseToBeFriendResult& msg);
    void onRemoveFriend(const ProtoMessage::MsgRemoveFriendResult& msg);
    void onOtherUserInfo(const ProtoMessage::MsgOtherUserInfoResult& msg);
    void onOtherUserHeroInfo(const ProtoMessage::MsgOtherUserHeroInfoResult& msg);

  private:
    void _CheckRedDot();
    void _RefreshChatRedPoint();
    void _postChatRedPoint(const std::string& uid, bool on);
    bool _login_refresh_chat_redpoint = false;
    bool _pushes_registered = false;
};

// Builds the form of each friend and other-player call and hands it to the holder.
namespace FriendCommand {
void GetFriendAllInfoRequest();
void GetFriendInfo();
// The number the player typed; 0 when the text is not one.
void SearchFriendInfo(int32_t code);
void GetRecommendInfo();
void GetFriendRequestInfo();
// Refused with the "FRIEND_COUNT_MAX" toast when the friend list is full.
void RequestToBeFriend(const std::string& uid_friend);
void AgreeToBeFriend(const std::string& uid_friend);
void RefuseToBeFriend(const std::string& uid_friend);
void RemoveFriend(const std::string& uid_friend);
// Nothing for an empty or the player's own uid; the switch's lock text while profiles are closed.
void GetOtherUserInfo(const std::string& uid_other);
void GetOtherUserHeroInfo(const std::string& uid_other, const std::string& hid_other);
// The uid of the player whose card shows, set by the card; empty before the first showing.
void SetShownPlayer(const std::string& uid);
const std::string& ShownPlayer();
// The blacklist calls, posted by BlacklistProxy.
void GetBlacklist();
void AddToBlacklist(const std::string& uid_blacklist);
void ReleaseFromBlacklist(const std::string& uid_blacklist);
}  // namespace FriendCommand
