/*
 * Both templates hand their entry point to NotBuiltYet, one when it is shown and the other when it
 * receives a hero, and each clones as a fresh default instance that copies no state.
 */
#pragma once
// The gem tab of the hero screen and of another player's hero info.

#include <memory>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/ui/UITemplate.h"

class PanelGemUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<PanelGemUITpl>(); }
    void OnShow() override {
        UITemplate::OnShow();
        NotBuiltYet("gem panel");
    }
};

class PanelGemViewUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<PanelGemViewUITpl>(); }
    void UpdateHeroInfo(const HeroRef& hero) { NotBuiltYet("gem view"); }
};
