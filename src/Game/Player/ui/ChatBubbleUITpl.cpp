/*
 * Fills one chat bubble item from a copy of its record and shows either the in-use mark or the use
 * button. A press hands the item itself to the stored callback; switching the bubble in use is
 * left to that callback.
 */
#include "Game/Player/ui/ChatBubbleUITpl.h"

#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ChatBubbleUITpl> kChatBubble{ChatBubbleUITpl::OBJECT_TEMPLATE_PATH};
}

void ChatBubbleUITpl::SetInfo(const ChatBubbleClient& bubble, UseCallback use_cb) {
    _use_cb = std::move(use_cb);
    _bubble_client = bubble;
    c_text_name->setText(bubble.name());
    // When no sprite is loaded, the picture already in the image stays.
    if (auto sprite = bubble.LoadBubble(ownerKey())) c_image_bubble->setSprite(sprite);
    SetUsing(bubble.msg_info.is_on());
}

void ChatBubbleUITpl::SetUsing(bool in_use) {
    c_img_using->node()->setActive(in_use);
    c_button_commit->node()->setActive(!in_use);
}

// Reads the bubble again from the manager, which holds the in-use flags.
void ChatBubbleUITpl::Refresh() {
    if (!_bubble_client) return;
    const auto* bubble = ChatBubbleManager::getInstance().all_bubbles.find(_bubble_client->msg_info.bubble_id());
    // A bubble the manager no longer lists is redrawn from the item's own copy. The callback is
    // passed by value, so SetInfo can move it back into the same field.
    SetInfo(bubble ? *bubble : *_bubble_client, _use_cb);
}

int32_t ChatBubbleUITpl::current_id() const {
    if (!_bubble_client) return ChatBubbleClient::DEFAULT_ID;
    return _bubble_client->config ? _bubble_client->config->id : -1;
}

void ChatBubbleUITpl::_OnClickButton_commit() {
    ChatBubbleUITplGen::_OnClickButton_commit();
    if (_bubble_client && _use_cb) _use_cb(this);
}
