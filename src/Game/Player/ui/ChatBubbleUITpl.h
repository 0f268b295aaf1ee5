#pragma once
// One owned chat bubble: its picture and name, and either the in-use mark or the use button.

#include <optional>

#include "ChatBubbleUITplGen.h"
#include "Game/Player/ChatBubbleManager.h"
#include "engine/core/Callback.h"

class ChatBubbleUITpl : public UICodeGenerate::ChatBubbleUITplGen {
  public:
    using UseCallback = engine::Callback<void(ChatBubbleUITpl*)>;

    void SetInfo(const ChatBubbleClient& bubble, UseCallback use_cb);
    void SetUsing(bool in_use);
    void Refresh();
    // The bubble's row id; -1 without a row; the default bubble when the item holds none.
    int32_t current_id() const;
    bool is_on() const { return _bubble_client && _bubble_client->msg_info.is_on(); }

  protected:
    void _OnClickButton_commit() override;

  private:
    UseCallback _use_cb;
    std::optional<ChatBubbleClient> _bubble_client;
};
