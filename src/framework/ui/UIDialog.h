#pragma once
// The base of dialogs. A dialog sits on the POP_UP layer under a sorting root of its own, made by the pop-up
// containers, and is closed only through PopUpManager::RemovePopUp (which onBtnCloseClick calls). Its
// "Button_close", when bound, has two click listeners in this order: onBtnCloseClick, then the generated
// _OnClickButton_close (the click sound, or the subclass's override).
//
// Show order: SetShowParam, SetVisible(true) -> OnShow (-> OnAwakeFinished the first time) -> OnShowDialog.
// Close order: OnHide (the sorting root is deactivated), then OnHideDialog, then the screen manager parks it.

#include "engine/core/Any.h"
#include "framework/ui/UITemplate.h"

namespace Tavrel {

class UIDialog : public UITemplate {
  public:
    LayerType GetLayer() const override { return LayerType::POP_UP; }
    // Wires "Button_close" to onBtnCloseClick, ahead of the generated click handler.
    void OnBind() override;

    virtual void OnShowDialog(const engine::Any& param = {});
    virtual void PlayOpenSound() {}
    virtual void OnHideDialog();
    virtual void onBtnCloseClick();
    // A tap on a mask that closes the dialog: true when the dialog closed itself, so the container does not
    // remove it plainly (a dialog whose close does more than leave the screen closes as its button does).
    virtual bool onMaskClose() { return false; }

    void SetShowParam(engine::Any param) { _show_param = std::move(param); }
    const engine::Any& showParam() const { return _show_param; }

  protected:
    engine::Any _show_param;
};

}  // namespace Tavrel
