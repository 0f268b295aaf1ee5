#include "Game/Battle/preview/ui/SkillEffectPreviewUIScene.h"

#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

namespace {
const Tavrel::ScreenClass<SkillEffectPreviewUIScene> kPreview{SkillEffectPreviewUIScene::PREFAB_PATH};
}

void SkillEffectPreviewUIScene::OnAwake() {
    SkillEffectPreviewUISceneGen::OnAwake();
    if (Tavrel::UIParticleSystemManager::getInstance() || !c_effect_root) return;
    engine::Node* root = c_effect_root->node();
    auto* manager =
        engine::Node::create("UIParticleSystemManager", root)->addComponent<Tavrel::UIParticleSystemManager>();
    manager->PSRoot = root;
    manager->UIRoot = root;
}

void SkillEffectPreviewUIScene::_OnClickButton_close() {
    SkillEffectPreviewUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}
