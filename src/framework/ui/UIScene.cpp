/*
 * Cleans unused assets on request and tells the host's guide when a page reaches the top.
 */
#include "framework/ui/UIScene.h"

#include "framework/ui/UIHost.h"

namespace Tavrel {

void UIScene::_CheckMemory() {
    if (_gc_enable) uiHost().unloadUnusedAssets();
}

void UIScene::OnTop() {
    uiHost().guidePrepareEvent();
    uiHost().guideTriggerNextFrame();
}

}  // namespace Tavrel
