/*
 * Fills the chat page's pooled items. A conversation entry takes its labels, avatar and unread
 * badge from a server summary in ShowInfo, which also stores the sender's id that a later tap uses
 * to request that conversation. Picture items share one sprite loader, and the item type passed as
 * Self supplies the path.
 */
#include "Game/Chat/ui/ChatItems.h"

#include "Game/Chat/ChatPrivateProxy.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/FacePackageConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/widgets/IconPlayerUITpl.h"
#include "engine/core/StartOverInstance.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/util/Date.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

using Tavrel::TimeUtil;

void PrivateItemUITpl::OnAwake() {
    PrivateItemUITplGen::OnAwake();
    if (c_iconplayeruitpl)
        _icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_iconplayeruitpl->node());
}

std::string PrivateItemUITpl::TimeText(int32_t end_send_time) {
    const int32_t now = TimeUtil::now();
    // The order of the tests matters: yesterday usually falls in this week too, so it must be
    // caught before the weekday branch.
    if (TimeUtil::isSameDay(end_send_time, now)) return Lang::get("今天");
    if (TimeUtil::IsAfterOfToday(end_send_time)) return Lang::get("昨天");
    if (TimeUtil::isSameWeek(end_send_time, now))
        return Lang::get(engine::weekdayName(engine::dayOfWeek(TimeUtil::timestampToDateTime(end_send_time))));
    return TimeUtil::GetStrMMDDHHMM(end_send_time);
}

void PrivateItemUITpl::ShowInfo(const ProtoMessage::MsgChatPrivateMessageNumModel& summary) {
    _uid = summary.uid_sender();
    // ShowInfo may run before OnAwake has set the icon, so it is fetched here as well.
    if (!_icon && c_iconplayeruitpl)
        _icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconPlayerUITpl>(c_iconplayeruitpl->node());
    if (_icon) _icon->SetInfo(summary.user_info().face(), summary.user_info().face_frame_id());
    if (c_text_name) c_text_name->setText(summary.user_info().name());
    if (c_time_shijian) c_time_shijian->setText(TimeText(summary.end_send_time()));
    const int32_t unread = summary.no_read_num();
    // A count of 0 hides c_img_hong and leaves the number's text alone; 99 reads "99" and 100
    // reads "99+".
    if (c_img_hong) c_img_hong->node()->setActive(unread >= 1);
    if (unread >= 1 && c_chat_num) c_chat_num->setText(unread > 99 ? std::string("99+") : std::to_string(unread));
    if (c_text_qianming)
        c_text_qianming->setText(ChatProxy::Instance().FacePackageName(summary.message()) ? Lang::get("[表情]")
                                                                                          : summary.message());
    // Must follow the text changes above, since the layout is computed from them.
    if (c_text_bg) engine::layout::rebuildImmediate(c_text_bg->node());
}

void PrivateItemUITpl::_OnClickbtn_chat() {
    PrivateItemUITplGen::_OnClickbtn_chat();
    ChatPrivateCommand::GetPrivateMessage(_uid);
}

template <class Self, class Gen>
engine::Shared<engine::Sprite> PictureItemUITpl<Self, Gen>::loadPicture(const std::string& path, long long owner) {
    return Utils::loadSprite(path, owner);
}
// The loader's body is in this file, so another item type needs its own instantiation here or it
// will not link.
template class PictureItemUITpl<FaceItemUITpl, UICodeGenerate::FaceItemUITplGen>;
template class PictureItemUITpl<EmojiItemUITpl, UICodeGenerate::EmojiItemUITplGen>;

std::string FaceItemUITpl::picturePath(const std::string& image_name) {
    return FacePackageConfig::facePath(image_name);
}

EmojiItemUITplPool& EmojiItemUITplPool::getInstance() {
    return engine::instanceUntilStartOver<EmojiItemUITplPool>([] { return new EmojiItemUITplPool; });
}
