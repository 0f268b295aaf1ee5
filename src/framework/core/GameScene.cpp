#include "framework/core/GameScene.h"

#include <utility>

#include "engine/util/Format.h"
#include "framework/core/Constants.h"
#include "framework/ui/PopUpManager.h"

namespace Tavrel {
namespace {

constexpr const char* kAttackEffects[] = {"attack_act",   "attack_att",   "attack_hit",
                                          "attack_2_act", "attack_2_att", "attack_2_hit",
                                          "attack_3_act", "attack_3_att", "attack_3_hit"};

ModuleBase::TemplateLoader& templateLoader() {
    static ModuleBase::TemplateLoader loader;
    return loader;
}

ModuleBase::EffectPreloader& effectPreloader() {
    static ModuleBase::EffectPreloader preload;
    return preload;
}

}  // namespace

void GameSceneBase::OnPop() {
    if (PopUpManager* popUps = PopUpManager::Instance()) popUps->RemoveAllPopUp();
}

GameSceneBase* GameSceneManager::Peek() const { return sceneStack_.empty() ? nullptr : sceneStack_.back().scene.get(); }

bool GameSceneManager::popTop() {
    if (sceneStack_.empty()) return false;
    Data top = sceneStack_.back();
    sceneStack_.pop_back();
    if (GameSceneBase* scene = top.scene.get()) {
        scene->OnPop();
        scene->OnPopEnd();
    }
    return true;
}

void GameSceneManager::Pop() {
    if (!popTop() || sceneStack_.empty()) return;
    prevGameScene = curGameScene;
    const Data& front = sceneStack_.back();
    curGameScene = front.scene;
    if (GameSceneBase* scene = front.scene.get()) scene->OnBecameFront(front.param);
}

void ModuleBase::setTemplateLoader(TemplateLoader loader) { templateLoader() = std::move(loader); }
void ModuleBase::setEffectPreloader(EffectPreloader preload) { effectPreloader() = std::move(preload); }

void ModuleBase::addRequest(std::string assetPath, std::function<void(const AssetLoadInfo&)> receiver) {
    loadInfoList_.push_back({std::move(assetPath), std::move(receiver), {}});
}

void ModuleBase::Init(std::function<void()> onLoadFinish) {
    onLoadFinished_ = std::move(onLoadFinish);
    if (isLoaded_ || loadedAssetCount_ == static_cast<int>(loadInfoList_.size())) {
        auto done = std::exchange(onLoadFinished_, {});
        if (done) done();
        return;
    }
    if (isLoading_) return;
    isLoading_ = true;
    _OnLoadStart();
    if (effectPreloader())
        for (const char* effect : kAttackEffects) effectPreloader()(PathUtils::getEffectTplPath(effect));
    for (std::size_t i = 0; i < loadInfoList_.size(); ++i) {
        if (!templateLoader()) {
            onLoad(i, nullptr);
            continue;
        }
        templateLoader()(loadInfoList_[i].assetPath, [this, i](engine::Node* asset) { onLoad(i, asset); });
    }
}

void ModuleBase::onLoad(std::size_t index, engine::Node* asset) {
    if (!isLoading_) return;  // a loader that answered twice
    AssetLoadInfo& info = loadInfoList_[index];
    if (!asset) engine::log::error("{}", engine::format("OnAssetLoadError:{0}", info.assetPath));
    info.asset = asset;
    ++loadedAssetCount_;
    _OnLoading(static_cast<float>(loadedAssetCount_) / static_cast<float>(loadInfoList_.size()));
    if (loadedAssetCount_ == static_cast<int>(loadInfoList_.size())) finish();
}

void ModuleBase::finish() {
    isLoading_ = false;
    isLoaded_ = true;
    _OnLoadEnd();
    auto done = std::exchange(onLoadFinished_, {});
    if (done) done();
}

void ModuleBase::_OnLoadEnd() {
    for (const auto& info : loadInfoList_)
        if (info.receiver) info.receiver(info);
}

}  // namespace Tavrel
