#pragma once
// The pop-up that names a teammate's big skill for 1 s before it is cast, while its battle is on screen.
//
// One pop-up serves every battle. A pop-up's continuation always runs 1 s after it began, also when the pop-up
// was hidden early because another battle took the screen; a newer pop-up takes over the shown one.

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/SkillTables.h"

class BattleSkillPopupUIDialog {
  public:
    static constexpr float kDuration = 1.0f;
    // Shows the pop-up and returns true, or runs the continuation at once and returns false: the pop-up shows only
    // for a teammate's skill whose row asks for it, while the controller's layer is the current one.
    static bool ShowSkillNameEffect(SkillConfig& row, IEntityBattleUI* widget, BattleCallback callback,
                                    IBattlePlayControl* control);
    static float GetAnimDurationTime() { return kDuration; }
    // Pop-ups begun so far, and the skill name now shown (empty when hidden); for the battle scenes and tests.
    static int shownCount();
    static const std::string& shownSkillName();
};
