/*
 * Turns the server's friend replies and pushes into changes of the holder's lists, then calls the
 * listeners. A FriendCommand function packs the form, a posting method sends it with a reply
 * handler attached, and the handler updates the lists before it fires its event, so a listener
 * reads the new state. Pushes end in the same lists and events. Red dots are posted from the lists
 * as they stand at that moment. Search results and other players' profiles go straight to the
 * listeners and are not kept here.
 */
#include "Game/Friend/FriendProxy.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Friend/BlacklistProxy.h"
#include "Game/Friend/FriendConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Global.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using namespace ProtoMessage;

namespace {
constexpr float kSummaryDelaySeconds = 3.0f;
// Gates GetOtherUserInfo; the hero lookup and the lookup by team do not ask it.
constexpr const char* kProfileFunction = "view_other_user_info";

// The && registers initialize before the request call, because initialize empties BeRequests. The
// request call is needed beside the later summary: onFriendRequestInfo posts the request dot,
// while onFriendAllInfo fills BeRequests without posting it.
const bool kStartup =
    LoginStartup::add("FriendProxy.initialize", [] { FriendProxy::getInstance().initialize(); }) &&
    LoginStartup::add("FriendCommand.GetFriendRequestInfo", [] { FriendCommand::GetFriendRequestInfo(); });

FriendProxy& proxy() { return FriendProxy::getInstance(); }

// Every friend call the player makes: input blocked with the waiting animation, no dimming mask, no local failure
// handler. A call the player did not make (the summary a few seconds after login) leaves input free, or it would
// swallow whatever the player taps meanwhile on another screen.
template <class T>
void post(const std::string& path, const Tavrel::HttpForm& form, void (FriendProxy::*handler)(const T&),
          bool blockUI = true) {
    // The handler is bound to the holder, not to a screen, so the lists do not depend on the
    // asking screen still being open.
    GameService::HttpPost<T>(path, form, {&proxy(), handler}, {}, blockUI, false, blockUI);
}

// Works for Friends and BeRequests alike, since both element types carry user_info. An absent uid
// gives end(), so the result must be tested before use.
template <class List>
auto firstWithUid(List& list, const std::string& uid) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.user_info().uid() == uid; });
}

