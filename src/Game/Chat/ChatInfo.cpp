/*
 * Builds chat records from three message forms. Histories and pushes go through set(), which
 * copies the sender, resolves the text and formats the time; private lines fill the record
 * directly and keep their text as it came. Resolving depends on the channel: guild texts may be
 * country-war notices, whose city and goods ids become names through lookups that all records
 * share.
 */
#include "Game/Chat/ChatInfo.h"

#include <charconv>
#include <vector>

#include "Game/Player/ChatBubbleManager.h"
#include "Game/Player/User.h"
#include "engine/util/Utf8.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

namespace {

constexpr std::string_view kClickable = "$CLICKABLE$";
constexpr std::string_view kCountryWar = "COUNTRY_WAR";
constexpr std::string_view kGuild = "GUILD";
constexpr std::string_view kDeclare = "COUNTRY_WAR_XUAN_ZHAN_NOTIFY_MESSAGE";
constexpr std::string_view kUseGoods = "COUNTRY_WAR_USE_GOODS_NOTIFY_MESSAGE";
constexpr std::string_view kBattleResult = "COUNTRY_WAR_BATTLE_RESULT_NOTIFY_MESSAGE";

struct Lookups {
    ChatInfo::NameLookup city;
    ChatInfo::NameLookup goods;
};

// Built on first use, so the names can be set even while static objects of other files are being
// initialised.
Lookups& lookups() {
    static Lookups l;
    return l;
}

// Strict decimal: the whole field must be a number.
std::optional<int32_t> decimal(std::string_view text) {
    int32_t value = 0;
    // from_chars stops at the first character that is not part of the number, so the end is
    // compared too: "12" gives 12, while "12a", "+5", an empty field and a number beyond int32_t
    // give none.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> named(const ChatInfo::NameLookup& lookup, std::string_view field) {
    auto id = decimal(field);
    if (!id || !lookup) return std::nullopt;
    return lookup(*id);
}

}  // namespace

ChatInfo::ChatInfo() : bubble_id(ChatBubbleClient::DEFAULT_ID) {}

bool ChatInfo::isTextKey(std::string_view text) {
    // The length is in UTF-16 units, where a character outside the basic plane counts as two: "#"
    // with one such character already reaches 3.
    return !text.empty() && text[0] == '#' && engine::utf16Length(text) >= 3;
}

void ChatInfo::setCountryWarNames(NameLookup city, NameLookup goods) {
    lookups().city = std::move(city);
    lookups().goods = std::move(goods);
}

std::string ChatInfo::countryWarNotice(const std::string& text) {
    std::vector<std::string> fields = Tavrel::splitText(text, ',');
    const std::string_view kind = fields.empty() ? std::string_view() : std::string_view(fields[0]);
    // A missing field reads as empty, which decimal() rejects, so a notice cut short falls back to
    // its raw text without an index check.
    auto field = [&](size_t i) { return i < fields.size() ? std::string_view(fields[i]) : std::string_view(); };
    if (kind == kDeclare) {
        auto city = named(lookups().city, field(1));
        return city ? Lang::format(kDeclare, *city) : text;
    }
    if (kind == kUseGoods) {
        // For "COUNTRY_WAR_USE_GOODS_NOTIFY_MESSAGE,12,5" the city is looked up by 12 and the
        // goods by 5. If either has no name, the whole text is returned unchanged.
        auto city = named(lookups().city, field(1));
        auto goods = named(lookups().goods, field(2));
        return city && goods ? Lang::format(kUseGoods, *city, *goods) : text;
    }
    if (kind == kBattleResult) {
        // Fields 1 to 3 are read directly below, so the count must be checked first. Field 1 goes
        // in as it came; fields 2 and 3 are text keys and are localised.
        if (fields.size() < 4) return text;
        return Lang::format(kBattleResult, fields[1], Lang::get(fields[2]), Lang::get(fields[3]));
    }
    // Another text with the country-war prefix is taken as a text key as a whole, commas included.
    return Lang::get(text);
}

std::string ChatInfo::resolveText(ChatType type, const std::string& text) {
    // The "GUILD" and "COUNTRY_WAR" prefixes count in the guild channel only; elsewhere a text
    // starting with them is kept as it is.
    if (type != ChatType::GUILD) {
        if (!text.starts_with(kClickable) && isTextKey(text)) return Lang::get(text);
        return text;
    }
    if (text.starts_with(kCountryWar)) return countryWarNotice(text);
    if (text.starts_with(kGuild)) return Lang::get(text);
    return isTextKey(text) ? Lang::get(text) : text;
}

void ChatInfo::set(bool is_system, const ProtoMessage::MsgCoreUserInfo* sender, const std::string& text, ChatType type,
                   int32_t send_time_tick, const std::string& server, const std::string& language, int32_t bubble) {
    // A system line, or one without user info, keeps the defaults: no uid and if_self false.
    if (!is_system && sender) {
        uid = sender->uid();
        name = sender->name();
        face = sender->face();
        face_frame_id = sender->face_frame_id();
        zone = sender->zone();
        if_self = *uid == User::uid;
    }
    chat_type = type;
    message = resolveText(type, text);
    send_time = Tavrel::TimeUtil::GetStrHHmm(send_time_tick);
    time_tick = send_time_tick;
    server_name = server;
    language_channel = language;
    bubble_id = bubble;
}

ChatInfoPtr ChatInfo::fromHistory(const ProtoMessage::MsgChatMessageModel& model, ChatType chat_type) {
    auto info = std::make_shared<ChatInfo>();
    // A history line leaves the language channel empty; a push fills it from the message.
    info->set(model.is_system(), model.has_user_info() ? &model.user_info() : nullptr, model.message(), chat_type,
              model.send_time(), model.server_name(), std::string(), model.bubble_id());
    return info;
}

ChatInfoPtr ChatInfo::fromPush(const ProtoMessage::MsgChatMessageResult& message) {
    auto info = std::make_shared<ChatInfo>();
    info->set(message.is_system(), message.has_user_info() ? &message.user_info() : nullptr, message.message(),
              static_cast<ChatType>(message.chat_type()), message.send_time(), message.server_name(),
              message.languange_channel(), message.bubble_id());
    return info;
}

ChatInfoPtr ChatInfo::fromPrivate(const ProtoMessage::MsgCoreUserInfo& partner,
                                  const ProtoMessage::MsgChatPrivateMessageModel& message) {
    auto info = std::make_shared<ChatInfo>();
    info->chat_type = ChatType::PRIVATE;
    info->message = message.message();
    // The player's own line takes its name, face and zone from User, as the partner's profile
    // describes the other side. Its bubble is the one current when the record is built, not the
    // one in the message.
    if (message.uid_sender() == User::uid) {
        info->if_self = true;
        info->uid = User::uid;
        info->name = User::name;
        info->face = User::face;
        info->face_frame_id = User::face_frame_id;
        info->zone = User::zone;
        info->bubble_id = ChatBubbleManager::getInstance().current_id();
    } else {
        info->uid = partner.uid();
        info->name = partner.name();
        info->face = partner.face();
        info->face_frame_id = partner.face_frame_id();
        info->zone = partner.zone();
        info->bubble_id = message.bubble_id();
    }
    info->send_time = Tavrel::TimeUtil::GetStrHHmm(message.send_time());
    info->time_tick = message.send_time();
    return info;
}
