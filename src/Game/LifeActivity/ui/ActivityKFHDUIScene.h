#pragma once
// The server-opening event's scene: six tab toggles, each shown while its tab runs, over one panel at a time. It
// opens on the last shown tab with a red dot, else on the first shown tab.
//
//   ActivityKFHDUIScene::Open();

#include <string>

#include "ActivityKFHDUISceneGen.h"
#include "framework/ui/widgets/PanelToggleControl.h"

class ActivityKFHDUIScene : public UICodeGenerate::ActivityKFHDUISceneGen {
  public:
    // The parameter is not read.
    static void Open(const std::string& param = {});
    // Which tab an opening starts on: the last shown one with a red dot, else the first shown one, else 0.
    static int startTab(const std::vector<std::pair<bool, bool>>& shown_and_dot);

    void OnAwake() override;
    void OnPush(const engine::Any& param = {}) override;
    int shownTab() const { return panel_control.GetCurrentShowType(); }

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;
    void _OnClickButton_qmkh(bool on) override;
    void _OnClickButton_tsjl(bool on) override;
    void _OnClickButton_tshj(bool on) override;
    void _OnClickButton_charge(bool on) override;
    void _OnClickButton_charge_keep(bool on) override;
    void _OnClickButton_cost(bool on) override;

  private:
    void refreshTabImages();
    Tavrel::PanelToggleControl panel_control;
};
