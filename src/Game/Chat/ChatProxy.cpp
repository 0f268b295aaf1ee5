/*
 * Keeps a message list for each of the four chat channels and, apart from them, a queue of pushed
 * lines waiting to be taken. A history load replaces a channel's list, while a push goes through
 * ChatProxy::onChatMessage, which queues the line, hands the same pointer to its channel and then
 * raises GET_CHAT_MESSAGE. The red dot comes from comparing a channel's last line with a seen mark
 * in LocalData. _lk guards the queue, not the channel lists.
 */
#include "Game/Chat/ChatProxy.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "Game/Chat/ChatPrivateProxy.h"
#include "Game/Chat/FacePackageConfig.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/LocalData.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/text/Lang.h"

// The text passed here is the LocalData key of the channel's seen mark; changing it would lose the
// marks already stored on devices.
ChatChannelProxy& ChatChannelProxy::World() {
    return engine::instanceUntilStartOver<ChatChannelProxy>(
        [] { return new ChatChannelProxy(ChatType::WORLD, "world_chat_last_send_time"); });
}

ChatChannelProxy& ChatChannelProxy::Zone() {
    return engine::instanceUntilStartOver<ChatChannelProxy>(
        [] { return new ChatChannelProxy(ChatType::ZONE, "zone_chat_last_send_time"); });
}

ChatChannelProxy& ChatChannelProxy::Guild() {
    return engine::instanceUntilStartOver<ChatChannelProxy>(
        [] { return new ChatChannelProxy(ChatType::GUILD, "guild_chat_last_send_time"); });
}

ChatChannelProxy& ChatChannelProxy::Language() {
    return engine::instanceUntilStartOver<ChatChannelProxy>(
        [] { return new ChatChannelProxy(ChatType::LANGUAGE, "language_chat_last_send_time"); });
}

// Null for a type that has no channel list, so a caller must test the result.
ChatChannelProxy* ChatChannelProxy::of(ChatType type) {
    switch (type) {
        case ChatType::WORLD:
            return &World();
        case ChatType::ZONE:
            return &Zone();
        case ChatType::GUILD:
            return &Guild();
        case ChatType::LANGUAGE:
            return &Language();
        default:
            return nullptr;
    }
}

// An absent history empties the list but leaves the channel unannounced, so the first real history
// still raises INIT_CHAT_MESSAGE.
void ChatChannelProxy::onGetInfo(const ProtoMessage::MsgGetChatMessageResult* history) {
    _list.clear();
    if (!history) return;
    std::vector<const ProtoMessage::MsgChatMessageModel*> chats;
    for (const auto& chat : history->chats()) chats.push_back(&chat);
    // Equal times keep the order they arrived in, and the newest line ends up last, where RedPoint
    // and setInfoLocalData look for it.
    std::stable_sort(chats.begin(), chats.end(), [](auto* a, auto* b) { return a->send_time() < b->send_time(); });
    for (const auto* chat : chats) _list.push_back(ChatInfo::fromHistory(*chat, _type));
    if (_is_init) return;
    _is_init = true;
    ChatProxy::Instance().onInitChatInfo(_type);
}

void ChatChannelProxy::addInfo(const ChatInfoPtr& info) {
    if (!info) return;
    // A line for another language is left out of this list only; onChatMessage has already queued
    // it.
    if (_type == ChatType::LANGUAGE && info->language_channel != _language_channel) return;
    _list.push_back(info);
}

int32_t ChatChannelProxy::seenMark() const { return Tavrel::LocalData::getInstance().getInt(_local_chat_key); }

bool ChatChannelProxy::RedPoint() const { return !_list.empty() && seenMark() < _list.back()->time_tick; }

