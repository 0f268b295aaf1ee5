/*
 * Binds chat records to the widgets of a list cell. The group picks a sub-template by the record's
 * kind, lets it fill itself, marks the record for measuring and then switches the visible child.
 * Text and face templates pass the same record on to their shared header, then align their own
 * rows to the left or right. Set-up goes through Bind and runs once per component, while SetInfo
 * runs again whenever a cell is reused, so it has to overwrite what the previous record left
 * behind.
 */
#include "Game/Chat/ui/ChatMessageTemplates.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Game/Chat/ChatLinks.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Player/ChatBubbleManager.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/system/Clipboard.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/text/HyperlinkText.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace {

using WidgetRefs::show;

// Finds or adds the component and binds it at once, so a caller can use its widgets straight away.
// A missing binder gives null, which callers test before use.
template <class T>
T* attach(const engine::Ref<Tavrel::UIBinder>& binder) {
    if (!binder) return nullptr;
    T* ui = Tavrel::SceneObjectEx::AddComponentIfNeeded<T>(binder->node());
    if (ui) ui->Bind();
    return ui;
}

// Own lines sit on the right: the rows run from the right and the column hangs on its right edge.
void mirror(engine::HorizontalOrVerticalLayoutGroup* row, bool self) {
    if (!row) return;
    row->setReverseArrangement(self);
    row->setChildAlignment(self ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
}

// Changes the alignment only; reversing a column would turn its lines upside down.
void mirrorColumn(engine::Node* node, bool self) {
    if (!node) return;
    if (auto column = node->getComponent<engine::VerticalLayoutGroup>())
        column->setChildAlignment(self ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
}

}  // namespace

// The whole text must be consumed: "12" gives 12, while "12a", an empty text, "+5" and a number
// too large for int32_t give 0. "-3" is accepted as -3.
int32_t ChatLinkValue(std::string_view param) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), value);
    return error != std::errc() || end != param.data() + param.size() ? 0 : value;
}

void OpenChatLink(const std::string& param) {
    if (param.empty()) return;
    const int32_t value = ChatLinkValue(param);
    // 0 is also the parser's failure value, so no link kind can use it.
    if (value == 0) return;
    if (!followChatLink(static_cast<ChatLinkType>(value))) engine::log::warn("chat link {} names nothing", value);
}

// ---- header

void ChatMessageGeneralUITpl::OnAwake() {
    // OnAwake can be reached through Bind as well as directly; without this guard a second run
    // would add the avatar's click handler twice.
    if (_binded) return;
    _binded = true;
    ChatMessageGeneralUITplGen::OnAwake();
    if (c_img_face) {
        auto* button = c_img_face->node()->getOrAddComponent<engine::Button>();
        button->onClick.add({this, &ChatMessageGeneralUITpl::_OnClickFaceUITpl});
    }
}

void ChatMessageGeneralUITpl::OnShow() {
    ChatMessageGeneralUITplGen::OnShow();
    // The observer is held only while the header is shown. OnHide must detach with the same object
    // and method pair that is attached here.
    User::observer.attach(User::OBSERVER_FACE_CHANGE, {this, &ChatMessageGeneralUITpl::_OnFaceChanged});
}

void ChatMessageGeneralUITpl::OnHide() {
    ChatMessageGeneralUITplGen::OnHide();
    User::observer.detach(User::OBSERVER_FACE_CHANGE, {this, &ChatMessageGeneralUITpl::_OnFaceChanged});
}