// A push that does not decode changes nothing.
bool decodePush(Tavrel::NetData& data, google::protobuf::Message& msg) {
    // Catching here keeps a malformed push from throwing into the notify code. After false, msg is
    // not to be read, which is why the callers return at once.
    try {
        Tavrel::NetUtil::parseFromHttpStr(data.readString(), msg);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void onFriendNew(Tavrel::NetData& data) {
    MsgFriendModel msg;
    if (!decodePush(data, msg)) return;
    // AddFriend changes the list silently, so the event has to be fired here for a listening
    // screen to follow.
    proxy().AddFriend(msg);
    proxy().OnGetFriendInfoSucc();
}

void onFriendDel(Tavrel::NetData& data) {
    MsgRemoveFriendResult msg;
    if (!decodePush(data, msg)) return;
    // Takes the same path as the reply to a removal, so listeners see no difference between the
    // two.
    proxy().onRemoveFriend(msg);
}

void onFriendRequestNew(Tavrel::NetData& data) {
    MsgFriendRequestModel msg;
    if (!decodePush(data, msg)) return;
    // onFriendRequestInfo replaces BeRequests with what it is given, so the push is widened to a
    // full list: with 50 and 51 held and 52 pushed, it receives 50, 51, 52. The event and the red
    // dot then follow as for a reply.
    MsgFriendRequestInfoResult list;
    for (const auto& r : proxy().BeRequests) *list.add_be_requests() = r;
    *list.add_be_requests() = msg;
    proxy().onFriendRequestInfo(list);
}
}  // namespace

FriendProxy& FriendProxy::getInstance() {
    return engine::instanceUntilStartOver<FriendProxy>([] { return new FriendProxy; });
}

void FriendProxy::initialize() {
    // Running initialize again on the same holder clears the lists again but must not register the
    // push handlers twice.
    if (!_pushes_registered) {
        _pushes_registered = true;
        using ServerShared::ProcDefination;
        Tavrel::NotifyService::RegisterNotify(ProcDefination::FRIEND_NEW, {&onFriendNew});
        Tavrel::NotifyService::RegisterNotify(ProcDefination::FRIEND_DEL, {&onFriendDel});
        Tavrel::NotifyService::RegisterNotify(ProcDefination::FRIEND_REQUEST_NEW, {&onFriendRequestNew});
    }
    Friends.clear();
    Recommends.clear();
    Requests.clear();
    BeRequests.clear();
    // The form is packed when the timer fires, not now, so it carries the session values of that
    // moment. The false leaves input free.
    Tavrel::Global::Instance()->registerScheduleOnce(
        kSummaryDelaySeconds, {this, [] { proxy().GetFriendAllInfoResult(UserSession::packHttpParam(), false); }});
}

// --- posting ---

void FriendProxy::GetFriendAllInfoResult(const Tavrel::HttpForm& form, bool blockUI) {
    post<MsgFriendAllInfoResult>("lobby/out/get_friend_all_info", form, &FriendProxy::onFriendAllInfo, blockUI);
}
void FriendProxy::GetFriendInfo(const Tavrel::HttpForm& form) {
    post<MsgFriendInfoResult>("lobby/out/get_friend_info", form, &FriendProxy::onFriendInfo);
}
void FriendProxy::SearchFriendInfo(const Tavrel::HttpForm& form) {
    post<MsgFriendInfoResult>("lobby/out/search_friend_info", form, &FriendProxy::onSearchFriendInfo);
}
void FriendProxy::GetRecommendInfo(const Tavrel::HttpForm& form) {
    post<MsgFriendRecommendInfoResult>("lobby/out/get_friend_recommend_info", form, &FriendProxy::onRecommendInfo);
}
void FriendProxy::GetFriendRequestInfo(const Tavrel::HttpForm& form) {
    post<MsgFriendRequestInfoResult>("lobby/out/get_request_friend_info", form, &FriendProxy::onFriendRequestInfo);
}
void FriendProxy::RequestToBeFriend(const Tavrel::HttpForm& form) {
    post<MsgRequestToBeFriendResult>("lobby/out/reqeust_to_be_friend", form, &FriendProxy::onRequestToBeFriend);
}
void FriendProxy::AgreeToBeFriend(const Tavrel::HttpForm& form) {
    post<MsgAgreeToBeFriendResult>("lobby/out/agree_to_be_friend", form, &FriendProxy::onAgreeToBeFriend);
}
void FriendProxy::RefuseToBeFriend(const Tavrel::HttpForm& form) {
    post<MsgRefuseToBeFriendResult>("lobby/out/refuse_to_be_friend", form, &FriendProxy::onRefuseToBeFriend);
}
void FriendProxy::RemoveFriend(const Tavrel::HttpForm& form) {
    post<MsgRemoveFriendResult>("lobby/out/remove_friend", form, &FriendProxy::onRemoveFriend);
}
void FriendProxy::GetOtherUserInfo(const Tavrel::HttpForm& form) {
    post<MsgOtherUserInfoResult>("lobby/out/get_other_user_info", form, &FriendProxy::onOtherUserInfo);
}
void FriendProxy::GetOtherUserHeroInfo(const Tavrel::HttpForm& form) {
    post<MsgOtherUserHeroInfoResult>("lobby/out/get_other_user_hero_info", form, &FriendProxy::onOtherUserHeroInfo);
}
void FriendProxy::GetOhterUserInfoByTeamCidStr(const std::string& uid_other, const std::string& team_cid_str) {
    // Stops the player's own uid without a prompt. The reply shares onOtherUserInfo with
    // GetOtherUserInfo, so the same listeners receive it.
    if (uid_other == UserSession::uid) return;
    post<MsgOtherUserInfoResult>("lobby/out/get_other_user_info_by_team_cid_str",
                                 UserSession::packHttpParam({{"uid_other", uid_other}, {"team_cid_str", team_cid_str}}),
                                 &FriendProxy::onOtherUserInfo);
}

// --- replies ---

void FriendProxy::onFriendAllInfo(const MsgFriendAllInfoResult& msg) {
    // The three lists and the blacklist are replaced before the first event, so a handler never
    // sees new friends beside old requests. OnGetFriendInfoSucc fires here too, which lets a
    // screen that shows just the friends listen to one event for both replies.
    Friends.assign(msg.friends().begin(), msg.friends().end());
    Requests.assign(msg.requests().begin(), msg.requests().end());
    BeRequests.assign(msg.be_requests().begin(), msg.be_requests().end());
    BlacklistProxy::getInstance().ResetBlacklist(msg.blacklists());
    OnGetFriendInfoSucc();
    // Chat dots are taken from the first summary this holder receives. Later summaries update the
    // flags in Friends but post no dots; from then on SetChatRedPoint and ConsumeChatRedPoint move
    // them.
    if (!_login_refresh_chat_redpoint) {
        _RefreshChatRedPoint();
        _login_refresh_chat_redpoint = true;
    }
    OnGetFriendAllInfoSucc();
}

void FriendProxy::onFriendInfo(const MsgFriendInfoResult& msg) {
    // Replaces the friends alone; requests and the blacklist keep what the last reply or push
    // left.
    Friends.assign(msg.friends().begin(), msg.friends().end());
    OnGetFriendInfoSucc();
}

void FriendProxy::onSearchFriendInfo(const MsgFriendInfoResult& msg) {
    // The vector dies when this handler returns, so a listener that needs the results later must
    // copy them.
    std::vector<MsgFriendModel> found(msg.friends().begin(), msg.friends().end());
    OnSearchFriendInfoSucc(found);
}

void FriendProxy::onRecommendInfo(const MsgFriendRecommendInfoResult& msg) {
    Recommends.assign(msg.recommends().begin(), msg.recommends().end());
    OnGetRecommendInfoSucc();
}

void FriendProxy::onFriendRequestInfo(const MsgFriendRequestInfoResult& msg) {
    BeRequests.assign(msg.be_requests().begin(), msg.be_requests().end());
    OnGetFriendRequestInfoSucc();
    // Runs after the listeners, so the dot reflects BeRequests even if one of them changed it.
    _CheckRedDot();
}

void FriendProxy::onRequestToBeFriend(const MsgRequestToBeFriendResult& msg) {
    // A repeated reply for the same uid adds no second entry, but the event still fires for it.
    if (std::find(Requests.begin(), Requests.end(), msg.uid_friend()) == Requests.end())
        Requests.push_back(msg.uid_friend());
    OnRequestToBeFriendSucc(msg.uid_friend());
}

void FriendProxy::onAgreeToBeFriend(const MsgAgreeToBeFriendResult& msg) {
    // The reply may come without the friend; the request is removed by uid_friend either way. The
    // trailing underscore is protobuf's, since friend is a C++ keyword.
    if (msg.has_friend_()) AddFriend(msg.friend_());
    RemoveBeRequest(msg.uid_friend());
    OnAgreeToBeFriendSucc();
    _CheckRedDot();
}

void FriendProxy::onRefuseToBeFriend(const MsgRefuseToBeFriendResult& msg) {
    RemoveBeRequest(msg.uid_friend());
    OnRefuseToBeFriendSucc();
    _CheckRedDot();
}

void FriendProxy::onRemoveFriend(const MsgRemoveFriendResult& msg) {
    // The string argument selects the local removal, not the overload taking a form, which would
    // post another request. An unknown uid removes nothing, yet the event still fires.
    RemoveFriend(msg.uid_friend());
    OnRemoveFriendSucc();
}

void FriendProxy::onOtherUserInfo(const MsgOtherUserInfoResult& msg) { OnGetOtherUserInfoSucc(msg); }
void FriendProxy::onOtherUserHeroInfo(const MsgOtherUserHeroInfoResult& msg) { OnGetOtherUserHeroInfoSucc(msg); }

// --- queries and local changes ---

bool FriendProxy::ContainFriend(const std::string& uid) const { return GetFriend(uid) != nullptr; }

// The pointer leads into Friends and dangles once the vector is reassigned, grows or loses an
// element, so use it at once and do not keep it across a reply or push.
const MsgFriendModel* FriendProxy::GetFriend(const std::string& uid) const {
    auto it = std::find_if(Friends.begin(), Friends.end(), [&](const auto& f) { return f.user_info().uid() == uid; });
    return it == Friends.end() ? nullptr : &*it;
}

// Appends without looking for the uid and fires no event; the caller announces the change.
void FriendProxy::AddFriend(const MsgFriendModel& model) { Friends.push_back(model); }

void FriendProxy::RemoveFriend(const std::string& uid) {
    if (auto it = firstWithUid(Friends, uid); it != Friends.end()) Friends.erase(it);
}

void FriendProxy::RemoveBeRequest(const std::string& uid) {
    if (auto it = firstWithUid(BeRequests, uid); it != BeRequests.end()) BeRequests.erase(it);
}

// Posts the state of BeRequests as it is now, both on and off, so it has to be called after the
// list changes.
void FriendProxy::_CheckRedDot() {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::FRIEND_DIALOG__REQUEST, !BeRequests.empty(), "",
                                                "");
}

