/*
 * Holds one private conversation, its lines in ChatList and its partner in UserPrivateInfo, beside
 * the unread summaries of the conversations. Requests go out through post(); replies and two kinds
 * of push arrive in the underscore handlers, which change this state first and then run the
 * matching callback, if there is one. A pushed line can join ChatList only after a
 * GetPrivateMessage reply has set the partner.
 */
#include "Game/Chat/ChatPrivateProxy.h"

#include <algorithm>

#include "Game/Chat/ChatProxy.h"
#include "Game/Common/PushRead.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const bool kLoginStep =
    LoginStartup::add("ChatPrivateProxy.initialize", [] { ChatPrivateProxy::getInstance().initialize(); });

const PrivateChat kPrivateChat{&ChatPrivateCommand::GetPrivateMessage, &ChatPrivateCommand::RemovePrivateMessage};

// Adds the session's parameters and fixes the trailing flags in one place, so each request in this
// file is posted the same way.
template <class T>
void post(const char* path, Tavrel::HttpForm form, GameService::SuccessCallBack<T> callback) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(form)), std::move(callback), {}, true, false,
                             true);
}

}  // namespace

ChatPrivateProxy& ChatPrivateProxy::getInstance() {
    return engine::instanceUntilStartOver<ChatPrivateProxy>([] { return new ChatPrivateProxy; });
}

void ChatPrivateProxy::initialize() {
    // A repeated login step returns here, so the receiver and both push handlers are not
    // registered again.
    if (_init) return;
    _init = true;
    // Each user-data load asks for the summaries, after the public histories.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::PrivateChat,
        {this, [this](const ProtoMessage::MsgLobbyUserInfoResult&) { RequestPrivateChatNum(); }});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_CHAT_PRIVATE_MESSAGE,
                                          {this, [this](Tavrel::NetData& data) {
                                               // The push reuses the message type of the send
                                               // reply, but goes to its own handler, which checks
                                               // the result code and the conversation.
                                               ProtoMessage::MsgChatSendPrivateMessageResult result;
                                               Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
                                               _onChatPrivateMessage(result);
                                           }});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_CHAT_PRIVATE_NUM,
                                          {this, [this](Tavrel::NetData& data) {
                                               ProtoMessage::MsgChatPrivateMessageNumResult result;
                                               Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
                                               _onChatPrivateMessageNum(result);
                                           }});
}

bool ChatPrivateProxy::IsHaveRed() const {
    return std::any_of(private_chat_nums.begin(), private_chat_nums.end(),
                       [](const auto& summary) { return summary.no_read_num() > 0; });
}

const std::vector<ProtoMessage::MsgChatPrivateMessageNumModel>& ChatPrivateProxy::GetPrivateMessage() {
    // Sorts the stored list itself, newest first: end times 100, 300, 200 become 300, 200, 100,
    // and equal times keep their order. The caller gets a reference to that list, so the next
    // summaries change what it sees.
    std::stable_sort(private_chat_nums.begin(), private_chat_nums.end(),
                     [](const auto& a, const auto& b) { return a.end_send_time() > b.end_send_time(); });
    return private_chat_nums;
}

void ChatPrivateProxy::SendPrivateMessage(const std::string& uid_private, const std::string& message) {
    if (message.empty()) {
        Prompt::autoAlert(Lang::get("CHAT_MESSAGE_EMPTY"));
        return;
    }
    post<ProtoMessage::MsgChatSendPrivateMessageResult>("lobby/out/chat_send_private_message",
                                                        {{"uid_private", uid_private}, {"message", message}},
                                                        {this, &ChatPrivateProxy::_sendPrivateMessage});
}

void ChatPrivateProxy::GetPrivateMessage(const std::string& uid_private) {
    post<ProtoMessage::MsgChatGetPrivateMessageResult>("lobby/out/chat_get_private_message",
                                                       {{"uid_private", uid_private}},
                                                       {this, &ChatPrivateProxy::_getPrivateMessage});
}

void ChatPrivateProxy::RemovePrivateMessage(const std::string& uid_private) {
    post<ProtoMessage::MsgChatRemovePrivateMessageResult>("lobby/out/remove_chat_private_message",
                                                          {{"uid_private", uid_private}},
                                                          {this, &ChatPrivateProxy::_removePrivateMessage});
}

void ChatPrivateProxy::RequestPrivateChatNum() {
    post<ProtoMessage::MsgChatPrivateMessageNumResult>("lobby/out/chat_private_num_info", {},
                                                       {this, &ChatPrivateProxy::_OnChatPrivateMessageNum});
}

void ChatPrivateProxy::_sendPrivateMessage(const ProtoMessage::MsgChatSendPrivateMessageResult& result) {
    // A reply without a line adds nothing and runs no callback.
    if (!result.has_chat()) return;
    ChatList.push_back(ChatInfo::fromPrivate(UserPrivateInfo, result.chat()));
    OnSendPrivateMessageSucc();
}

