/*
 * Shows the mailbox as a list of pooled rows and a single mail as a letter, both drawing on
 * MailProxy. A click on a row goes through func_click to the list dialog, which looks the mail up
 * again, marks it read and opens the letter with the MailRef as its parameter. The letter fills
 * its title, time and attachments at once, but requests its body, which arrives later through an
 * observer. Both dialogs attach their observers on show and detach them on hide, and they spawn
 * pooled objects under their own id so that each gives back only its own.
 */
#include "Game/Mail/ui/MailScreens.h"
#include "Game/Item/Thing.h"

#include "Game/Common/TextUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Mail/MailScreens.h"
#include "engine/render/Image.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/Global.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/HyperlinkText.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/AppInfo.h"

using ProtoMessage::MsgCoreMailInfo;

namespace {
const Tavrel::ScreenClass<MailUIDialog> kList{MailUIDialog::PREFAB_PATH};
const Tavrel::ScreenEntry<MailScreen> kMailScreen{[](const MailScreen&) { MailUIDialog::Open(); }};
const Tavrel::ScreenClass<MailContentUIDialog> kContent{MailContentUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemMailUITpl> kRow{ItemMailUITpl::OBJECT_TEMPLATE_PATH};

constexpr std::size_t kTitleLength = 12;
// A letter shows this many characters at most: the letter holds some nine hundred a screen, so this is over twenty
// screens, longer than any letter a reader goes through (a season's patch notes are a few thousand), and it keeps
// the letter's shaping and drawing within a frame whatever a server sends. The rest is left out with a note.
constexpr int kLetterUnits = 20000;
constexpr float kSliDelaySeconds = 0.05f;
constexpr float kSliMinHeight = 220.0f;
constexpr char kItemSeparator = '|';

Observer& bus() { return MailProxy::getInstance().observer(); }

void setActive(engine::Component* c, bool on) {
    if (c) c->node()->setActive(on);
}

std::string timeText(int32_t send_time) { return Tavrel::TimeUtil::GetStrYMMDDHHMMSS(send_time); }

// A text counts as multilingual only when '^', '<' and '>' all occur and it is no format key. A
// title such as "a<b>" has no '^' and so goes to Lang::get as a key.
bool isMultilingual(const std::string& text) {
    return !LangBase::IsFormat(text) && text.find('^') != std::string::npos && text.find('<') != std::string::npos &&
           text.find('>') != std::string::npos;
}

// Given to the row pool as its reset: it drops the click target, so a row kept for reuse no longer
// points at a dialog.
void clearRow(ItemMailUITpl* row) { row->func_click = {}; }

template <class T>
T payload(const engine::Any& any, T fallback) {
    // A value that is missing or of another type gives the fallback, so each caller decides what
    // that means: -1 for a mail id, null for a mail, an empty text for a body.
    if (auto* v = any.tryGet<T>()) return *v;
    return fallback;
}
}  // namespace

std::string ResolveMailText(const std::string& text, bool is_title) {
    if (!isMultilingual(text)) return Lang::get(text);
    auto parts = Utils::SplitContents(text, is_title);
    // The player's language wins, then English. A multilingual text with neither gives an empty
    // string, not its raw markup.
    if (auto it = parts.find(LangBase::getLangType()); it != parts.end()) return it->second;
    if (auto it = parts.find(LanguageType::EN); it != parts.end()) return it->second;
    return {};
}

std::string ReadableLetter(const std::string& content) {
    // The two characters backslash and n become a real line break after resolving, so this also
    // covers texts that come from the language table.
    std::string body = Tavrel::StringUtil::ReplaceAll(ResolveMailText(content, false), "\\n", "\n");
    // The limit applies to the resolved text, so the other languages of a multilingual body do not
    // count towards it.
    if (!engine::richtext::showsMoreThan(body, kLetterUnits)) return body;
    return Tavrel::HyperlinkText::cutSource(body, kLetterUnits) + "…\n\n" + Lang::get("MAIL_LETTER_CUT");
}

// --- the row ---

void ItemMailUITpl::setInfo(const MsgCoreMailInfo& mail) {
    // The id is all a row keeps of its mail: updateItem finds the row by it, and _onGetContent
    // fetches the mail with it.
    _mail_id = mail.mail_id();
    // Resolving has to come before the cut; twelve characters of a raw multilingual text could end
    // inside its language markers.
    c_text_title->setText(Tavrel::StringUtil::LimitRichLength(ResolveMailText(mail.title(), true), kTitleLength));
    c_text_time->setText(timeText(mail.send_time()));
    setActive(c_image_read.get(), mail.readed());
    setActive(c_image_not_read.get(), !mail.readed());
    setActive(c_image_bg.get(), !mail.readed());
    // Without an attachment both icons are off; with one, exactly one of them is on, chosen by
    // whether it was claimed.
    const bool has_attachment = !mail.attachment().empty();
    setActive(c_image_attachment_has_get.get(), has_attachment && mail.gained());
    setActive(c_image_attachment_not_get.get(), has_attachment && !mail.gained());
}

void ItemMailUITpl::_OnClickButton_item() {
    MailItemUITplGen::_OnClickButton_item();
    if (func_click) func_click(this);
}

// --- the list ---

void MailUIDialog::Open(const std::string&) {
    Tavrel::PopUpManager::instance().AddPopUp<MailUIDialog>({{}, true, true, 0.5f});
}

MailUIDialog::MailUIDialog() : _pool({&clearRow}) {}

void MailUIDialog::OnShowDialog(const engine::Any& param) {
    MailUIDialogGen::OnShowDialog(param);
    // Nothing in this method fills the list: rows are made only in _onMailUpdateList, which is
    // reached through this observer.
    bus().attach(MailProxy::OBSERVER_MAIL_UPDATE_LIST, {this, &MailUIDialog::_onMailUpdateList});
    bus().attach(MailProxy::OBSERVER_MAIL_UPDATE_ITEM, {this, &MailUIDialog::_onMailUpdateItem}, false);
    MailProxy::getInstance().OnReadedMail.add({this, &MailUIDialog::OnReadedMail});
}

void MailUIDialog::OnHideDialog() {
    MailUIDialogGen::OnHideDialog();
    bus().detach(MailProxy::OBSERVER_MAIL_UPDATE_LIST, {this, &MailUIDialog::_onMailUpdateList});
    bus().detach(MailProxy::OBSERVER_MAIL_UPDATE_ITEM, {this, &MailUIDialog::_onMailUpdateItem});
    // The rows return to the pool, which stays loaded for the next show; its assets are unloaded
    // only in OnDestroyed.
    _pool.DespawnToHideLayer(static_cast<int>(id()));
    _lst_item.clear();
    MailProxy::getInstance().OnReadedMail.remove({this, &MailUIDialog::OnReadedMail});
}

void MailUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    MailUIDialogGen::OnDestroyed();
}

