#pragma once
// One record of a chat list: a chat line (another player's or the player's own, text or face picture), a system
// line or a date line. Its kind picks the cell's template; it gives the text or picture and the avatar shown.

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Chat/ChatInfo.h"

enum class ChatMessageType : int32_t {
    Message = 0,
    Message_Face = 1,
    Message_Self = 2,
    Message_Self_Face = 3,
    System = 4,
    Time = 5,
};

class ChatViewInfo;
using ChatViewInfoPtr = std::shared_ptr<ChatViewInfo>;

class ChatViewInfo {
  public:
    static ChatViewInfoPtr CreateMessage(const ChatInfoPtr& info);
    static ChatViewInfoPtr CreateSystem(const std::string& text);
    static ChatViewInfoPtr CreateTime(const std::string& text);

    const ChatInfoPtr& chat_info() const { return _chat_info; }
    ChatMessageType message_type() const { return _message_type; }
    bool size_changed = false;

    bool IsFaceImageMessage() const;
    // The text or picture path to show; throws std::out_of_range for a kind outside the enumeration.
    std::string display_message() const;
    int32_t frame_id() const;
    std::string face() const;
    // Stores a translation once, on another player's text line only.
    void TranslateText(const std::string& text);

  private:
    ChatInfoPtr _chat_info;
    ChatMessageType _message_type = ChatMessageType::System;
    std::string _display_message;
};