// Rewrites the header for a new record. Visibility is set both ways, on and off, because the cell
// may last have shown a line of another kind.
void ChatMessageGeneralUITpl::SetInfo(const ChatViewInfoPtr& info) {
    if (!info) return;
    _view_info = info;
    const ChatInfoPtr& chat = info->chat_info();
    if (!chat) return;
    const ChatMessageType kind = info->message_type();
    const bool self = kind == ChatMessageType::Message_Self || kind == ChatMessageType::Message_Self_Face;
    // A line without a sender is the server's own.
    if (c_text_name) c_text_name->setText(chat->uid ? chat->name : Lang::get("SYSTEM_MSG"));
    std::string tag;
    if (!chat->server_name.empty()) tag = chat->server_name;
    // Outside the zone and guild channels a nonzero zone replaces the server name: server "S1"
    // with zone 7 gives the "Zone:" label followed by 7, while the same record in the guild
    // channel gives "S1".
    if (chat->chat_type != ChatType::ZONE && chat->chat_type != ChatType::GUILD && chat->zone != 0)
        tag = Lang::get("Zone:") + std::to_string(chat->zone);
    // A reused cell must not keep the previous sender's tag.
    if (c_text_server) c_text_server->setText(tag);
    if (c_text_time) c_text_time->setText(chat->send_time);
    show(c_text_time, !info->IsFaceImageMessage());
    show(c_text_name_bg, !self);
    // Only another player's text line offers the function button; own lines and faces do not.
    show(c_btn_gongneng, kind == ChatMessageType::Message);
    // The tag's parent is hidden as a whole, so no empty frame remains on own lines, on lines
    // without a sender or when the tag is empty.
    if (c_text_server && c_text_server->node()->parent())
        c_text_server->node()->parent()->setActive(!self && chat->uid.has_value() && !tag.empty());
    // The function panel may still be open from the record this cell showed before.
    show(c_bg_gongneng, false);
    mirror(c_row_head.get(), self);
    if (c_text_name_bg && c_text_name_bg->node()->parent())
        if (auto line = c_text_name_bg->node()->parent()->getComponent<engine::HorizontalLayoutGroup>())
            mirror(line.get(), self);
    // The name's parent is the row mirrored above, and the parent of that row is the column
    // aligned here.
    if (c_text_name_bg && c_text_name_bg->node()->parent() && c_text_name_bg->node()->parent()->parent())
        mirrorColumn(c_text_name_bg->node()->parent()->parent(), self);
    // Also called directly, because the observer reports later changes only and would not draw the
    // avatar of a newly bound record.
    _OnFaceChanged();
}

// Serves both SetInfo and the face observer, and ignores the argument. The avatar effect is
// decided by the first skin row whose small icon equals the sender's face; without a match it is
// hidden.
void ChatMessageGeneralUITpl::_OnFaceChanged(const engine::Any&) {
    if (!_view_info) return;
    const ChatInfoPtr& chat = _view_info->chat_info();
    bool advanced = false;
    if (chat)
        for (const auto& [id, row] : HeroSkinUnlockConfig::ConfigMap())
            if (row->avatar_icon_small == chat->face) {
                advanced = row->is_advanced;
                break;
            }
    show(c_gaojitouxiang_effect, advanced);
    if (c_image_frame) {
        auto* border = c_image_frame->node()->getOrAddComponent<FaceBorder>();
        border->LoadBorder(_view_info->frame_id(), -1);
    }
    if (c_img_face)
        if (auto sprite = Utils::loadUserFace(_view_info->face(), ownerKey())) c_img_face->setSprite(sprite);
}

void ChatMessageGeneralUITpl::_OnClickFaceUITpl() {
    Tavrel::uiHost().postSound("btn_click", node());
    // The sender's id is optional, so it must be tested before it is dereferenced. Lines without a
    // sender and the player's own avatar request nothing, though the click sound has already been
    // posted.
    if (!_view_info || !_view_info->chat_info() || !_view_info->chat_info()->uid) return;
    const std::string& uid = *_view_info->chat_info()->uid;
    if (uid.empty() || uid == User::uid) return;
    FriendCommand::GetOtherUserInfo(uid);
}

void ChatMessageGeneralUITpl::_OnClickbtn_copy() {
    ChatMessageGeneralUITplGen::_OnClickbtn_copy();
    // Copies the record's raw message, not the display text with its link markup that the bubble
    // may show.
    if (_view_info && _view_info->chat_info()) engine::clipboard::setText(_view_info->chat_info()->message);
    show(c_bg_gongneng, false);
}

// The caller says whether the click landed on the panel; a click elsewhere closes it.
void ChatMessageGeneralUITpl::CheckRaycastTargetGonegneng(bool click_on) {
    if (!click_on) show(c_bg_gongneng, false);
}

// ---- text lines

