/*
 * Keeps the player's bubbles by id together with the id in use. A refresh rebuilds the whole map
 * from the reply, while a change moves using_id at once and leaves the new bubble's flag and the
 * observers to the reply.
 */
#include "Game/Chat/ChatBubbleManager.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Player/User.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"

void ChatBubbleConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, id, _name, quality, icon_thing, icon_left, icon_right);
}

std::string ChatBubbleClient::name() const { return config ? config->name() : std::string(); }

engine::Shared<engine::Sprite> ChatBubbleClient::LoadBubble(int64_t owner_key) const {
    if (!config) return nullptr;
    return Utils::loadSprite(std::string(Utils::kPictureRoot) + "Icon/ChatBubble/" + config->icon_left, owner_key);
}

void ChatBubbleManager::RefreshBubbleList(Action callback) {
    // One callback is held: a second refresh before the reply replaces the first one's.
    _list_callback = std::move(callback);
    GameService::HttpPost<ProtoMessage::MsgGetChatBubbleResult>(
        "lobby/out/get_chat_bubble", User::packHttpParam(), {this, &ChatBubbleManager::onList}, {}, false, false, true);
}

void ChatBubbleManager::onList(const ProtoMessage::MsgGetChatBubbleResult& result) {
    all_bubbles.clear();
    for (const auto& info : result.bubble_infoes()) {
        // When an id comes twice, the first entry is kept.
        if (all_bubbles.contains(info.bubble_id())) continue;
        all_bubbles[info.bubble_id()] = ChatBubbleClient{ChatBubbleConfig::Get(info.bubble_id()), info};
    }
    // After a refresh a current id that is not in the list becomes 0.
    using_id = all_bubbles.contains(result.current_id()) ? result.current_id() : 0;
    if (_list_callback) _list_callback();
}

void ChatBubbleManager::ChangeBubbleTo(int32_t bubble_id, Action callback) {
    if (!all_bubbles.contains(bubble_id) || bubble_id == using_id) return;
    if (auto* old = all_bubbles.find(using_id)) old->msg_info.set_is_on(false);
    using_id = bubble_id;
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/set_chat_bubble", User::packHttpParam({{"bubble_id", bubble_id}}),
        {this,
         [this, bubble_id, callback](const ProtoMessage::MsgResultCodeOnly&) {
             // Looked up again by id, because a refresh may have rebuilt the map since the request
             // was sent and a pointer taken then would dangle.
             auto* bubble = all_bubbles.find(bubble_id);
             if (bubble) bubble->msg_info.set_is_on(true);
             Observer::getInstance().update(ObserverCode::SET_BUBBLE, bubble_id);
             if (callback) callback();
         }},
        {}, false, false, true);
}
