#include "Game/Player/ChatBubbleManager.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Item/Thing.h"
#include "Game/Player/UserSession.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
// Chat-bubble items take their name, picture, quality and description from the bubble table.
const bool kChatBubbleThingRows = [] {
    ThingRows::set(ThingType::ChatBubble, [](int id) -> std::optional<ThingRow> {
        auto row = ChatBubbleConfig::Get(id);
        if (!row) return std::nullopt;
        return ThingRow{
            .name = row->name(), .icon = row->icon_thing, .quality = row->quality, .description = row->desc()};
    });
    return true;
}();
}  // namespace

void ChatBubbleConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _name, quality, icon_thing, icon_left, icon_right, _desc);
}

std::string ChatBubbleClient::name() const { return config ? config->name() : std::string(); }

engine::Shared<engine::Sprite> ChatBubbleClient::LoadBubble(int64_t owner_key) const {
    if (!config) return nullptr;
    return Utils::loadSprite(std::string(ChatBubbleConfig::kFolder) + config->icon_left, owner_key);
}

int32_t ChatBubbleManager::current_id() const {
    const auto* bubble = all_bubbles.find(_current_using);
    if (!bubble) return ChatBubbleClient::DEFAULT_ID;
    return bubble->id();
}

void ChatBubbleManager::RefreshBubbleList(Action callback) {
    _list_callback = std::move(callback);
    GameService::HttpPost<ProtoMessage::MsgGetChatBubbleResult>(
        "lobby/out/get_chat_bubble", UserSession::packHttpParam(), {this, &ChatBubbleManager::_OnUpdateGetBubble}, {},
        false, false, true);
}

void ChatBubbleManager::_OnUpdateGetBubble(const ProtoMessage::MsgGetChatBubbleResult& result) {
    all_bubbles.clear();
    for (const auto& info : result.bubble_infoes()) {
        if (all_bubbles.contains(info.bubble_id())) continue;
        all_bubbles[info.bubble_id()] = ChatBubbleClient{ChatBubbleConfig::Get(info.bubble_id()), info};
    }
    _current_using = all_bubbles.contains(result.current_id()) ? result.current_id() : 0;
    _accepted_using = _current_using;
    const auto* held = all_bubbles.find(_accepted_using);
    _accepted_on = held && held->msg_info.is_on();
    if (_list_callback) _list_callback();
}

void ChatBubbleManager::ChangeBubbleTo(int32_t bubble_id, Action callback) {
    if (!all_bubbles.contains(bubble_id) || bubble_id == _current_using) return;
    if (auto* old = all_bubbles.find(_current_using)) old->msg_info.set_is_on(false);
    _current_using = bubble_id;
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/set_chat_bubble", UserSession::packHttpParam({{"bubble_id", bubble_id}}),
        {this,
         [this, bubble_id, callback](const ProtoMessage::MsgResultCodeOnly&) {
             _accepted_using = bubble_id;
             _accepted_on = true;
             auto* bubble = all_bubbles.find(_current_using);
             if (bubble) bubble->msg_info.set_is_on(true);
             Observer::getInstance().update(ObserverCode::SET_BUBBLE, bubble ? *bubble : ChatBubbleClient{});
             if (callback) callback();
         }},
        {this, [this, bubble_id](ServerShared::ResultCode code,
                                 const std::string& msg) { return onSwitchRefused(bubble_id, code, msg); }},
        false, false, true);
}

// A refused switch puts back the bubble the server last accepted, unless a later switch has already moved on
// (its own reply decides then), so two quick switches that are both refused end on the server's bubble whichever
// reply comes first. The refusal itself is shown as any other: the code's handler or its text; a lost or
// unreadable reply toasts its text.
bool ChatBubbleManager::onSwitchRefused(int32_t chosen, ServerShared::ResultCode code, const std::string& msg) {
    if (_current_using == chosen) {
        _current_using = all_bubbles.contains(_accepted_using) ? _accepted_using : 0;
        if (auto* held = all_bubbles.find(_current_using)) held->msg_info.set_is_on(_accepted_on);
    }
    if (code == ServerShared::ResultCode::FAIL) {
        Prompt::autoAlert(msg);
        return true;
    }
    return false;
}

template class Tavrel::ConfigSingleton<ChatBubbleConfigManager>;
