/*
 * Fills the rows of the entry dialog, server buttons and group buttons alike. The dialog creates a
 * row and calls Bind; a click goes back to it through SetEntrySelect or OnGroupSelect. The
 * highlight follows what the dialog says is selected, not a choice made by the row.
 */
#include "Game/Login/ui/EntryButtonUITpl.h"

#include "framework/core/TimeUtil.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<EntryButtonUITpl> kEntry{"Entry/Tpl/EntryButtonUITpl"};
const Tavrel::ScreenClass<EntryGroupButtonUITpl> kGroup{"CharacterSetting/Tpl/EntryGroupButtonUITpl"};
constexpr std::uint32_t kNew = 1;
constexpr int kFull = 1;
}  // namespace

void EntryButtonUITpl::OnAwake() {
    EntryButtonUITplGen::OnAwake();
    if (c_image_full) c_image_full->node()->setActive(false);
    if (c_image_normal) c_image_normal->node()->setActive(false);
}

void EntryButtonUITpl::Bind(EntryUIDialog* dialog, std::shared_ptr<EntryData> data) {
    dialog_ = dialog;
    entry = std::move(data);
    const auto& info = entry->entry;
    entry_id = info.entry_id();
    server_id = info.server_id();
    entry_name = info.entry_name();
    if (c_text_entry_name) c_text_entry_name->setText("JP-" + info.entry_name());
    // Either sign is enough: with is_new 0 and is_new_time 500, the badge shows while now is below
    // 500.
    bool isNew = info.is_new() == kNew || info.is_new_time() > Tavrel::TimeUtil::now();
    if (c_image_new) c_image_new->node()->setActive(isNew);
    if (c_image_full) c_image_full->node()->setActive(info.status() == kFull);
    bool selected = dialog && dialog->IsEntrySelected(*entry);
    // The entry member must be set before this, as SetEntrySelect copies it into the dialog's
    // selection.
    if (selected) dialog->SetEntrySelect(this);
    SetSelected(selected);
}

void EntryButtonUITpl::SetSelected(bool selected) {
    if (c_image_select) c_image_select->node()->setActive(selected);
}

void EntryButtonUITpl::_OnClickButton_entry() {
    Tavrel::uiHost().postSound("btn_choose", node());
    if (EntryUIDialog* dialog = dialog_.get()) dialog->SetEntrySelect(this);
}

void EntryGroupButtonUITpl::Bind(EntryUIDialog* dialog, const ProtoMessage::MsgEntryGroupInfo& info, bool selected) {
    dialog_ = dialog;
    group = info;
    if (c_text_name) c_text_name->setText(info.name());
    if (c_image_selected) c_image_selected->node()->setActive(selected);
}

void EntryGroupButtonUITpl::_OnClickButton_group() {
    EntryGroupButtonUITplGen::_OnClickButton_group();
    // A new group makes the dialog redraw and destroy its rows, this one included, so this call
    // stays last.
    if (EntryUIDialog* dialog = dialog_.get()) dialog->OnGroupSelect(group);
}