void ChatChannelProxy::setInfoLocalData() {
    if (_list.empty()) return;
    const int32_t last = _list.back()->time_tick;
    // The mark moves only forward. It is stored before the event goes out, so a handler that asks
    // for RedPoint reads the new mark.
    if (seenMark() >= last) return;
    Tavrel::LocalData::getInstance().setInt(_local_chat_key, last);
    ChatProxy::Instance().observer().update(ObserverCode::GET_CHAT_MESSAGE);
}

void ChatChannelProxy::setLanguageChannel(const std::string& table) {
    if (table.empty()) return;
    std::string_view text = table;
    while (!text.empty() && text.back() == ';') text.remove_suffix(1);
    std::map<std::string, std::string, std::less<>> channels;
    for (const std::string& entry : Tavrel::splitText(text, ';')) {
        auto colon = entry.find(':');
        // An entry without a channel names none.
        if (colon == std::string::npos) continue;
        // For "JP:j2:x" the channel is "j2": it ends at a second colon or, without one, at the
        // entry's end. A repeated language keeps its last entry.
        channels[entry.substr(0, colon)] = entry.substr(colon + 1, entry.find(':', colon + 1) - colon - 1);
    }
    if (LangBase::ifLocalLuanguageInDefineLanguage()) {
        auto found = channels.find(languageName(LangBase::getLangType()));
        if (found != channels.end()) {
            _language_channel = found->second;
            return;
        }
    }
    _language_channel = "EN";
}

ChatProxy& ChatProxy::Instance() {
    return engine::instanceUntilStartOver<ChatProxy>([] { return new ChatProxy; });
}

void ChatProxy::onChatMessage(const ProtoMessage::MsgChatMessageResult& message) {
    ChatInfoPtr info;
    {
        // The lock ends with this block, before the observers run, so a handler may call
        // getChatMessage, which takes _lk itself.
        std::unique_lock lock(_lk);
        info = ChatInfo::fromPush(message);
        _lst_message.push_back(info);
    }
    if (ChatChannelProxy* holder = ChatChannelProxy::of(info->chat_type)) holder->addInfo(info);
    _observer.update(ObserverCode::GET_CHAT_MESSAGE);
}

ChatInfoPtr ChatProxy::getChatMessage() {
    {
        std::shared_lock lock(_lk);
        if (_lst_message.empty()) return nullptr;
    }
    // The queue is tested again because another thread may take the last line between the two
    // locks.
    std::unique_lock lock(_lk);
    if (_lst_message.empty()) return nullptr;
    ChatInfoPtr info = _lst_message.front();
    _lst_message.pop_front();
    return info;
}

bool ChatProxy::ifHaveMessageNew() const {
    std::shared_lock lock(_lk);
    return !_lst_message.empty();
}

void ChatProxy::onInitChatInfo(ChatType type) { _observer.update(ObserverCode::INIT_CHAT_MESSAGE, type); }

bool ChatProxy::RedPoint() {
    for (ChatChannelProxy* holder : {&ChatChannelProxy::World(), &ChatChannelProxy::Zone(), &ChatChannelProxy::Guild(),
                                     &ChatChannelProxy::Language()})
        if (holder->RedPoint()) return true;
    return ChatPrivateProxy::getInstance().IsHaveRed();
}

const std::vector<std::string>& ChatProxy::ListFacePackageName() {
    if (has_cache_face_package) return list_face_package_name;
    for (const auto& [fid, row] : FacePackageConfig::ConfigMap()) {
        if (row->is_common != 1) continue;
        for (std::string& image : row->images()) list_face_package_name.push_back(std::move(image));
    }
    has_cache_face_package = true;
    return list_face_package_name;
}

bool ChatProxy::FacePackageName(std::string_view text) const {
    // Being const, this cannot fill the name cache, so it walks the table on each call; the whole
    // text must equal a name.
    for (const auto& [fid, row] : FacePackageConfig::ConfigMap()) {
        if (row->is_common != 1) continue;
        for (const std::string& image : row->images())
            if (image == text) return true;
    }
    return false;
}
