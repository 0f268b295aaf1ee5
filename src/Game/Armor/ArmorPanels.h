#pragma once
// The armour and special-armour tabs of the hero screen and of another player's hero info. They read the
// shown hero themselves.

#include <memory>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/ui/UITemplate.h"

class PanelArmorUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<PanelArmorUITpl>(); }
    void OnShow() override {
        UITemplate::OnShow();
        NotBuiltYet("armour panel");
    }
};

class PanelSpecialArmorUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<PanelSpecialArmorUITpl>();
    }
    void OnShow() override {
        UITemplate::OnShow();
        NotBuiltYet("special armour panel");
    }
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

class PanelSpecialArmorViewUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<PanelSpecialArmorViewUITpl>();
    }
    void UpdateHeroShow(const HeroRef& hero) { NotBuiltYet("special armour view"); }
};
