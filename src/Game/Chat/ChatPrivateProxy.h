#pragma once
// Private chat: the one conversation held (the one last fetched), the summaries of every conversation, the
// three private requests and the two private pushes (10033 a line, 10034 the summaries; five-digit codes).
//
//   ChatPrivateCommand::GetPrivateMessage(uid);     // the chat page opens the conversation on its reply
//   ChatPrivateCommand::SendPrivateMessage(uid, text);
//
// Its events are multicast callbacks (FriendEvent): a raise calls the subscribers in the order they were added,
// skipping one that an earlier handler removed.

#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Chat/ChatInfo.h"
#include "Game/Friend/FriendEvent.h"
#include "engine/core/Object.h"

class ChatPrivateProxy : public engine::Object {
  public:
    static ChatPrivateProxy& getInstance();

    ProtoMessage::MsgCoreUserInfo UserPrivateInfo;
    std::vector<ChatInfoPtr> ChatList;
    FriendEvent<> OnGetPrivateMessageSucc;
    FriendEvent<> OnSendPrivateMessageSucc;
    FriendEvent<> OnNotifyPrivateMessageSucc;
    FriendEvent<> OnNotifyPrivateMessageNumSucc;
    FriendEvent<const ProtoMessage::MsgChatRemovePrivateMessageResult&> OnRemovePrivateMessageSucc;
    std::vector<ProtoMessage::MsgChatPrivateMessageNumModel> private_chat_nums;

    // Registers the two pushes, once.
    void initialize();
    bool IsHaveRed() const;
    // The summaries, newest first (the stored list is sorted in place).
    const std::vector<ProtoMessage::MsgChatPrivateMessageNumModel>& GetPrivateMessage();

    void SendPrivateMessage(const std::string& uid_private, const std::string& message);
    void GetPrivateMessage(const std::string& uid_private);
    void RemovePrivateMessage(const std::string& uid_private);
    void RequestPrivateChatNum();

    // Reply and push handlers, reachable for tests.
    void _sendPrivateMessage(const ProtoMessage::MsgChatSendPrivateMessageResult& result);
    void _getPrivateMessage(const ProtoMessage::MsgChatGetPrivateMessageResult& result);
    void _removePrivateMessage(const ProtoMessage::MsgChatRemovePrivateMessageResult& result);
    void _OnChatPrivateMessageNum(const ProtoMessage::MsgChatPrivateMessageNumResult& result);
    void _onChatPrivateMessage(const ProtoMessage::MsgChatSendPrivateMessageResult& result);
    void _onChatPrivateMessageNum(const ProtoMessage::MsgChatPrivateMessageNumResult& result);

  private:
    // Whether a line is one of the held conversation's: between the player and the held partner.
    bool belongsToHeld(const ProtoMessage::MsgChatPrivateMessageModel& chat) const;
    bool _init = false;
};

namespace ChatPrivateCommand {
void SendPrivateMessage(const std::string& uid_private, const std::string& message);
void GetPrivateMessage(const std::string& uid_private);
void RemovePrivateMessage(const std::string& uid_private);
}  // namespace ChatPrivateCommand
