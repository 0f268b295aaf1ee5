#pragma once
// The skill tab of the hero screen and its read-only twin in another player's hero info.
//
// PanelSkillUITpl follows the hero store's shown hero: two active and four passive slots, the awake progress
// with what the next awake costs (shards and coins for an assistant hero, heroes of a quality for the main
// hero), the awake button and the way to the god awakening. A tap on a slot opens the skill dialog.
// PanelSkillViewUITpl shows a given hero's slots and stars only (UpdateSkillInfo).
//
// Both panels share the slot rules: the main hero's slots come from its awake row's skill list, an assistant
// hero's from its hero row, with the god hero's skills once it has advanced far enough.

#include <array>
#include <cstdint>
#include <memory>

#include "Game/Hero/HeroInfo.h"
#include "PanelSkillUITplGen.h"
#include "PanelSkillViewUITplGen.h"
#include "engine/core/Any.h"

class ToggleSkillAssistantUITpl;
class ItemHeroAwakenStarBarUITpl;
class UIThing;

namespace SkillSlots {
constexpr int kActive = 2;
constexpr int kPassive = 4;
constexpr int kBars = 5;
using Actives = std::array<engine::Ref<ToggleSkillAssistantUITpl>, kActive>;
using Passives = std::array<engine::Ref<ToggleSkillAssistantUITpl>, kPassive>;
using Bars = std::array<engine::Ref<ItemHeroAwakenStarBarUITpl>, kBars>;

void main(HeroInfo& hero, const Actives& active, const Passives& passive);
void assistant(HeroInfo& hero, const Actives& active, const Passives& passive);
// Shows the bar of the hero's awake maximum with its stars; returns it (null when none fits).
ItemHeroAwakenStarBarUITpl* showBar(const HeroInfo& hero, const Bars& bars);
}  // namespace SkillSlots

class PanelSkillUITpl : public engine::FreshCloneable<PanelSkillUITpl, UICodeGenerate::PanelSkillUITplGen> {
  public:
    static constexpr int32_t kDebrisType = 7;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _RefreshUI(const engine::Any& = {});
    ToggleSkillAssistantUITpl* slot(int index) const;

  protected:
    void _OnClickButton_awake() override;
    void _OnClickButton_god_awake() override;

  private:
    void _onClickSkill(int32_t skill_id);
    void _clearSelection();
    void _mainAwakeInfo(HeroInfo& hero);
    void _assistantAwakeInfo(HeroInfo& hero);
    void _requestAwake(const HeroInfo& hero);

    engine::Ref<UIThing> _ui_thing;
    SkillSlots::Actives _lst_skill_assistant_active{};
    SkillSlots::Passives _lst_skill_assistant_passive{};
    SkillSlots::Bars _lst_star_bar{};
    engine::Ref<ItemHeroAwakenStarBarUITpl> _star_bar_show;
};

class PanelSkillViewUITpl : public engine::FreshCloneable<PanelSkillViewUITpl, UICodeGenerate::PanelSkillViewUITplGen> {
  public:
    void OnAwake() override;
    void OnHide() override;
    // The owner's level does not change what is shown.
    void UpdateSkillInfo(const HeroRef& hero, int32_t user_level);
    ToggleSkillAssistantUITpl* slot(int index) const;

  private:
    void _onClickSkill(int32_t skill_id);
    void _clearSelection();

    SkillSlots::Actives _lst_skill_assistant_active{};
    SkillSlots::Passives _lst_skill_assistant_passive{};
    SkillSlots::Bars _lst_star_bar{};
    engine::Ref<ItemHeroAwakenStarBarUITpl> _star_bar_show;
};
