#pragma once
// The language choice: one toggle per language plus the default entry ("LANG_SYSTEM", which saves no explicit
// language). Confirming a different choice asks once more, saves it under "Lang" and restarts the client; the
// same choice only toasts "LANG_REPEAT". The choice is read afresh from the setting each time it shows.

#include <array>
#include <string>
#include <string_view>

#include "framework/ui/UIDialog.h"

namespace Tavrel {

class LanguageUIDialog : public UIDialog {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/LanguageUIDialog";
    // Toggle key and the value it selects, in binding order.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kToggles = {{
        {"Toggle_system", "LANG_SYSTEM"},
        {"Toggle_CN", "CN"},
        {"Toggle_TC", "TC"},
        {"Toggle_EN", "EN"},
        {"Toggle_KOR", "KOR"},
        {"Toggle_FR", "FR"},
        {"Toggle_TH", "TH"},
        {"Toggle_VN", "VN"},
        {"Toggle_PT", "PT"},
        {"Toggle_ID", "ID"},
        {"Toggle_SP", "SP"},
        {"Toggle_RU", "RU"},
        {"Toggle_DE", "DE"},
        {"Toggle_JP", "JP"},
    }};

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    const std::string& selected() const { return _lang_select; }

  protected:
    virtual void _OnClickButton_confirm();
    virtual void _OnClickButton_close() { postSound("btn_click"); }
    // The toggle of that key changed.
    virtual void _OnClickToggle(std::string_view value, bool on);

  private:
    std::string_view _getToggleSelect() const;
    std::string _lang_select;
    std::string _lang_default;
};

}  // namespace Tavrel
