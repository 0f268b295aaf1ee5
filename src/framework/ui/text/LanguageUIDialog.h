#pragma once
// The language choice: one toggle per language plus the default entry ("LANG_SYSTEM", which saves no explicit
// language). Confirming a different choice asks once more, saves it under "Lang" and restarts the client; the
// same choice only toasts "LANG_REPEAT". The choice is read afresh from the setting each time it shows.

#include <array>
#include <string>
#include <string_view>

#include "LanguageUIDialogGen.h"
#include "framework/ui/UIDialog.h"

namespace Tavrel {

class LanguageUIDialog : public UICodeGenerate::LanguageUIDialogGen {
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

    void OnShowDialog(const engine::Any& param = {}) override;
    const std::string& selected() const { return _lang_select; }

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickToggle_system(bool on) override { _OnClickToggle("LANG_SYSTEM", on); }
    void _OnClickToggle_CN(bool on) override { _OnClickToggle("CN", on); }
    void _OnClickToggle_TC(bool on) override { _OnClickToggle("TC", on); }
    void _OnClickToggle_EN(bool on) override { _OnClickToggle("EN", on); }
    void _OnClickToggle_KOR(bool on) override { _OnClickToggle("KOR", on); }
    void _OnClickToggle_FR(bool on) override { _OnClickToggle("FR", on); }
    void _OnClickToggle_TH(bool on) override { _OnClickToggle("TH", on); }
    void _OnClickToggle_VN(bool on) override { _OnClickToggle("VN", on); }
    void _OnClickToggle_PT(bool on) override { _OnClickToggle("PT", on); }
    void _OnClickToggle_ID(bool on) override { _OnClickToggle("ID", on); }
    void _OnClickToggle_SP(bool on) override { _OnClickToggle("SP", on); }
    void _OnClickToggle_RU(bool on) override { _OnClickToggle("RU", on); }
    void _OnClickToggle_DE(bool on) override { _OnClickToggle("DE", on); }
    void _OnClickToggle_JP(bool on) override { _OnClickToggle("JP", on); }
    // A toggle changed: the generated sound, then the choice.
    void _OnClickToggle(std::string_view value, bool on);

  private:
    std::string_view _getToggleSelect() const;
    std::string _lang_select;
    std::string _lang_default;
};

}  // namespace Tavrel
