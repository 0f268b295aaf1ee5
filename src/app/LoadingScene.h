#pragma once
// The loading screen shown while a module preloads: a state text for each stretch of the progress, tips, the
// standing figure "HELLO", and a bar with its percentage ("43%" for 0.421). It sits on the system pop-up layer
// over every other screen. The static operations do nothing while it is not open.

#include <string>
#include <vector>

#include "LoadingUISceneGen.h"
#include "engine/core/Component.h"
#include "framework/assets/SpineManager.h"

// The bar and texts of the loading screen.
class LoadingBar : public engine::Cloneable<LoadingBar> {
  public:
    engine::Ref<engine::Text> txt_state, txt_tips, txt_progress, txt_healthy, txt_client_version, txt_res_version;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> jindu;
    engine::Ref<engine::RectTransform> transform_spine_hero;

    // Shows progress and returns it.
    float UpdateBar(float progress);
    void SetProgressText(float v);
    void SetProgressStateText(const std::string& text);
    // "\n" written as two characters becomes a line break.
    void SetTips(const std::string& text);
    void ShowVersions();

    static std::string ProgressText(float v);
};

class LoadingScene : public UICodeGenerate::LoadingUISceneGen {
  public:
    static void Show(bool updateClient);
    static void SetProgress(float value);
    static void Hide();
    // The open loading screen, or null.
    static LoadingScene* Current();
    // The state text for a progress among count texts.
    static std::size_t StateIndex(float value, std::size_t count);

    void SetProgressStateText(const std::string& text);
    void SetTips(const std::string& text);
    void SetProgressText(float v);

    float time = 0;
    float progress = 0;
    bool updateClient = false;
    int tipsIndex = 0;
    std::vector<std::string> stateTipsTextArray;
    engine::Ref<LoadingBar> loading_bar;
    // The figure standing on the screen, made anew each time the screen is shown.
    Tavrel::ISpineHero* _spine_hero = nullptr;
    static constexpr const char* kFigure = "HELLO";

    void OnAwake() override;
    void OnDestroyed() override;
    Tavrel::LayerType GetLayer() const override { return Tavrel::LayerType::SYSTEM_POPUP; }

  protected:
    void update() override;
    void _OnClickbutton_customer_service() override;

  private:
    void refresh();
};