void ChatMessageUITpl::OnAwake() {
    if (_binded) return;
    _binded = true;
    ChatMessageUITplGen::OnAwake();
    _general_ui_tpl = attach<ChatMessageGeneralUITpl>(c_chatmessagegeneraluitpl);
    if (c_text_content) {
        c_text_content->on_href_click = [this](const std::string& href) { _OnHrefClick(href); };
        // The widest line must be read here, before any record is bound: _FitBubble overwrites
        // this same preferred width, so a later reading would return the last message's width as
        // the limit.
        if (auto element = c_text_content->node()->getComponent<engine::LayoutElement>())
            _widest_line = element->preferredSize(0);
    }
}

// With a widest line of 400, a text measuring 120.3 gets width 121 and one measuring 900 gets 400
// and wraps. Rounding up keeps a short text from wrapping for want of a fraction. A widest line of
// 0 means no limit was found, and the sizes stay as they are.
void ChatMessageUITpl::_FitBubble() {
    if (!c_text_content || _widest_line <= 0) return;
    auto element = c_text_content->node()->getComponent<engine::LayoutElement>();
    if (!element) return;
    const float width = std::min(std::ceil(c_text_content->preferredWidth()), _widest_line);
    element->setMinWidth(width);
    element->setPreferredWidth(width);
    // The bubble's picture would hold it at the picture's own width.
    if (!c_image_chatting) return;
    auto bubble = c_image_chatting->node()->getComponent<engine::LayoutElement>();
    if (!bubble) return;
    const engine::Padding pad = c_image_chatting->padding();
    // The padding is added on both sides: text width 121 with 10 left and 14 right makes a bubble
    // of 145.
    bubble->setPreferredWidth(width + pad.left + pad.right);
    bubble->setMinWidth(width + pad.left + pad.right);
}

void ChatMessageUITpl::SetInfo(const ChatViewInfoPtr& info) {
    // kind() is virtual, so the own-line subclass reuses this method yet accepts only its own
    // records. A refused record leaves the template unchanged.
    if (!info || info->message_type() != kind()) return;
    _view_info = info;
    if (_general_ui_tpl) _general_ui_tpl->SetInfo(info);
    const bool self = kind() == ChatMessageType::Message_Self;
    mirrorColumn(node(), self);
    mirror(c_row_bubble.get(), self);
    // The text has to be set before _FitBubble, which measures it.
    if (c_text_content) c_text_content->setHyperText(info->display_message());
    _FitBubble();
    show(c_image_chatting, true);
    show(c_text_content, true);
    _LoadChatBubble();
}

namespace {
// A bubble id without a config row leaves the target as it is. A row whose picture fails to load
// falls back to 1001.png.
void loadBubble(engine::Image* target, const ChatInfoPtr& chat, bool right, int64_t owner) {
    if (!target || !chat) return;
    auto row = ChatBubbleConfig::Get(chat->bubble_id);
    if (!row) return;
    auto sprite =
        Utils::loadSprite(std::string(ChatBubbleConfig::kFolder) + (right ? row->icon_right : row->icon_left), owner);
    if (!sprite) sprite = Utils::loadSprite(std::string(ChatBubbleConfig::kFolder) + "1001.png", owner);
    if (!sprite) return;
    target->setSprite(sprite);
    target->setColor(engine::Color(1, 1, 1, 1));
}
}  // namespace

void ChatMessageUITpl::_LoadChatBubble() {
    if (!_view_info || !c_image_chatting) return;
    auto image = c_image_chatting->node()->getComponent<engine::Image>();
    loadBubble(image.get(), _view_info->chat_info(), false, ownerKey());
}

// Differs from the base version only in taking the row's right-hand picture.
void ChatMessageSelfUITpl::_LoadChatBubble() {
    if (!_view_info || !c_image_chatting) return;
    auto image = c_image_chatting->node()->getComponent<engine::Image>();
    loadBubble(image.get(), _view_info->chat_info(), true, ownerKey());
}

void ChatMessageUITpl::_OnHrefClick(const std::string& param) { OpenChatLink(param); }

// ---- faces

void ChatMessageFaceUITpl::OnAwake() {
    if (_binded) return;
    _binded = true;
    ChatMessageFaceUITplGen::OnAwake();
    _general_ui_tpl = attach<ChatMessageGeneralUITpl>(c_chatmessagegeneraluitpl);
}

