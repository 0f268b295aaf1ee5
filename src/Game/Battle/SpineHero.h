#pragma once
// A hero or monster figure on screen: the skeletal figure below this node (an engine::FigureGraphic) looping its
// standing animation, with one-shot animations that return to standing.
//
//   hero->SetAnimation("attack", {this, &X::done}, 2.0f);   // done: on completion, on the time-out, or when the
//                                                           // next SetAnimation starts; at once for an unknown name
//
// Registered as the "SpineHero" component of figure templates; the figure manager sees it as ISpineHero. A
// template names its figure with the field "skeleton": the figure "Assets/GameRes/Figures/<skeleton>.json" and
// its regions' picture "<skeleton>.png" beside it are loaded when the component wakes, unless the node already
// has a figure; "idle" names the standing animation when it is not the shared one.

#include <string>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/figure/FigureGraphic.h"
#include "framework/assets/SpineManager.h"

class SpineHero : public engine::Cloneable<SpineHero>, public Tavrel::ISpineHero, public engine::StoredFields {
  public:
    using Finish = engine::Callback<void()>;
    static constexpr float kNoTimeOut = 0;

    void setMaterial(Tavrel::SpineMaterialType type) override { _material = type; }
    Tavrel::SpineMaterialType material() const { return _material; }
    void playIdle() override;
    // Plays the animation once, then the standing loop again.
    void SetAnimation(const std::string& name, Finish finish = {}, float time_out = kNoTimeOut);
    // The standing animation's name (the global constant, else "stand").
    std::string idleName() const;
    static constexpr const char* kFigureFolder = "Assets/GameRes/Figures/";
    std::string skeleton;
    std::string idle;
    void readFields(const engine::TemplateComponent& stored) override;
    engine::FigureGraphic* graphic() const;

  protected:
    void awake() override;

  private:
    void onComplete(const std::string& animation);
    void loadFigure();
    void finishPending();

    Tavrel::SpineMaterialType _material = Tavrel::SpineMaterialType::NOMRAL;
    std::string _one_shot;
    Finish _finish;
    int _play_id = 0;
};
