/*
 * Fills a panel with one item per chat bubble and lets the player change the bubble in use.
 * SetInfo() asks ChatBubbleManager for its list, and onList() builds the items from all_bubbles
 * when that is answered. A use press comes back through _OnBubbleCallBack(), which sends the
 * change and moves _using only in the reply. The buttons here just close the surrounding dialog.
 */
#include "Game/Player/ui/ChangeAvatarChatBubbleUITpl.h"

#include "Game/Player/ui/ChangeAvatarUIDialog.h"
#include "Game/Player/widgets/ItemSpawn.h"
#include "framework/ui/PopUpManager.h"

void ChangeAvatarChatBubbleUITpl::clear() {
    for (auto& item : _bubbles)
        if (item) item->node()->destroy();
    _bubbles.clear();
    _using = nullptr;
}

void ChangeAvatarChatBubbleUITpl::OnDestroyed() {
    clear();
    ChangeAvatarChatBubbleUITplGen::OnDestroyed();
}

// Clearing before the request keeps old items from standing while it is out. onList() clears
// again, because two SetInfo() calls in a row can bring two replies, and the second would
// otherwise add every bubble twice.
void ChangeAvatarChatBubbleUITpl::SetInfo() {
    clear();
    ChatBubbleManager::getInstance().RefreshBubbleList({this, &ChangeAvatarChatBubbleUITpl::onList});
}

void ChangeAvatarChatBubbleUITpl::onList() {
    clear();
    for (const auto& [id, bubble] : ChatBubbleManager::getInstance().all_bubbles) {
        ChatBubbleUITpl* item = spawnItem<ChatBubbleUITpl>(c_bubble_content->node());
        if (!item) continue;
        item->node()->setActive(true);
        item->SetInfo(bubble, {this, &ChangeAvatarChatBubbleUITpl::_OnBubbleCallBack});
        item->node()->setAsLastSibling();
        _bubbles.emplace_back(item);
        // The first bubble that is on wins; later ones never replace it.
        if (!_using && bubble.msg_info.is_on()) _using = item;
    }
}

void ChangeAvatarChatBubbleUITpl::_OnBubbleCallBack(ChatBubbleUITpl* item) {
    // With no bubble known to be in use, presses are ignored, as is a press on the current one.
    if (!_using || !item || item == _using.get()) return;
    _switching = item;
    ChatBubbleManager::getInstance().ChangeBubbleTo(item->current_id(), {this, [this] {
                                                                             if (_using) _using->Refresh();
                                                                             _using = _switching;
                                                                             if (_using) _using->Refresh();
                                                                         }});
}

void ChangeAvatarChatBubbleUITpl::closeDialog() {
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<ChangeAvatarUIDialog>())
        Tavrel::PopUpManager::Instance()->RemovePopUp(dialog);
}

void ChangeAvatarChatBubbleUITpl::_OnClickButton_chat_bubble_cancel() {
    ChangeAvatarChatBubbleUITplGen::_OnClickButton_chat_bubble_cancel();
    closeDialog();
}

void ChangeAvatarChatBubbleUITpl::_OnClickButton_chat_bubble_commit() {
    ChangeAvatarChatBubbleUITplGen::_OnClickButton_chat_bubble_commit();
    closeDialog();
}

void ChangeAvatarChatBubbleUITpl::_OnClickButton_close_0() {
    ChangeAvatarChatBubbleUITplGen::_OnClickButton_chat_bubble_cancel();
    closeDialog();
}
