/*
 * Registers the preview scene under its prefab path and pops the top scene when the close button
 * is tapped.
 */
#include "Game/Battle/preview/ui/SkillEffectPreviewUIScene.h"

#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<SkillEffectPreviewUIScene> kPreview{SkillEffectPreviewUIScene::PREFAB_PATH};
}

void SkillEffectPreviewUIScene::_OnClickButton_close() {
    SkillEffectPreviewUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
