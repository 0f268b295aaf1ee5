/*
 * Connects a dialog's close button to its removal from the pop-ups and tells the guide, through
 * the host, when the dialog is shown or hidden.
 */
#include "framework/ui/UIDialog.h"

#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIWidgetAccess.h"

namespace Tavrel {

void UIDialog::OnBind() {
    auto binder = node()->getComponent<UIBinder>();
    // A dialog without a binder, or without that button, just gets no close listener.
    if (!binder) return;
    engine::Component* close = binder->GetUIComponent<engine::Component>("Button_close", false);
    if (!close) return;
    widgets::addClick(close, {this, &UIDialog::onBtnCloseClick});
}

void UIDialog::OnShowDialog(const engine::Any& param) {
    PlayOpenSound();
    uiHost().guideTrigger(GuideTrigger::NONE);
    uiHost().guideTrigger(GuideTrigger::SHOW_DIALOG);
}

void UIDialog::OnHideDialog() {
    // Hidden first, so the guide is told once the dialog is no longer visible.
    SetVisible(false);
    uiHost().guideTrigger(GuideTrigger::HIDE_DIALOG);
    uiHost().guidePrepareEvent();
}

void UIDialog::onBtnCloseClick() { PopUpManager::instance().RemovePopUp(this); }

}  // namespace Tavrel
