/*
 * Holds the saved language setting twice, as read on showing and as last ticked, and acts on
 * confirm only when the two differ. Toggle clicks change just the ticked copy. Saving and
 * restarting wait for the OK of a second prompt.
 */
#include "framework/ui/text/LanguageUIDialog.h"

#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Tavrel {

namespace {
const ScreenClass<LanguageUIDialog> kLanguage{LanguageUIDialog::PREFAB_PATH};
}

std::string_view LanguageUIDialog::_getToggleSelect() const {
    // A saved value that no row holds ends at the first row, as the system entry does; "TH" gives
    // "Toggle_TH".
    for (auto [key, value] : kToggles)
        if (value == _lang_select && value != LangBase::LANG_SYSTEM) return key;
    return kToggles[0].first;
}

void LanguageUIDialog::OnShowDialog(const engine::Any& param) {
    UIDialog::OnShowDialog(param);
    _lang_select = LangBase::getLangSet();
    _lang_default = _lang_select;
    widgets::setToggle(bound(_getToggleSelect()), true, false);
}

void LanguageUIDialog::_OnClickToggle(std::string_view value, bool on) {
    postSound("btn_click");  // what every generated toggle handler does
    // An off event leaves the choice alone, so the order of on and off events does not matter.
    if (on) _lang_select = std::string(value);
}

void LanguageUIDialog::_OnClickButton_confirm() {
    LanguageUIDialogGen::_OnClickButton_confirm();
    if (_lang_default == _lang_select) {
        Prompt::autoAlert(Lang::get("LANG_REPEAT"));
        return;
    }
    std::string question = Lang::format("LANG_CONFIRM", Lang::get(_lang_select));
    Prompt::OKCancel options;
    // Copied, so that the language saved is the one named in the question, even if _lang_select
    // changes before the answer.
    std::string choice = _lang_select;
    options.ok_click_callback = {this, [choice] {
                                     uiHost().setLocalString(std::string(LangBase::LANG_KEY), choice);
                                     uiHost().restartApplication();
                                 }};
    Prompt::alertOKCancel(question, std::move(options));
}

}  // namespace Tavrel
