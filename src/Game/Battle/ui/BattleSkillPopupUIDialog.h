#pragma once
// The pop-up that names a teammate's big skill for 1 s, with the hero's figure striking its pose, before the
// skill is cast while its battle is on screen.
//
// One pop-up serves every battle; it waits on the hidden layer between pop-ups. A pop-up's continuation always
// runs 1 s after it began, also when the pop-up was hidden early because another battle or scene took the
// particle layer. A newer pop-up takes over the shown one and gives back the figure the earlier one held.

#include <string>

#include "BattleSkillPopupUIDialogGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Battle/SpineHero.h"

class BattleSkillPopupUIDialog : public UICodeGenerate::BattleSkillPopupUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Battle/BattleSkillPopupUIDialog";
    static constexpr float kDuration = 1.0f;
    static constexpr float kPoseTimeOut = 2.0f;

    // Shows the pop-up and returns true, or runs the continuation at once and returns false: the pop-up shows only
    // for a teammate's skill whose row asks for it, while the controller's layer is the current one.
    static bool ShowSkillNameEffect(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                                    IBattlePlayControl* control);
    static float GetAnimDurationTime() { return kDuration; }
    // Pop-ups begun so far, and the skill name now shown (empty when hidden); for the battle scenes and tests.
    static int shownCount();
    static const std::string& shownSkillName();

    void _show(const std::string& figure_name, const std::string& skill_name, BattleCallback callback);
    void _hide();
    SpineHero* figure() const { return _spine_hero.get(); }

    void OnShow() override;
    void OnHide() override;

  private:
    void _onPSMRendererChange(const engine::Any&) { _hide(); }
    void releaseFigure();

    engine::Ref<SpineHero> _spine_hero;
    int _idx = 0;
};
