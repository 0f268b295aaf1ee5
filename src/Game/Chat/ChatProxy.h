#pragma once
// Public chat: the hub and the four channel holders.
//
// The hub (`ChatProxy::Instance()`) owns the chat bus and the queue of pushed records. Its bus is its own: chat
// events never go on the global bus. The chat page drains the queue on GET_CHAT_MESSAGE and shows a channel's
// first history on INIT_CHAT_MESSAGE (payload: the ChatType):
//
//   ChatProxy::Instance().observer().attach(ObserverCode::GET_CHAT_MESSAGE, {this, &Page::drain});
//   while (auto info = ChatProxy::Instance().getChatMessage()) show(info);
//
// A channel holder (`ChatChannelProxy::World()`, `Zone()`, `Guild()`, `Language()`) keeps its channel's records,
// oldest first, and the player's seen mark for it: the send time of the newest line seen, stored on the device
// under the channel's key. Main thread only; the queue still takes its reader-writer lock.

#include <cstdint>
#include <deque>
#include <shared_mutex>
#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Chat/ChatInfo.h"
#include "framework/core/Observer.h"

class ChatChannelProxy {
  public:
    static ChatChannelProxy& World();
    static ChatChannelProxy& Zone();
    static ChatChannelProxy& Guild();
    static ChatChannelProxy& Language();
    // The holder of a public channel; null for any other type.
    static ChatChannelProxy* of(ChatType type);

    ChatType type() const { return _type; }
    const std::string& localKey() const { return _local_chat_key; }
    const std::vector<ChatInfoPtr>& ChatList() const { return _list; }
    bool initialised() const { return _is_init; }

    // Replaces the list with a history, oldest first; the first history of the process announces the channel.
    // An absent history empties the list and announces nothing.
    void onGetInfo(const ProtoMessage::MsgGetChatMessageResult* history);
    // Appends a pushed record (the language holder only one of its own channel).
    void addInfo(const ChatInfoPtr& info);
    // Marks the channel seen up to its last record; fires GET_CHAT_MESSAGE when the mark moves.
    void setInfoLocalData();
    int32_t seenMark() const;
    bool RedPoint() const;

    // The language holder's channel; chosen at each user-data load from its "NAME:CHANNEL;..." table.
    const std::string& LanguageChannel() const { return _language_channel; }
    void setLanguageChannel(const std::string& table);

  private:
    ChatChannelProxy(ChatType type, std::string key) : _type(type), _local_chat_key(std::move(key)) {}
    ChatType _type;
    std::string _local_chat_key;
    std::vector<ChatInfoPtr> _list;
    bool _is_init = false;
    std::string _language_channel;
};

class ChatProxy {
  public:
    // The payload of TRANSLATE_TEXT.
    struct Translate {
        ChatInfoPtr info;
        std::string TranslatedText;
    };
    static ChatProxy& Instance();
    static ChatProxy& getInstance() { return Instance(); }
    Observer& observer() { return _observer; }

    // Queues a pushed message, hands it to its channel's holder and fires GET_CHAT_MESSAGE.
    void onChatMessage(const ProtoMessage::MsgChatMessageResult& message);
    // The oldest queued record, removed; null when the queue is empty.
    ChatInfoPtr getChatMessage();
    bool ifHaveMessageNew() const;
    void onInitChatInfo(ChatType type);

    // Something unread anywhere: a public channel, then the private conversations.
    bool RedPoint();

    // The image names of the common face packages, built once.
    const std::vector<std::string>& ListFacePackageName();
    // Whether the text is one of those names (the table is read on every call).
    bool FacePackageName(std::string_view text) const;

  private:
    ChatProxy() = default;
    Observer _observer;
    std::deque<ChatInfoPtr> _lst_message;
    mutable std::shared_mutex _lk;
    bool has_cache_face_package = false;
    std::vector<std::string> list_face_package_name;
};
