#pragma once
// What the pages that other features place in the welfare centre may ask of it: a page that animates (the
// exploration board's dice) masks the dialog's input while it runs. The exploration board's page is the
// adventure's: it binds its panel on the dialog's node for it at start-up (Game/Adventure/widgets/TanxianUITpl.cpp);
// while none is bound the board's tab shows an empty page.

namespace engine {
class Node;
}
namespace Tavrel {
class UITemplate;
}

namespace WelfareCenter {

// Whether the dialog is open now.
bool isOpen();
// Shows or hides the input mask over the dialog, if it is loaded.
void setInputMask(bool shown);

// Binds the exploration board's panel on its node in the dialog, and answers it.
using PageBinder = Tavrel::UITemplate* (*)(engine::Node* root);
bool setExplorationPage(PageBinder bind);

}  // namespace WelfareCenter
