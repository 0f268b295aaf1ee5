#pragma once
// The rename pop-up: the first rename is free, later ones cost gold (the server decides the price charged).
// An unchanged, blank-led, empty, banned or too wide name is refused here with a toast and nothing is sent;
// a refused request keeps the dialog open and the old name.

#include "ChangeNameUIDialogGen.h"

class ChangeNameUIDialog : public UICodeGenerate::ChangeNameUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/ChangeNameUIDialog";
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_cancel() override;

  private:
    void onRenamed();
};
