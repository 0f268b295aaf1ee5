#pragma once
// The drawn faces of the ad gift page, the gold charge tab, the adventure's ad reward dialog and the review
// pop-up. Each holds the page's state object of the same
// name (AdLoginUITpl.h, PanelGoldChargeUITpl.h), runs it as the page shows and hides, follows it each frame and
// hands the button presses to it. The event centre and the package centre place them as their tabs.

#include "AdLoginUITplGen.h"
#include "AdRewardAlertUIDialogGen.h"
#include "CommentGuideUIDialogGen.h"
#include "PanelGoldChargeUITplGen.h"
#include "platform/AdLoginUITpl.h"
#include "platform/AdRewardAlertUIDialog.h"
#include "platform/CommentGuideUIDialog.h"
#include "platform/PanelGoldChargeUITpl.h"

namespace platform::views {

class AdLoginUITpl : public UICodeGenerate::AdLoginUITplGen {
  public:
    AdLoginUITpl() { wantUpdate(true); }

  protected:
    void OnShow() override;
    void OnHide() override;
    void update() override;
    void _OnClickButton_gift1_receive() override;
    void _OnClickButton_gift2_receive() override;

  private:
    ::AdLoginUITpl page_;
};

class PanelGoldChargeUITpl : public UICodeGenerate::PanelGoldChargeUITplGen {
  public:
    PanelGoldChargeUITpl() { wantUpdate(true); }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void update() override;
    void _OnClickImage_vip_from_bg() override;
    void _OnClickImage_vip_to_bg() override;
    void _OnClickimg_help() override;

  private:
    void syncTile(size_t index);
    ::PanelGoldChargeUITpl page_;
    // The pack each tile was last given, so that a tile is drawn again only when its pack changes.
    ChargeManager::Product drawn_[::PanelGoldChargeUITpl::kTiles];
};

// Shown with an AdventureInfo as its parameter; it closes itself once its state is closed.
class AdRewardAlertUIDialog : public UICodeGenerate::AdRewardAlertUIDialogGen {
  public:
    AdRewardAlertUIDialog() { wantUpdate(true); }

  protected:
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void update() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_cancel() override;

  private:
    ::AdRewardAlertUIDialog dialog_;
};

class CommentGuideUIDialog : public UICodeGenerate::CommentGuideUIDialogGen {
  public:
    CommentGuideUIDialog() { wantUpdate(true); }

  protected:
    void OnShowDialog(const engine::Any& param = {}) override;
    void update() override;
    void _OnClickButton_close() override;
    void _OnClickButton_giveup() override;
    void _OnClickButton_view() override;

  private:
    ::CommentGuideUIDialog dialog_;
};

}  // namespace platform::views