// The uid is the sub key, giving each friend a separate dot under the chat node.
void FriendProxy::_postChatRedPoint(const std::string& uid, bool on) {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, on, uid, "");
}

void FriendProxy::_RefreshChatRedPoint() {
    // Posts off as well as on, so a friend without unread chat gets an explicit false.
    for (const auto& f : Friends) _postChatRedPoint(f.user_info().uid(), f.chat_red_point());
}

void FriendProxy::SetChatRedPoint(const std::string& uid_friend) {
    auto it = firstWithUid(Friends, uid_friend);
    if (it == Friends.end()) return;
    // The flag in the entry must be set along with the dot, because ConsumeChatRedPoint returns
    // early when the flag is clear.
    it->set_chat_red_point(true);
    _postChatRedPoint(uid_friend, true);
}

void FriendProxy::ConsumeChatRedPoint(const std::string& target_uid) {
    auto it = firstWithUid(Friends, target_uid);
    // Once the flag is cleared below, a second call ends here, so reading one chat sends one
    // request. The dot goes out before the server answers, and no reply handler is attached.
    if (it == Friends.end() || !it->chat_red_point()) return;
    it->set_chat_red_point(false);
    _postChatRedPoint(target_uid, false);
    GameService::HttpPost<MsgResultCodeOnly>("lobby/out/consume_chat_red_point",
                                             UserSession::packHttpParam({{"target_uid", target_uid}}), {}, {}, true,
                                             false, true);
}

