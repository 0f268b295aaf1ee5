#pragma once
// The exploration board's pop-ups: the reward offer of the token's cell (claimed after a rewarded video), the
// confirmation when the offer is closed, and the stamina purchase.

#include <cstdint>

#include "TanxianBuyStaminaUIDialogGen.h"
#include "TanxianCloseConfirmUIDialogGen.h"
#include "TanxianGridUIDialogGen.h"

class TanxianGridUIDialog : public UICodeGenerate::TanxianGridUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Tanxian/TanxianGridUIDialog";
    // Opens the offer of a cell's reward kind.
    static void Open(int32_t cfg_id);
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_confirm() override;
    void _OnClickButton_close() override;
};

class TanxianCloseConfirmUIDialog : public UICodeGenerate::TanxianCloseConfirmUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Tanxian/TanxianCloseConfirmUIDialog";
    static void Close();

  protected:
    void _OnClickButton_giveup() override;
    void _OnClickButton_view() override;
};

class TanxianBuyStaminaUIDialog : public UICodeGenerate::TanxianBuyStaminaUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Tanxian/TanxianBuyStaminaUIDialog";
    static constexpr int kMaxCount = 99;
    static void Open();
    static void Close();
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int count() const { return _count; }

  protected:
    void _OnClickButton_add() override;
    void _OnClickButton_sub() override;
    void _OnClickButton_confirm() override;
    void _OnChangeInputField_count() override;

  private:
    void _draw();
    int _count = 1;
};
