#pragma once
// One chat line as every chat screen draws it, filled once from a channel history, a push or a private message
// and never changed afterwards. Records are shared (ChatInfoPtr) by the hub's queue, the channel holders and the
// lists' view records.
//
//   auto info = ChatInfo::fromPush(message);        // a pushed public message
//   auto info = ChatInfo::fromHistory(model, ChatType::WORLD);
//
// Server texts are resolved here: a text key ("#" and at least two more UTF-16 units) is localised, guild texts
// beginning with "GUILD" are localised, and the three country-war notices are filled with city and goods names.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CommonProtocol.pb.h"
#include "protocol/ServerShared.h"

using ServerShared::ChatType;

struct ChatInfo;
using ChatInfoPtr = std::shared_ptr<const ChatInfo>;

struct ChatInfo {
    bool if_self = false;
    std::optional<std::string> uid;  // none for a system message
    std::string name;
    std::string face;
    ChatType chat_type = ChatType::NONE;
    std::string send_time;  // "HH:mm", server time
    int32_t time_tick = 0;
    std::string message;
    std::string server_name;
    std::string language_channel;
    int32_t face_frame_id = 0;
    int32_t zone = 0;
    int32_t bubble_id = 0;

    ChatInfo();

    static ChatInfoPtr fromHistory(const ProtoMessage::MsgChatMessageModel& model, ChatType chat_type);
    static ChatInfoPtr fromPush(const ProtoMessage::MsgChatMessageResult& message);
    // A private line; the partner's profile names the sender unless the player sent it.
    static ChatInfoPtr fromPrivate(const ProtoMessage::MsgCoreUserInfo& partner,
                                   const ProtoMessage::MsgChatPrivateMessageModel& message);

    // The common fill of the public forms; the sender fields are read only when the message is not a system one.
    void set(bool is_system, const ProtoMessage::MsgCoreUserInfo* sender, const std::string& text, ChatType type,
             int32_t send_time_tick, const std::string& server, const std::string& language, int32_t bubble);

    // The text a channel stores for a text that came from the server.
    static std::string resolveText(ChatType type, const std::string& text);
    // A text key: "#" and at least three UTF-16 units in all.
    static bool isTextKey(std::string_view text);

    // Names of the country war's cities and goods by id, which the country war sets at start-up; none when the
    // table has no row, or while nothing has set them.
    using NameLookup = std::function<std::optional<std::string>(int32_t id)>;
    static void setCountryWarNames(NameLookup city, NameLookup goods);
    // The stored text of a guild text that begins with "COUNTRY_WAR". A notice whose fields are missing, not
    // decimal, or name a row that does not exist is kept as it came.
    static std::string countryWarNotice(const std::string& text);
};
