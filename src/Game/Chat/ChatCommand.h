#pragma once
// Public chat requests: the push of public lines (100013, registered once), sending to a public channel, and
// the translation request (which no screen sends).
//
//   ChatCommand::sendMessage(ChatType::WORLD, text, true);   // the line comes back as a push

#include <string>

#include "CommonProtocol.pb.h"
#include "Game/Chat/ChatInfo.h"

namespace Tavrel {
class NetData;
}

namespace ChatCommand {
void initialize();
void _onChatMessage(Tavrel::NetData& data);
// The decoded push: a refused one only toasts.
void onChatMessage(const ProtoMessage::MsgChatMessageResult& message);
// An empty text toasts "CHAT_MESSAGE_EMPTY"; with the shield check on a banned word toasts
// "CONTENT_CONTAIN_SHIELD_WORD". Neither posts anything.
void sendMessage(ChatType chat_type, const std::string& message, bool if_use_shield);
void onSent(const ProtoMessage::MsgSendChatResult& result);
void TransLateText(const ChatInfoPtr& info);
}  // namespace ChatCommand
