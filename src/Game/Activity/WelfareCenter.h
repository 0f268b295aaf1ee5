#pragma once
// What the pages that other features place in the welfare centre may ask of it: a page that animates (the
// turntable's spin) masks the dialog's input while it runs.

namespace WelfareCenter {

// Whether the dialog is open now.
bool isOpen();
// Shows or hides the input mask over the dialog, if it is loaded.
void setInputMask(bool shown);

}  // namespace WelfareCenter