void MailUIDialog::_onMailUpdateList(const engine::Any&) {
    const int group = static_cast<int>(id());
    // The list is rebuilt from nothing: the old rows go back first, so none is left over from a
    // mail that is no longer held.
    _pool.DespawnToHideLayer(group);
    _lst_item.clear();
    for (const auto& mail : MailProxy::getInstance().mail_list()) {
        ItemMailUITpl* row = _pool.Spawn(c_mail_content ? c_mail_content->node() : nullptr, group);
        // A mail whose row cannot be spawned is skipped, and _lst_item never holds a null from
        // here.
        if (!row) continue;
        // A reused row may still sit at its old place among its siblings; moving each one to the
        // end makes the screen order follow mail_list.
        row->node()->setAsLastSibling();
        _lst_item.emplace_back(row);
        row->setInfo(*mail);
        row->func_click = {this, &MailUIDialog::_onGetContent};
    }
    // The Chinese texts are keys for Lang::get. The first says the mailbox is empty, the second
    // that mails already claimed or older than 15 days are deleted automatically. The choice
    // depends on the rows spawned, not on the mails held.
    c_text_tips->setText(Lang::get(_lst_item.empty() ? "邮箱为空" : "已领取奖励或者超过15天的邮件自动删除"));
}

void MailUIDialog::updateItem(int64_t mail_id) {
    auto it =
        std::find_if(_lst_item.begin(), _lst_item.end(), [&](const auto& r) { return r && r->_mail_id == mail_id; });
    // A mail without a row is ignored; new mails appear only through a full list update.
    if (it == _lst_item.end()) return;
    // A mail still held is redrawn in its row; one the proxy no longer has falls through and loses
    // its row.
    if (MailRef mail = MailProxy::getInstance().getMail(mail_id)) return (*it)->setInfo(*mail);
    // The pointer is taken out first because erase invalidates the iterator, and the pool still
    // needs the row.
    ItemMailUITpl* row = it->get();
    _lst_item.erase(it);
    _pool.DespawnToHideLayer(row);
}

void MailUIDialog::_onMailUpdateItem(const engine::Any& mail_id) { updateItem(payload<int64_t>(mail_id, -1)); }

