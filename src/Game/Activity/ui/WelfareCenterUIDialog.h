#pragma once
// The welfare centre: three free-reward pages behind three tabs, the exploration board (1), the ad gifts (2) and
// the turntable (3). The dialog owns only the frame: it builds the pages into its tabs, picks the page that
// opens first (the given one, else the first tab with a lit red point), hides the tabs whose feature is closed,
// and masks input while a page animates.
//
//   WelfareCenterUIDialog::Open();     // the first page with something to claim
//   WelfareCenterUIDialog::Open("3");  // the turntable

#include <string>

#include "NuteXianliUITplGen.h"
#include "WelfareCenterUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/ui/widgets/PanelToggleControl.h"

// The ad gift page: two daily gifts of gold, each claimed by watching one video.
class NuteXianliUITpl : public engine::FreshCloneable<NuteXianliUITpl, UICodeGenerate::NuteXianliUITplGen> {
  public:
    static constexpr int kAdSlot = 1000;
    static constexpr int kFailReason = 1000;
    static constexpr const char* kPlacement = "NuteXianli";

    void OnShow() override;
    void OnHide() override;
    void RefreshUI(const engine::Any& = {});
    void ChangeState();
    void OnSecondUpdate();

  protected:
    void _OnClickButton_gift1_receive() override;
    void _OnClickButton_gift2_receive() override;

  private:
    void _Receive(int gift_no);
};

class WelfareCenterUIDialog : public UICodeGenerate::WelfareCenterUIDialogGen, public Tavrel::IPanelToggleControlOwner {
  public:
    static constexpr const char* PREFAB_PATH = "Event/WelfareCenterUIDialog";
    enum Page { TANXIAN = 1, NUTEXIANLI = 2, TURNTABLE = 3 };

    // Opens the dialog; a page number picks the page, as a jump link does.
    static void Open(const std::string& param = {});
    // Whether the dialog is open now.
    static bool IsOpen();
    // Shows or hides the input mask over the open dialog.
    static void SetUIMask(bool shown);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void ShowPanel(int type) override;
    bool IfPanelShowed(int type) override;
    void SetMask(bool value);

  protected:
    void _OnClickButton_close() override;
    void _OnClickToggle_tanxian(bool on) override;
    void _OnClickToggle_nutexianli(bool on) override;
    void _OnClickToggle_turntable(bool on) override;

  private:
    Tavrel::PanelToggleControl _panel_control;
};
