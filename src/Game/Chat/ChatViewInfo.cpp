/*
 * Turns chat lines, system texts and dates into list records, and works out the text, picture and
 * avatar they show. The factories fix a record's kind, and the kind decides what _display_message
 * means: a picture path for a face, the text itself for a system or date record, a translation for
 * another player's line. The chat text stays whole in its ChatInfo and is shortened anew on each
 * display_message call.
 */
#include "Game/Chat/ChatViewInfo.h"

#include <stdexcept>

#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/FacePackageConfig.h"
#include "Game/Player/User.h"
#include "engine/text/RichText.h"
#include "framework/ui/text/HyperlinkText.h"

namespace {
constexpr const char* kTranslateColor = "#5dbfd4";

// A line shows at most ten times what the chat page lets a player send, over at most 20 line breaks: a longer
// one (from another client, or a server) is cut and ends in "…", so its cell costs what a reader can use.
constexpr int kShownUnits = 1000;
constexpr int kShownBreaks = 20;

// A line is drawn at the chat's own size: the size tags a sender wrote are left out, so a line of huge letters makes
// no bubble taller than the list. Its other markup (colours, bold, links) stays.
std::string withoutSizeTags(const std::string& text) {
    constexpr std::size_t kLongestTag = 64;
    if (text.find("size") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    // Each '>' is found once, however many '<' come before it.
    std::size_t close = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('<', at);
        if (open == std::string::npos) {
            out.append(text, at, std::string::npos);
            break;
        }
        out.append(text, at, open - at);
        // The last '>' found is reused while it lies beyond this '<'. Once none is left, the rest
        // can hold no complete tag and is copied as it stands.
        if (close != std::string::npos && close <= open) close = text.find('>', open);
        if (close == std::string::npos) {
            out.append(text, open, std::string::npos);
            break;
        }
        const std::string_view tag = std::string_view(text).substr(open, close - open + 1);
        if (tag.size() <= kLongestTag && (tag.starts_with("<size=") || tag == "</size>")) {
            at = close + 1;
            continue;
        }
        // Only the '<' is passed over, so a tag that starts further in is still seen: "<<size=9>"
        // comes out as "<".
        out += '<';
        at = open + 1;
    }
    return out;
}

std::string shownLine(const std::string& source) {
    const std::string text = withoutSizeTags(source);
    std::string_view kept = text;
    std::size_t at = 0;
    // Twenty breaks pass; the text is cut just before the twenty-first, which leaves at most 21
    // rows of source.
    for (int breaks = 0; (at = kept.find('\n', at)) != std::string_view::npos; ++at)
        if (++breaks > kShownBreaks) {
            kept = kept.substr(0, at);
            break;
        }
    // A cut at the breaks makes kept shorter than text, so such a line gets its "…" even when it
    // shows fewer than 1000 units.
    if (kept.size() == text.size() && !engine::richtext::showsMoreThan(kept, kShownUnits)) return text;
    return Tavrel::HyperlinkText::cutSource(kept, kShownUnits) + "…";
}

bool isFace(const std::string& text) {
    // This test spares ordinary lines the walk through the names. A picture name without the word
    // would not be recognised as a face.
    if (text.find(FacePackageConfig::kFaceWord) == std::string::npos) return false;
    for (const std::string& name : ChatProxy::Instance().ListFacePackageName())
        if (name == text) return true;
    return false;
}
}  // namespace

ChatViewInfoPtr ChatViewInfo::CreateMessage(const ChatInfoPtr& info) {
    auto view = std::make_shared<ChatViewInfo>();
    view->_chat_info = info;
    // A null line is accepted: it gives a Message record whose text is empty.
    const bool self = info && info->if_self;
    if (info && isFace(info->message)) {
        view->_message_type = self ? ChatMessageType::Message_Self_Face : ChatMessageType::Message_Face;
        view->_display_message = FacePackageConfig::facePath(info->message);
    } else {
        view->_message_type = self ? ChatMessageType::Message_Self : ChatMessageType::Message;
    }
    return view;
}

ChatViewInfoPtr ChatViewInfo::CreateSystem(const std::string& text) {
    auto view = std::make_shared<ChatViewInfo>();
    view->_message_type = ChatMessageType::System;
    view->_display_message = text;
    return view;
}

ChatViewInfoPtr ChatViewInfo::CreateTime(const std::string& text) {
    auto view = std::make_shared<ChatViewInfo>();
    view->_message_type = ChatMessageType::Time;
    view->_display_message = text;
    view->size_changed = true;
    return view;
}

bool ChatViewInfo::IsFaceImageMessage() const {
    return _chat_info &&
           (_message_type == ChatMessageType::Message_Face || _message_type == ChatMessageType::Message_Self_Face);
}

std::string ChatViewInfo::display_message() const {
    const std::string chat_text = _chat_info ? shownLine(_chat_info->message) : std::string();
    switch (_message_type) {
        case ChatMessageType::Message:
            // Empty here means that no translation has been stored yet.
            if (_display_message.empty()) return chat_text;
            return chat_text + "\n\n<color=" + kTranslateColor + ">" + _display_message + "</color>";
        case ChatMessageType::Message_Self:
            return chat_text;
        case ChatMessageType::Message_Face:
        case ChatMessageType::Message_Self_Face:
        case ChatMessageType::System:
        case ChatMessageType::Time:
            return _display_message.empty() ? chat_text : _display_message;
    }
    throw std::out_of_range("chat record kind " + std::to_string(static_cast<int32_t>(_message_type)));
}

int32_t ChatViewInfo::frame_id() const {
    // The player's own lines, and records without a line, take the current profile, so a changed
    // frame shows on older lines too.
    if (!_chat_info || _chat_info->if_self) return User::face_frame_id;
    return _chat_info->face_frame_id;
}

std::string ChatViewInfo::face() const {
    if (!_chat_info || _chat_info->if_self) return User::face;
    return _chat_info->face;
}

void ChatViewInfo::TranslateText(const std::string& text) {
    // An empty translation leaves the field empty, so a later one can still be stored.
    if (_message_type != ChatMessageType::Message || !_display_message.empty()) return;
    _display_message = text;
}