void MailUIDialog::OnReadedMail(int64_t mail_id) { updateItem(mail_id); }

void MailUIDialog::_onGetContent(ItemMailUITpl* row) {
    if (!row) return;
    // The mail may have gone since the row was drawn, so it is looked up again and a null ends the
    // click.
    MailRef mail = MailProxy::getInstance().getMail(row->_mail_id);
    if (!mail) return;
    MailCommand::ReadedMail(mail->mail_id());
    row->setInfo(*mail);
    // The parameter must be a MailRef, since the letter's OnShowDialog reads exactly that type and
    // treats anything else as no mail.
    Tavrel::PopUpManager::instance().AddPopUp<MailContentUIDialog>({mail, true, true, 0.5f});
}

void MailUIDialog::_OnClickBtn_deleteall() { MailProxy::getInstance().batchDeleteAll(); }

void MailUIDialog::_OnClickbtn_receiveall() { MailProxy::getInstance().batchGetRewardAll(); }

// The dialog base closes the pop-up on this button as well.
void MailUIDialog::_OnClickButton_close() { Tavrel::uiHost().postSound("btn_close", node()); }

// --- the letter ---

MailContentUIDialog* MailContentUIDialog::Instance() {
    return Tavrel::UIManager::instance().GetUI<MailContentUIDialog>();
}

void MailContentUIDialog::OnShowDialog(const engine::Any& param) {
    MailContentUIDialogGen::OnShowDialog(param);
    // The layout group is looked up on the first show and kept for later ones.
    if (!sli && c_sli_view) sli = c_sli_view->node()->getComponent<engine::VerticalLayoutGroup>().get();
    // The observers are attached before updateMailInfo runs, because that call requests the body
    // and the answer comes back through one of them.
    bus().attach(MailProxy::OBSERVER_MAIL_UPDATE_ITEM, {this, &MailContentUIDialog::_onUpdateItem}, false);
    bus().attach(MailProxy::OBSERVER_MAIL_CONTENT_UPDATE, {this, &MailContentUIDialog::_onContentUpdate}, false);
    bus().attach(MailProxy::OBSERVER_MAIL_SHOW, {this, &MailContentUIDialog::_onShowMail}, false);
    const MailRef* mail = param.tryGet<MailRef>();
    updateMailInfo(mail ? *mail : nullptr);
    if (c_text_content)
        c_text_content->on_href_click = [self = engine::Ref<MailContentUIDialog>(this)](const std::string& href) {
            if (self) self->_OnHrefClick(href);
        };
}

void MailContentUIDialog::OnHideDialog() {
    MailContentUIDialogGen::OnHideDialog();
    bus().detach(MailProxy::OBSERVER_MAIL_UPDATE_ITEM, {this, &MailContentUIDialog::_onUpdateItem});
    bus().detach(MailProxy::OBSERVER_MAIL_CONTENT_UPDATE, {this, &MailContentUIDialog::_onContentUpdate});
    bus().detach(MailProxy::OBSERVER_MAIL_SHOW, {this, &MailContentUIDialog::_onShowMail});
    if (c_text_content) c_text_content->on_href_click = nullptr;
    // This icon pool is a shared instance, so the dialog's id as group limits the return to the
    // icons spawned here.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
}

void MailContentUIDialog::updateMailInfo(const MailRef& mail) {
    // Null is kept as well: the widgets stay as they were, and claim and delete then do nothing.
    _current_info = mail;
    if (!mail) return;
    // Only the body has to be requested; _onContentUpdate puts it in when it arrives.
    MailCommand::getMailContent(mail->mail_id());
    c_text_time->setText(timeText(mail->send_time()));
    c_text_title->setText(ResolveMailText(mail->title(), true));
    setActive(c_img_letteropen.get(), true);
    if (mail->attachment().empty()) {
        setActive(c_img_shadowyellow.get(), false);
        setActive(c_canvas_attachment.get(), false);
        setActive(c_button_get.get(), false);
        setActive(c_image_attachment_has_get.get(), false);
        setActive(c_image_attachment_not_get.get(), false);
        return;
    }
    setActive(c_canvas_attachment.get(), true);
    const bool gained = mail->gained();
    setActive(c_button_get.get(), !gained);
    setActive(c_img_shadowyellow.get(), !gained);
    setActive(c_image_attachment_has_get.get(), gained);
    setActive(c_image_attachment_not_get.get(), !gained);

    const int group = static_cast<int>(id());
    auto& icons = UIThingClickTipsPool::getInstance();
    // This method runs again for each mail shown in the open dialog, so the previous mail's icons
    // go back before new ones are spawned.
    icons.DespawnToHideLayer(group);
    const std::string& items = mail->attachment();
    // Splits the attachment text at '|'. For "a|b" the pieces start at 0 and 2, then start becomes
    // 4, past the size of 3, and the loop ends.
    for (std::size_t start = 0; start <= items.size();) {
        std::size_t end = items.find(kItemSeparator, start);
        if (end == std::string::npos) end = items.size();
        std::string part = items.substr(start, end - start);
        // Advancing before the empty check keeps the loop moving, so "a||b" skips its middle piece
        // instead of repeating it.
        start = end + 1;
        if (part.empty()) continue;
        ThingPtr thing = ThingFactory::ReadThing(part, "mail list reply, attachment");
        UIThingClickTips* icon = icons.Spawn(c_content_attachment ? c_content_attachment->node() : nullptr, group);
        if (!icon) continue;
        icon->node()->setAsLastSibling();
        if (thing && thing->count() > 0) icon->showThing(thing, false, true, false, false, true);
    }
}

