#pragma once
// The announcement of a newly obtained hero (composed from shards, or given alone by the server): its figure,
// name and quality mark; the lower part with the confirm button shows from the 120th frame on. Pushed with the
// hero config id (int). A quality level without a mark here (above 7) shows none.

#include <array>
#include <cstdint>
#include <memory>

#include "HeroComposeSuccessUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"

namespace Tavrel {
class ISpineHero;
}

class HeroComposeSuccessUIScene
    : public engine::FreshCloneable<HeroComposeSuccessUIScene, UICodeGenerate::HeroComposeSuccessUISceneGen> {
  public:
    static constexpr int EFFECT_FRAME = 120;
    static constexpr int kQualityMarks = 7;
    // The new hero stands large on the announcement.
    static constexpr float kFigureScale = 1.4f;
    static void Open(int32_t hero_cid);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    int frame() const { return _frame_now; }

  protected:
    void _OnClickButton_ok() override;

  private:
    void onFrame();
    void releaseFigure();

    int _frame_now = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::array<engine::Ref<engine::Image>, kQualityMarks> _dic_quality_level{};
};
