#pragma once
// The armour tabs of the hero screen and of another player's hero info. They read the
// shown hero themselves. The armour tab's pieces are still to come; its level-up, attribute and bond buttons
// work already.

#include <memory>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "PanelArmorUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/ui/UITemplate.h"

class PanelArmorUITpl : public UICodeGenerate::PanelArmorUITplGen {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<PanelArmorUITpl>(); }
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_level_up() override;
    void _OnClickButton_attribute() override;
    void _OnClickButton_group() override;

  private:
    void refresh(const engine::Any& = {});
    void onLevelUp();
};

class PanelArmorViewUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<PanelArmorViewUITpl>();
    }
    // The other player's armour of the hero, read-only; the attribute button reaches the hero info dialog.
    void UpdateHeroArmors(const HeroRef& hero) { NotBuiltYet("armour view"); }
    void UpdateRelicLock(int32_t player_level) { NotBuiltYet("armour view"); }
};
