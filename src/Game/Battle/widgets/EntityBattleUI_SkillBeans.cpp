/*
 * Switches a lamp's effect nodes on and off. _show makes a repeated call do nothing; as it starts
 * true, showBeans has no effect until hideBeans has run. hideApearEffectOrDisappearEffect clears
 * the two passing effects but leaves _show and the stay node alone.
 */
#include "Game/Battle/widgets/EntityBattleUI_SkillBeans.h"

namespace {
template <class T>
void setShown(const engine::Ref<T>& part, bool shown) {
    if (part) part->node()->setActive(shown);
}
}  // namespace

void EntityBattleUI_SkillBeans::showBeans() {
    if (_show) return;
    _show = true;
    setShown(c_skill_appear, true);
    setShown(c_skill_stay, true);
}

void EntityBattleUI_SkillBeans::hideBeans() {
    if (!_show) return;
    _show = false;
    setShown(c_skill_appear, false);
    setShown(c_skill_stay, false);
    setShown(c_skill_disappear, true);
}

void EntityBattleUI_SkillBeans::hideApearEffectOrDisappearEffect() {
    setShown(c_skill_disappear, false);
    setShown(c_skill_appear, false);
}