void ChatMessageFaceUITpl::SetInfo(const ChatViewInfoPtr& info) {
    if (!info || info->message_type() != kind()) return;
    _view_info = info;
    if (_general_ui_tpl) _general_ui_tpl->SetInfo(info);
    const bool self = kind() == ChatMessageType::Message_Self_Face;
    mirrorColumn(node(), self);
    mirror(c_row_face.get(), self);
    // For a face record the display message is the path of the picture, not text to show.
    if (c_face_img)
        if (auto sprite = Utils::loadSprite(info->display_message(), ownerKey())) c_face_img->setSprite(sprite);
}

// ---- system and date lines

void ChatMessageSystemUITpl::OnAwake() {
    if (_binded) return;
    _binded = true;
    ChatMessageSystemUITplGen::OnAwake();
}

void ChatMessageSystemUITpl::SetInfo(const ChatViewInfoPtr& info) {
    if (!info || info->message_type() != ChatMessageType::System) return;
    if (c_text_content) c_text_content->setHyperText(info->display_message());
    // Kept so the group can reach the record and flag its size after this call.
    _view_info = info;
}

void ChatMessageTimeUITpl::OnAwake() {
    if (_binded) return;
    _binded = true;
    ChatMessageTimeUITplGen::OnAwake();
}

void ChatMessageTimeUITpl::SetInfo(const ChatViewInfoPtr& info) {
    if (!info || info->message_type() != ChatMessageType::Time) return;
    if (c_text_shijian) c_text_shijian->setText(info->display_message());
    _view_info = info;
}

// ---- group

void ChatMessageGroupUITpl::OnAwake() {
    if (_binded) return;
    _binded = true;
    ChatMessageGroupUITplGen::OnAwake();
    // sub() indexes this array by the numeric value of ChatMessageType, so the order here must
    // follow that enum. A new kind needs an entry here, in the toggle list below and in the
    // array's size.
    _group = {attach<ChatMessageUITpl>(c_chatmessageuitpl),
              attach<ChatMessageFaceUITpl>(c_chatmessagefaceuitpl),
              attach<ChatMessageSelfUITpl>(c_chatmessageselfuitpl),
              attach<ChatMessageFaceSelfUITpl>(c_chatmessagefaceselfuitpl),
              attach<ChatMessageSystemUITpl>(c_chatmessagesystemuitpl),
              attach<ChatMessageTimeUITpl>(c_chatmessagetimeuitpl)};
    if (c_toggle_group) {
        _toggle_group_ex = c_toggle_group->node()->getOrAddComponent<Tavrel::ToggleGroupEx>();
        _toggle_group_ex->_group_items.clear();
        // Same order as _group. A missing template still takes a null slot, or the later indices
        // would shift.
        for (const auto& binder : {c_chatmessageuitpl, c_chatmessagefaceuitpl, c_chatmessageselfuitpl,
                                   c_chatmessagefaceselfuitpl, c_chatmessagesystemuitpl, c_chatmessagetimeuitpl})
            _toggle_group_ex->_group_items.push_back(binder ? binder->node() : nullptr);
        _toggle_group_ex->_current_index = -1;
    }
}

// Casting to size_t turns a negative kind into a huge index, so one comparison rejects both ends
// and gives null.
IChatMessageUI* ChatMessageGroupUITpl::sub(ChatMessageType kind) const {
    auto i = static_cast<size_t>(kind);
    return i < _group.size() ? _group[i] : nullptr;
}

void ChatMessageGroupUITpl::SetInfo(const ChatViewInfoPtr& info) {
    if (!info) return;
    IChatMessageUI* ui = sub(info->message_type());
    if (!ui) return;
    ui->SetInfo(info);
    // Null here means the sub-template has not accepted a record yet, so there is nothing to flag.
    if (!ui->view_info()) return;
    // The record is shared with the list's controller, which reads this flag right after the call
    // to decide whether the cell is measured again.
    ui->view_info()->size_changed = true;
    if (_toggle_group_ex) _toggle_group_ex->SetIndex(static_cast<int>(info->message_type()));
}
