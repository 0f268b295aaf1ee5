#pragma once
// The chat-bubble panel of the avatar dialog: the owned bubbles, the one in use marked, and a switch sent at
// once by a bubble's use button. Each SetInfo fetches the list again and rebuilds every item.

#include <vector>

#include "ChangeAvatarChatBubbleUITplGen.h"
#include "Game/Player/ui/ChatBubbleUITpl.h"

class ChangeAvatarChatBubbleUITpl : public UICodeGenerate::ChangeAvatarChatBubbleUITplGen {
  public:
    void SetInfo();
    const std::vector<engine::Ref<ChatBubbleUITpl>>& items() const { return _bubbles; }

  protected:
    void _OnClickButton_chat_bubble_cancel() override;
    void _OnClickButton_chat_bubble_commit() override;
    void _OnClickButton_close_0() override;
    void OnDestroyed() override;

  private:
    void clear();
    void onList();
    void _OnBubbleCallBack(ChatBubbleUITpl* item);
    void closeDialog();

    std::vector<engine::Ref<ChatBubbleUITpl>> _bubbles;
    engine::Ref<ChatBubbleUITpl> _using;
    engine::Ref<ChatBubbleUITpl> _switching;
};
