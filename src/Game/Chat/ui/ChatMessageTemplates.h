#pragma once
// The cell of a chat list: one group that holds a template per record kind and shows the one of the record
// bound to the cell (another player's text or face, the player's own text or face, a system line, a date line).
// The four message templates share a header: avatar, frame, name, server or zone tag, time and the line's
// function buttons. Link taps in a text line open what the link names.

#include <array>
#include <string>

#include "ChatMessageFaceUITplGen.h"
#include "ChatMessageGeneralUITplGen.h"
#include "ChatMessageGroupUITplGen.h"
#include "ChatMessageSystemUITplGen.h"
#include "ChatMessageTimeUITplGen.h"
#include "ChatMessageUITplGen.h"
#include "Game/Chat/ChatViewInfo.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ToggleGroupEx;
}

class IChatMessageUI {
  public:
    virtual ~IChatMessageUI() = default;
    virtual const ChatViewInfoPtr& view_info() const = 0;
    virtual void Bind() = 0;
    virtual void SetInfo(const ChatViewInfoPtr& info) = 0;
    virtual void ResetInfo() {}
};

// What every sub-template holds: the record shown, and a set-up that runs once.
template <class Gen>
class ChatSubTemplate : public Gen, public IChatMessageUI {
  public:
    const ChatViewInfoPtr& view_info() const override { return _view_info; }
    void Bind() override { this->OnAwake(); }

  protected:
    ChatViewInfoPtr _view_info;
    bool _binded = false;
};

// What a link in a chat line opens: what the feature that registered its number says (Game/Chat/ChatLinks.h);
// anything else opens nothing.
void OpenChatLink(const std::string& param);
// The link kind a link's parameter names: its decimal value, 0 for anything that is not a whole number.
int32_t ChatLinkValue(std::string_view param);

class ChatMessageGeneralUITpl : public UICodeGenerate::ChatMessageGeneralUITplGen {
  public:
    void Bind() { OnAwake(); }
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void SetInfo(const ChatViewInfoPtr& info);
    void CheckRaycastTargetGonegneng(bool click_on);

  protected:
    void _OnClickbtn_copy() override;

  private:
    void _OnFaceChanged(const engine::Any& = {});
    void _OnClickFaceUITpl();
    bool _binded = false;
    ChatViewInfoPtr _view_info;
};

class ChatMessageUITpl : public ChatSubTemplate<UICodeGenerate::ChatMessageUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ChatViewInfoPtr& info) override;

  protected:
    virtual ChatMessageType kind() const { return ChatMessageType::Message; }
    virtual void _LoadChatBubble();
    void _OnHrefClick(const std::string& param);
    // Sizes the bubble to its text: as wide as a short message, wrapping a long one at the widest line.
    void _FitBubble();
    ChatMessageGeneralUITpl* _general_ui_tpl = nullptr;
    float _widest_line = 0;
};

class ChatMessageSelfUITpl : public ChatMessageUITpl {
  protected:
    ChatMessageType kind() const override { return ChatMessageType::Message_Self; }
    void _LoadChatBubble() override;
};

class ChatMessageFaceUITpl : public ChatSubTemplate<UICodeGenerate::ChatMessageFaceUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ChatViewInfoPtr& info) override;

  protected:
    virtual ChatMessageType kind() const { return ChatMessageType::Message_Face; }
    ChatMessageGeneralUITpl* _general_ui_tpl = nullptr;
};

class ChatMessageFaceSelfUITpl : public ChatMessageFaceUITpl {
  protected:
    ChatMessageType kind() const override { return ChatMessageType::Message_Self_Face; }
};

class ChatMessageSystemUITpl : public ChatSubTemplate<UICodeGenerate::ChatMessageSystemUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ChatViewInfoPtr& info) override;
};

class ChatMessageTimeUITpl : public ChatSubTemplate<UICodeGenerate::ChatMessageTimeUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ChatViewInfoPtr& info) override;
};

class ChatMessageGroupUITpl : public UICodeGenerate::ChatMessageGroupUITplGen {
  public:
    void OnAwake() override;
    void Bind() { OnAwake(); }
    void SetInfo(const ChatViewInfoPtr& info);
    // The sub-template of a kind, for tests.
    IChatMessageUI* sub(ChatMessageType kind) const;

  private:
    std::array<IChatMessageUI*, 6> _group{};
    Tavrel::ToggleGroupEx* _toggle_group_ex = nullptr;
    bool _binded = false;
};
