#pragma once
// The celebration after a hero's awakening, pushed with the hero id (text) once the awake request succeeds.
//
// It is shown before the hero store applies the reply, so it reads the hero's record as it stood and presents
// awake + 1: the figure before, a burst whose end (its "XS_1" child going out) swaps in the figure after (the
// awake skin that this step unlocks, else the same one) and reveals the stars, the quality of the main hero and
// the skill the step opened or upgraded. "Button_ok" goes back to the hero screen's skill tab. A parameter that
// is not a text, or a hero that is not in the roster, shows nothing but the button.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeroAwakenCompleteUISceneGen.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ISpineHero;
}
class HeroInfo;
class ItemHeroAwakenStarBarUITpl;
class ItemSkillInfoUITpl;

// What a main-hero awake step does to its skill slots (lists of skill ids by slot, 0 for a closed slot), over
// the slots of the current step: the first slot that opens names a new skill and ends the search; otherwise the
// last slot whose skill changed names an upgraded one. skill_id 0: nothing changed.
struct AwakeSkillChange {
    int32_t skill_id = 0;
    bool is_new = false;
};
AwakeSkillChange findAwakeSkillChange(const std::vector<int32_t>& now, const std::vector<int32_t>& next);

class HeroAwakenCompleteUIScene
    : public engine::FreshCloneable<HeroAwakenCompleteUIScene, UICodeGenerate::HeroAwakenCompleteUISceneGen> {
  public:
    static constexpr int kQualityMarks = 7;
    // The main hero's first stars show god-awake colours past this many.
    static constexpr int32_t kMainHeroRedStars = 5;
    static constexpr float kCommentDelay = 3.5f;
    static void Open(const std::string& hid);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    ItemHeroAwakenStarBarUITpl* starBar() const { return _star_bar.get(); }
    ItemSkillInfoUITpl* skillInfo() const { return _skill_info.get(); }
    const std::string& nextFigure() const { return _spine_name_next; }
    // The figure now shown; empty when none.
    std::string figure() const;

  protected:
    void _OnClickButton_ok() override;

  private:
    void _InitQualityLevel(int32_t quality_level);
    void _showMainHero(const HeroInfo& hero);
    void _showHero(const HeroInfo& hero);
    void _showSkill(int32_t skill_id, bool is_new);
    void _onUpdate();
    void _releaseFigure();

    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::string _spine_name_next;
    engine::Ref<ItemSkillInfoUITpl> _skill_info;
    engine::Ref<ItemHeroAwakenStarBarUITpl> _star_bar;
    std::array<engine::Ref<engine::Image>, kQualityMarks> _dic_quality_level{};
};