void ChatPrivateProxy::_getPrivateMessage(const ProtoMessage::MsgChatGetPrivateMessageResult& result) {
    ChatList.clear();
    // Set before the records are built, because fromPrivate() takes the partner's name, face and
    // zone from it. From here on belongsToHeld() also compares pushes with this partner.
    UserPrivateInfo = result.user_info();
    // Pointers are sorted so that no message is copied. They point into the reply and are valid
    // only during this call, while the records built from them own their data.
    std::vector<const ProtoMessage::MsgChatPrivateMessageModel*> chats;
    for (const auto& chat : result.chats()) chats.push_back(&chat);
    // Oldest first, so that lines sent or pushed later can simply be appended. Times 30, 10, 20
    // become 10, 20, 30, and lines with the same time keep the reply's order.
    std::stable_sort(chats.begin(), chats.end(), [](auto* a, auto* b) { return a->send_time() < b->send_time(); });
    for (const auto* chat : chats) ChatList.push_back(ChatInfo::fromPrivate(UserPrivateInfo, *chat));
    OnGetPrivateMessageSucc();
}

void ChatPrivateProxy::_removePrivateMessage(const ProtoMessage::MsgChatRemovePrivateMessageResult& result) {
    ChatList.clear();
    OnRemovePrivateMessageSucc(result);
    // When the removed conversation is the held one, the get callback runs as well, after the
    // remove callback and with the list already empty. The check for an empty uid keeps two empty
    // ids from matching while no conversation is held.
    if (!UserPrivateInfo.uid().empty() && result.uid_private() == UserPrivateInfo.uid()) OnGetPrivateMessageSucc();
}

// Replaces the summaries as a whole, so an empty reply also clears the unread state that
// IsHaveRed() reads. It runs no callback: the reply to RequestPrivateChatNum() ends here, and the
// push handler does its own notifying afterwards.
void ChatPrivateProxy::_OnChatPrivateMessageNum(const ProtoMessage::MsgChatPrivateMessageNumResult& result) {
    private_chat_nums.assign(result.chatnums().begin(), result.chatnums().end());
}

// With player A and held partner B, a line from B belongs, and so does one from A to B; a line
// from A to C or from C to A does not. While no partner is held, nothing belongs.
bool ChatPrivateProxy::belongsToHeld(const ProtoMessage::MsgChatPrivateMessageModel& chat) const {
    const std::string& partner = UserPrivateInfo.uid();
    if (partner.empty()) return false;
    if (chat.uid_sender() == partner) return true;
    return chat.uid_sender() == UserSession::uid && chat.uid_receiver() == partner;
}

void ChatPrivateProxy::_onChatPrivateMessage(const ProtoMessage::MsgChatSendPrivateMessageResult& result) {
    if (!Utils::resultSuccess(result.result_code())) return;
    if (!result.has_chat()) return;
    // A line of another conversation waits on the server until that conversation is opened; only its
    // sender's dot shows it.
    if (belongsToHeld(result.chat())) {
        // Appended without sorting, so the list stays in time order as long as pushes arrive in
        // that order.
        ChatList.push_back(ChatInfo::fromPrivate(UserPrivateInfo, result.chat()));
        OnNotifyPrivateMessageSucc();
    }
    // Runs for a line of the held conversation too, not just for the others.
    FriendProxy::getInstance().SetChatRedPoint(result.chat().uid_sender());
}

void ChatPrivateProxy::_onChatPrivateMessageNum(const ProtoMessage::MsgChatPrivateMessageNumResult& result) {
    if (!Utils::resultSuccess(result.result_code())) return;
    // The summaries are stored before anyone is told, so a listener that asks IsHaveRed() gets the
    // new counts. The observer code sent last is one of those the main menu's chat button watches
    // for its red point.
    _OnChatPrivateMessageNum(result);
    OnNotifyPrivateMessageNumSucc();
    ChatProxy::Instance().observer().update(ObserverCode::UPDATE_CHAT_MESSAGE_COUNT);
}

namespace ChatPrivateCommand {
// The functions of this namespace have plain signatures, so their addresses can be stored, as
// kPrivateChat does with two of them. Each fetches the instance on every call and so never keeps a
// pointer to an earlier one.
void SendPrivateMessage(const std::string& uid_private, const std::string& message) {
    ChatPrivateProxy::getInstance().SendPrivateMessage(uid_private, message);
}
void GetPrivateMessage(const std::string& uid_private) {
    ChatPrivateProxy::getInstance().GetPrivateMessage(uid_private);
}
void RemovePrivateMessage(const std::string& uid_private) {
    ChatPrivateProxy::getInstance().RemovePrivateMessage(uid_private);
}
}  // namespace ChatPrivateCommand