void MailContentUIDialog::_onShowMail(const engine::Any& mail) { updateMailInfo(payload<MailRef>(mail, nullptr)); }

void MailContentUIDialog::_onContentUpdate(const engine::Any& content) {
    if (c_text_content) c_text_content->setHyperText(ReadableLetter(payload<std::string>(content, {})));
    // _setSli reads the canvas height, which the new body and the rebuild below can change, so it
    // runs a moment later rather than here.
    Tavrel::Global::Instance()->registerScheduleOnce(kSliDelaySeconds, {this, &MailContentUIDialog::_setSli});
    setActive(c_img_letteropen.get(), true);
    if (c_canvas_content && c_canvas_content->node()->parent())
        engine::layout::rebuildImmediate(c_canvas_content->node()->parent());
}

void MailContentUIDialog::_setSli() {
    if (!sli || !c_canvas_content) return;
    const float height = c_canvas_content->node()->rect().height;
    // Pads a short letter up to the minimum: a height of 180 gets a spacing of 40, and 220 or more
    // gets none.
    sli->setSpacing(height >= kSliMinHeight ? 0.0f : kSliMinHeight - height);
}

void MailContentUIDialog::_onUpdateItem(const engine::Any& mail_id) {
    // Updates for other mails are ignored, as is any update while no mail is shown.
    if (!_current_info || payload<int64_t>(mail_id, -1) != _current_info->mail_id()) return;
    // The mail is fetched anew and redrawn in full, which also requests its body again. If the
    // proxy no longer holds it, the letter closes.
    if (MailRef mail = MailProxy::getInstance().getMail(_current_info->mail_id())) return updateMailInfo(mail);
    close();
}

// Only web pages open from a mail: a body is text another party wrote, and a local file, a program or a store
// link must not start from it.
bool MailLinkAllowed(const std::string& href) { return platform::isWebUrl(href); }

void MailContentUIDialog::_OnHrefClick(const std::string& href) {
    if (!MailLinkAllowed(href)) {
        engine::log::warn("a mail link that is no web address was not opened");
        return;
    }
    platform::openUrl(href);
}

void MailContentUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void MailContentUIDialog::_OnClickBtn_close() {
    Tavrel::uiHost().postSound("btn_close", node());
    close();
}

void MailContentUIDialog::_OnClickButton_get() {
    if (!_current_info) return;
    // Only an unclaimed attachment sends a request. The buttons are not touched here; they change
    // when an item update reaches _onUpdateItem.
    if (!_current_info->gained() && !_current_info->attachment().empty())
        return MailCommand::getMailReward(_current_info->mail_id());
    Prompt::autoAlert(Lang::get("MAIL_NO_REWARD"));
}

void MailContentUIDialog::_OnClickBtn_delete() {
    if (!_current_info) return;
    // A mail with an unclaimed attachment is not deleted; the player gets a prompt instead.
    if (_current_info->attachment().empty() || _current_info->gained()) {
        MailCommand::deleteMail(_current_info->mail_id());
        return close();
    }
    Prompt::autoAlert(Lang::get("MAIL_HAVE_REWARD"));
}

void MailContentUIDialog::_OnClickButton_pre() {
    // The dialog does not switch mails itself: it names the current one, or -1 for none, and a
    // mail to show comes in through _onShowMail.
    MailProxy::getInstance().showPreMail(_current_info ? _current_info->mail_id() : -1);
}

void MailContentUIDialog::_OnClickButton_next() {
    MailProxy::getInstance().showNextMail(_current_info ? _current_info->mail_id() : -1);
}
