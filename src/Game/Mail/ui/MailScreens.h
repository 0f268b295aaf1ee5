#pragma once
// The mailbox list, its rows, and the letter of one mail with its attachments.
//
//   MailUIDialog::Open();   // the lobby's mail button: the rows come from the mail held, no request goes out
//
// A row's title is cut to 12 characters; the letter shows the whole title, the body and the attachments, claims
// and deletes, and steps to the previous or next mail. Links in a body open only web addresses.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/Mail/MailProxy.h"
#include "MailContentUIDialogGen.h"
#include "MailItemUITplGen.h"
#include "MailUIDialogGen.h"
#include "engine/core/Callback.h"

class ItemMailUITpl : public engine::FreshCloneable<ItemMailUITpl, UICodeGenerate::MailItemUITplGen> {
  public:
    int64_t _mail_id = 0;
    engine::Callback<void(ItemMailUITpl*)> func_click;
    void setInfo(const ProtoMessage::MsgCoreMailInfo& mail);

  protected:
    void _OnClickButton_item() override;
};

class MailUIDialog : public UICodeGenerate::MailUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Mail/MailUIDialog";
    // The parameter is not read: the list always opens at the top.
    static void Open(const std::string& param = {});
    MailUIDialog();

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

    void _onMailUpdateList(const engine::Any& = {});
    void _onMailUpdateItem(const engine::Any& mail_id);
    void OnReadedMail(int64_t mail_id);
    void _onGetContent(ItemMailUITpl* row);
    const std::vector<engine::Ref<ItemMailUITpl>>& rows() const { return _lst_item; }

  protected:
    void _OnClickBtn_deleteall() override;
    void _OnClickbtn_receiveall() override;
    void _OnClickButton_close() override;

  private:
    void updateItem(int64_t mail_id);
    std::vector<engine::Ref<ItemMailUITpl>> _lst_item;
    ScreenTemplatePool<ItemMailUITpl> _pool;
};

class MailContentUIDialog : public UICodeGenerate::MailContentUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Mail/MailContentUIDialog";
    // The loaded letter, or null.
    static MailContentUIDialog* Instance();

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void updateMailInfo(const MailRef& mail);
    void _onContentUpdate(const engine::Any& content);
    void _onShowMail(const engine::Any& mail);
    void _onUpdateItem(const engine::Any& mail_id);
    void _setSli();
    void _OnHrefClick(const std::string& href);
    const MailRef& current() const { return _current_info; }

  protected:
    void _OnClickBtn_close() override;
    void _OnClickBtn_delete() override;
    void _OnClickButton_get() override;
    void _OnClickButton_pre() override;
    void _OnClickButton_next() override;

  private:
    void close();
    MailRef _current_info;
    engine::Ref<engine::VerticalLayoutGroup> sli;
};

// A server text of a mail: a multilingual text in the game's language (English when it has none), else the
// localised text of a key or format key. A title loses its line breaks.
std::string ResolveMailText(const std::string& text, bool is_title);
// A letter's body as its dialog shows it: resolved, its escaped line breaks made breaks, and cut with a note after
// its first twenty thousand characters.
std::string ReadableLetter(const std::string& content);
// Whether a link of a mail body may be opened: web pages only (http or https), as one argument to the opener.
bool MailLinkAllowed(const std::string& href);