// --- the forms ---

namespace FriendCommand {
void GetFriendAllInfoRequest() { proxy().GetFriendAllInfoResult(UserSession::packHttpParam()); }
void GetFriendInfo() { proxy().GetFriendInfo(UserSession::packHttpParam()); }
// A 0 is posted like any other code.
void SearchFriendInfo(int32_t code) {
    proxy().SearchFriendInfo(UserSession::packHttpParam({{"code", std::to_string(code)}}));
}
void GetRecommendInfo() { proxy().GetRecommendInfo(UserSession::packHttpParam()); }
void GetFriendRequestInfo() { proxy().GetFriendRequestInfo(UserSession::packHttpParam()); }

void RequestToBeFriend(const std::string& uid_friend) {
    // The cap itself refuses: with a cap of 2, one friend lets the request out and two do not. The
    // signed cast avoids comparing an unsigned size with a signed cap. A cap of 0 refuses even
    // with an empty list.
    if (static_cast<int64_t>(proxy().Friends.size()) >= FriendConfig::Instance().friend_max_count)
        return Prompt::autoAlert(Lang::get("FRIEND_COUNT_MAX"));
    proxy().RequestToBeFriend(UserSession::packHttpParam({{"uid_friend", uid_friend}}));
}
void AgreeToBeFriend(const std::string& uid_friend) {
    proxy().AgreeToBeFriend(UserSession::packHttpParam({{"uid_friend", uid_friend}}));
}
void RefuseToBeFriend(const std::string& uid_friend) {
    proxy().RefuseToBeFriend(UserSession::packHttpParam({{"uid_friend", uid_friend}}));
}
void RemoveFriend(const std::string& uid_friend) {
    proxy().RemoveFriend(UserSession::packHttpParam({{"uid_friend", uid_friend}}));
}

void GetOtherUserInfo(const std::string& uid_other) {
    // Checked before the profile switch, so tapping oneself or an empty slot shows no lock text.
    if (uid_other.empty() || uid_other == UserSession::uid) return;
    if (!Utils::CheckFunctionOpenAndPrompt(kProfileFunction)) return;
    proxy().GetOtherUserInfo(UserSession::packHttpParam({{"uid_other", uid_other}}));
}
void GetOtherUserHeroInfo(const std::string& uid_other, const std::string& hid_other) {
    if (uid_other == UserSession::uid) return;
    proxy().GetOtherUserHeroInfo(UserSession::packHttpParam({{"uid_other", uid_other}, {"hid_other", hid_other}}));
}

namespace {
// One string shared by the setter and the getter, built on first use. ShownPlayer hands out a
// reference to it, so a caller holding that reference sees the text change with the next
// SetShownPlayer.
std::string& shownPlayer() {
    static std::string uid;
    return uid;
}
}  // namespace

void SetShownPlayer(const std::string& uid) { shownPlayer() = uid; }
const std::string& ShownPlayer() { return shownPlayer(); }

void GetBlacklist() { BlacklistProxy::getInstance().GetBlacklist(UserSession::packHttpParam()); }
void AddToBlacklist(const std::string& uid_blacklist) {
    BlacklistProxy::getInstance().AddToBlacklist(UserSession::packHttpParam({{"uid_blacklist", uid_blacklist}}));
}
void ReleaseFromBlacklist(const std::string& uid_blacklist) {
    BlacklistProxy::getInstance().ReleaseFromBlacklist(UserSession::packHttpParam({{"uid_blacklist", uid_blacklist}}));
}
}  // namespace FriendCommand
