/*
 * Both templates only report themselves through NotBuiltYet: the first whenever it is shown, after
 * the base class has handled OnShow, the second when a caller hands it a hero, whose uid and
 * record go unread.
 */
#pragma once
// The training tab of the hero screen and of another player's hero info.

#include <memory>
#include <string>

#include "Game/Hero/HeroInfo.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/ui/UITemplate.h"

class PanelTrainUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override { return std::make_unique<PanelTrainUITpl>(); }
    void OnShow() override {
        UITemplate::OnShow();
        NotBuiltYet("training panel");
    }
};

class PanelTrainViewUITpl : public Tavrel::UITemplate {
  public:
    std::unique_ptr<engine::Component> cloneComponent() const override {
        return std::make_unique<PanelTrainViewUITpl>();
    }
    void UpdateTrainInfo(const std::string& uid, const HeroRef& hero) { NotBuiltYet("training view"); }
};
