/*
 * Connects chat to the network. Static initialisers register a login step and the receivers that
 * hand the histories of the user-data reply to the channel proxies. The login step subscribes to
 * pushed lines, which are decoded, checked for success and passed to ChatProxy. Sending and
 * translating are posts whose replies come back through one shared Replies object.
 */
#include "Game/Chat/ChatCommand.h"

#include "Game/Chat/ChatProxy.h"
#include "Game/Common/PushRead.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "UserProtocol.pb.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/LogService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"

namespace {

constexpr uint32_t kSuccess = 1;
// Guards against a repeated login step, which would register the push handler a second time.
bool _init = false;

const bool kLoginStep = LoginStartup::add("ChatCommand.initialize", [] { ChatCommand::initialize(); });

// The user-data reply's histories and the language-channel table, in the holders' order.
const bool kHistories = [] {
    using Result = ProtoMessage::MsgLobbyUserInfoResult;
    // A history missing from the reply is handed on as nullptr, so the proxy can tell it from one
    // that is present but empty. The other history receivers do the same.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::WorldChat, {+[](const Result& r) {
            ChatChannelProxy::World().onGetInfo(r.has_world_chat_info() ? &r.world_chat_info() : nullptr);
        }});
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::ZoneChat, {+[](const Result& r) {
            ChatChannelProxy::Zone().onGetInfo(r.has_zone_chat_info() ? &r.zone_chat_info() : nullptr);
        }});
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::GuildChat, {+[](const Result& r) {
            ChatChannelProxy::Guild().onGetInfo(r.has_guild_chat_info() ? &r.guild_chat_info() : nullptr);
        }});
    UserParts::setInfoReceiver(UserParts::InfoHolder::LanguageChatChannels, {+[](const Result& r) {
                                   ChatChannelProxy::Language().setLanguageChannel(r.language_chat_channel_str());
                               }});
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::LanguageChat, {+[](const Result& r) {
            ChatChannelProxy::Language().onGetInfo(r.has_language_chat_info() ? &r.language_chat_info() : nullptr);
        }});
    // Returned only to give the constant a value; initialising that constant is what runs the
    // registrations above.
    return true;
}();

// The receiver object for the replies and the push, since the functions of a namespace have no
// object of their own to register.
struct Replies : engine::Object {
    void onSent(const ProtoMessage::MsgSendChatResult& result) { ChatCommand::onSent(result); }
    void onTranslated(const ChatInfoPtr& info, const ProtoMessage::MsgTranslateTextResult& result) {
        // With another code nobody is notified, so the line keeps the text it has.
        if (result.result_code() != kSuccess) return;
        ChatProxy::Instance().observer().update(ObserverCode::TRANSLATE_TEXT,
                                                ChatProxy::Translate{info, result.translatedtext()});
    }
};

// Built on first use and kept until the program exits, so a late reply still finds its receiver.
Replies& replies() {
    static Replies r;
    return r;
}

}  // namespace

namespace ChatCommand {

void initialize() {
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_CHAT_MESSAGE,
                                          {&replies(), [](Tavrel::NetData& data) { _onChatMessage(data); }});
}

void _onChatMessage(Tavrel::NetData& data) {
    // The push carries its message as a string, which is decoded here before the common path takes
    // it.
    ProtoMessage::MsgChatMessageResult message;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), message);
    onChatMessage(message);
}

void onChatMessage(const ProtoMessage::MsgChatMessageResult& message) {
    if (!Utils::resultSuccess(message.result_code())) return;
    ChatProxy::Instance().onChatMessage(message);
}

void sendMessage(ChatType chat_type, const std::string& message, bool if_use_shield) {
    if (message.empty()) {
        Prompt::autoAlert(Lang::get("CHAT_MESSAGE_EMPTY"));
        return;
    }
    // The word check is made locally and before the post, so a refused text costs no request.
    if (if_use_shield && !Tavrel::ShieldWordManager::getInstance().CheckStringValid(message)) {
        Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
        return;
    }
    // need_shield goes out as false whichever value if_use_shield has; that flag only steers the
    // check above.
    GameService::HttpPost<ProtoMessage::MsgSendChatResult>(
        "lobby/out/chat_send_message",
        UserSession::packHttpParam({{"chat_type", static_cast<int32_t>(chat_type)},
                                    {"message", message},
                                    {"need_shield", false},
                                    {"ipAddress", Tavrel::IPManager::GetIP(Tavrel::IPManager::ADDRESSFAM::IPv4)}}),
        {&replies(), &Replies::onSent}, {}, true, false, true);
}

void onSent(const ProtoMessage::MsgSendChatResult& result) {
    // A time of 0 or less ends here without an alert; a positive one is formatted as a date and
    // shown. The sent line itself is not stored here.
    if (result.ban_chat_time() <= 0) return;
    Prompt::alertOK(Lang::format("STOP_CHAT_TIPS", Tavrel::TimeUtil::GetStrYMMDDHHMMSS(result.ban_chat_time())), "");
}

void TransLateText(const ChatInfoPtr& info) {
    if (!info) return;
    // The lambda holds a share of the record, so it outlives the request, and the observers get
    // the same record the translation was asked for.
    GameService::HttpPost<ProtoMessage::MsgTranslateTextResult>(
        "lobby/out/google_cloud_translation_translate",
        UserSession::packHttpParam(
            {{"message", info->message}, {"targetLangType", static_cast<int32_t>(LangBase::getLangType())}}),
        {&replies(),
         [info](const ProtoMessage::MsgTranslateTextResult& result) { replies().onTranslated(info, result); }},
        {}, true, false, true);
}

}  // namespace ChatCommand
