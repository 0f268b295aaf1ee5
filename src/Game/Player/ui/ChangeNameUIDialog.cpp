/*
 * Shows the current name for editing, with either the free notice or the gold cost, and sends the
 * new name once it passes the local checks. Each failed check shows its own message and returns,
 * leaving the dialog open for another try. A successful change comes back through onRenamed(),
 * which closes the dialog.
 */
#include "Game/Player/ui/ChangeNameUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"

namespace {
const Tavrel::ScreenClass<ChangeNameUIDialog> kChangeName{ChangeNameUIDialog::PREFAB_PATH};
}

void ChangeNameUIDialog::OnShowDialog(const engine::Any& param) {
    ChangeNameUIDialogGen::OnShowDialog(param);
    c_inputfield_name->setTextWithoutNotify(User::name);
    // One flag drives both layouts, so the free notice and the gold parts are never shown
    // together.
    bool free = !User::has_change_name;
    c_go_gold_tips->node()->setActive(!free);
    c_text_free_tips->node()->setActive(free);
    c_image_gold->node()->setActive(!free);
    if (free) {
        c_text_free_tips->setText(Lang::get("CHANGE_NAME_FREE_TIPS"));
        return;
    }
    c_text_tips->setText(
        Lang::format("CHANGE_NAME_COST_TIPS", Tavrel::CommonGlobalConfig::Instance().RENAME_GOLD_COST));
    c_image_gold->setSprite(Utils::loadMoneyIcon(static_cast<int>(ServerShared::MoneyType::GOLD), ownerKey()));
}

void ChangeNameUIDialog::_OnClickButton_ok() {
    ChangeNameUIDialogGen::_OnClickButton_ok();
    std::string name = c_inputfield_name->text();
    // Tested first, so pressing OK on the untouched name gets the message about no change,
    // whatever the name contains.
    if (name == User::name) {
        Prompt::autoAlert(Lang::get("NAME_NO_CHANGE"));
        return;
    }
    // An empty entry has no first character to test; it is refused like a blank-led one.
    if (name.empty() || name.front() == ' ') {
        Prompt::autoAlert(Lang::get("NAME_BLANK_SPACE"));
        return;
    }
    if (!Tavrel::ShieldWordManager::getInstance().CheckStringValid(name)) {
        Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
        return;
    }
    // The dialog is not closed here. It waits for onRenamed(), so the typed name is still in the
    // field if that callback does not come.
    User::changeName(name, {this, &ChangeNameUIDialog::onRenamed});
}

void ChangeNameUIDialog::onRenamed() {
    Prompt::autoAlert(Lang::get("CHANGE_SUCCESS"));
    Tavrel::PopUpManager::Instance()->RemovePopUp(this);
}

void ChangeNameUIDialog::_OnClickButton_cancel() {
    ChangeNameUIDialogGen::_OnClickButton_cancel();
    Tavrel::PopUpManager::Instance()->RemovePopUp(this);
}
