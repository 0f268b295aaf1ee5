/*
 * Puts the loading screen up, feeds it a progress value and takes it down again. The static calls
 * look the screen up through the UI manager and store what they are given on it; refresh then
 * hands the stored progress to the bar component, which OnAwake creates and wires to the generated
 * fields. update runs the same refresh, so bar and percentage follow the stored value. Show has to
 * come first: SetProgress has no effect until a screen is showing.
 */
#include "app/LoadingScene.h"

#include <algorithm>
#include <cmath>

#include "Game/Login/MultiLanguageText.h"
#include "engine/core/Clock.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "update/VersionSystem.h"

namespace {
const Tavrel::ScreenClass<LoadingScene> kScreen{"Login/LoadingUIScene"};
constexpr float kPercent = 100.0f;

// The loading screen draws over every other screen, on a sorting root of its own on the system pop-up layer.
engine::Node* sortingRoot() {
    // Kept between calls, so later shows reuse the same root; once the reference no longer yields
    // a node, a new root is made.
    static engine::Ref<engine::Node> root;
    if (root) return root.get();
    auto& layers = Tavrel::LayerManager::instance();
    engine::Node* made =
        Tavrel::LayerManager::makeSortingRoot("LoadingUIRoot", layers.getLayer(Tavrel::LayerType::SYSTEM_POPUP));
    made->getComponent<Tavrel::DepthSortUIRoot>()->setDepth(Tavrel::SystemPopUpManager::kSystemDepth);
    root = made;
    return made;
}
}  // namespace

// Rounds up, so any progress above zero shows at least 1%, and 0.991 already reads "100%". Nothing
// is clamped here: 1.5 would read "150%".
std::string LoadingBar::ProgressText(float v) {
    return std::to_string(static_cast<int>(std::ceil(v * kPercent))) + "%";
}

// The slider gates the whole update: without one, neither the percentage text nor the fill of
// jindu changes.
float LoadingBar::UpdateBar(float value) {
    if (slider) {
        slider->setValue(value);
        SetProgressText(value);
    }
    return value;
}

void LoadingBar::SetProgressText(float v) {
    if (txt_progress) txt_progress->setText(ProgressText(v));
    if (jindu) jindu->setFillAmount(v);
}

void LoadingBar::SetProgressStateText(const std::string& text) {
    if (txt_state) txt_state->setText(text);
}

void LoadingBar::SetTips(const std::string& text) {
    if (txt_tips) txt_tips->setText(MultiLanguageText::WithLineBreaks(text));
}

void LoadingBar::ShowVersions() {
    if (txt_client_version) txt_client_version->setText("v:" + Tavrel::VersionSystem::GetCurClientVersion().ToString());
    if (txt_res_version) txt_res_version->setText("r:" + Tavrel::VersionSystem::GetServerLastResVersion().ToString());
}

// The generated base runs first, and the c_ fields are copied to the bar after it. The version
// texts are written once here and not again by later shows.
void LoadingScene::OnAwake() {
    LoadingUISceneGen::OnAwake();
    LoadingBar* bar = node()->addComponent<LoadingBar>();
    bar->txt_state = c_txt_state;
    bar->txt_tips = c_txt_tips;
    bar->txt_progress = c_txt_progress;
    bar->txt_healthy = c_txt_healthy;
    bar->txt_client_version = c_txt_client_version;
    bar->txt_res_version = c_txt_res_version;
    bar->slider = c_slider;
    bar->jindu = c_jindu;
    bar->transform_spine_hero = c_transform_spine_hero;
    if (c_txt_tips) c_txt_tips->setRichText(true);
    bar->ShowVersions();
    loading_bar = bar;
}

void LoadingScene::OnDestroyed() {
    Tavrel::SpineManager::destroySpine(_spine_hero);
    LoadingUISceneGen::OnDestroyed();
}

// GetUI can hand back a screen that exists but is not showing; that one counts as not open.
LoadingScene* LoadingScene::Current() {
    auto* scene = Tavrel::UIManager::instance().GetUI<LoadingScene>();
    return scene && scene->IsShow() ? scene : nullptr;
}

// Splits 0 to 1 into count equal stretches. With 4 texts, 0.5 gives index 2, while 1.0 gives 4 and
// is held to 3. Negative progress gives 0. A count of 0 also returns 0, which is no valid index,
// so callers must check for an empty list first.
std::size_t LoadingScene::StateIndex(float value, std::size_t count) {
    if (count == 0) return 0;
    auto index = static_cast<std::size_t>(std::max(0.0f, std::floor(value * static_cast<float>(count))));
    return std::min(index, count - 1);
}

void LoadingScene::Show(bool updateClient) {
    auto* scene = Tavrel::UIManager::instance().LoadUI<LoadingScene>();
    if (!scene) return;
    scene->node()->setParent(sortingRoot(), false);
    scene->node()->setActive(true);
    // Anchors at opposite corners with zero offsets stretch the screen over its whole parent.
    scene->node()->setAnchors({0, 0}, {1, 1});
    scene->node()->setOffsetMin({0, 0});
    scene->node()->setOffsetMax({0, 0});
    scene->SetProgressStateText("");
    scene->SetTips("");
    // A figure left from an earlier show goes before the new one is made, so two never stand on
    // the screen together.
    Tavrel::SpineManager::destroySpine(scene->_spine_hero);
    if (scene->loading_bar && scene->loading_bar->transform_spine_hero)
        scene->_spine_hero = Tavrel::SpineManager::getInstance().getSpine(
            kFigure, scene->loading_bar->transform_spine_hero->node(), true, Tavrel::SpineMaterialType::NOMRAL, false);
    scene->time = 0;
    scene->tipsIndex = 0;
    scene->updateClient = updateClient;
    scene->progress = 0;
    // In client update mode the state text stays blank here, and SetProgress leaves it alone too,
    // so it can be set separately.
    if (!updateClient && !scene->stateTipsTextArray.empty())
        scene->SetProgressStateText(scene->stateTipsTextArray.front());
    // Draws the reset progress at once instead of leaving the old bar up until the next update.
    scene->refresh();
}

void LoadingScene::SetProgress(float value) {
    LoadingScene* scene = Current();
    if (!scene) return;
    scene->progress = value;
    const auto& texts = scene->stateTipsTextArray;
    if (!texts.empty() && !scene->updateClient) scene->SetProgressStateText(texts[StateIndex(value, texts.size())]);
    scene->refresh();
}

// Uses GetUI and not Current, so a screen that is loaded but hidden is removed as well.
void LoadingScene::Hide() {
    if (auto* scene = Tavrel::UIManager::instance().GetUI<LoadingScene>())
        Tavrel::UIManager::instance().RemoveUI(scene);
}

void LoadingScene::SetProgressStateText(const std::string& text) {
    if (loading_bar) loading_bar->SetProgressStateText(text);
}

void LoadingScene::SetTips(const std::string& text) {
    if (loading_bar) loading_bar->SetTips(text);
}

void LoadingScene::SetProgressText(float v) {
    if (loading_bar) loading_bar->SetProgressText(v);
}

void LoadingScene::update() { refresh(); }

// Redraws from the stored progress on each call, so a direct change to that field shows at the
// next update.
void LoadingScene::refresh() {
    if (!loading_bar) return;
    time += static_cast<float>(engine::Clock::instance().deltaTime());
    loading_bar->UpdateBar(progress);
}

void LoadingScene::_OnClickbutton_customer_service() { Tavrel::uiHost().postSound("btn_click", node()); }
