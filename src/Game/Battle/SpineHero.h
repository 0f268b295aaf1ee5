#pragma once
// A hero or monster figure on screen: the main skeletal graphic below this node (an engine::FigureGraphic)
// looping its standing animation, with any number of background graphics that every visual operation treats
// alike, one-shot animations that return to standing, and, on hero screens, drag, pinch and tap.
//
//   hero->SetAnimation("attack", {this, &X::done}, 2.0f);   // done: on completion, on the time-out or when the
//                                                           // next SetAnimation starts; at once for an unknown name
//   hero->SetUseMultiTouch(true);                            // drag within the graphic's size, pinch 0.3..5
//
// Registered as the "SpineHero" component of figure templates; the figure manager sees it as ISpineHero. A
// template names its figure with the field "skeleton": the figure "Assets/GameRes/Figures/<skeleton>.json" and
// its regions' picture "<skeleton>.png" beside it are loaded when the component wakes, unless the node already
// has a figure; "idle" names the standing animation when it is not the shared one.

#include <string>
#include <vector>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/figure/FigureGraphic.h"
#include "engine/render/Color.h"
#include "engine/ui/EventSystem.h"
#include "framework/assets/SpineManager.h"

class SpineHero : public engine::Cloneable<SpineHero>,
                  public Tavrel::ISpineHero,
                  public engine::StoredFields,
                  public engine::IPointerDownHandler {
  public:
    using Finish = engine::Callback<void()>;
    static constexpr float kNoTimeOut = 0;
    static constexpr float SCALE_MIN = 0.3f;
    static constexpr float SCALE_MAX = 5.0f;
    static constexpr float SCALE_CHANGE_SPEED = 2.0f;
    static constexpr float kTapSlack = 10;
    static constexpr float kClickTimeOut = 2.0f;
    static constexpr const char* kFigureFolder = "Assets/GameRes/Figures/";

    // The shared materials of the three kinds; called once at start-up.
    static void Initialize();
    static const std::string& materialName(Tavrel::SpineMaterialType type);

    SpineHero() = default;
    SpineHero(const SpineHero& other);

    std::string skeleton;
    std::string idle;
    std::vector<engine::Ref<engine::FigureGraphic>> hero_bg_list;
    bool enableClick = true;

    void setMaterial(Tavrel::SpineMaterialType type) override;
    Tavrel::SpineMaterialType material() const { return _material; }
    void playIdle() override;
    // Plays the animation once, then the standing loop again.
    void SetAnimation(const std::string& name, Finish finish = {}, float time_out = kNoTimeOut);
    // The standing animation's name (the global constant, else "stand").
    std::string idleName() const;
    void OnClick();
    void SetClickHeroCallback(engine::Callback<void(SpineHero*)> callback) {
        _OnClickHeroCallback = std::move(callback);
    }
    void SetColor(float r, float g, float b, float a);
    void SetFade(float seconds, float alpha);
    void SetDoColor(float r, float g, float b, float a, float seconds);
    void setScale(float scale);
    void SetTimeScale(float speed);
    void SetUseMultiTouch(bool on);
    engine::Color color() const;

    void readFields(const engine::TemplateComponent& stored) override;
    void remapRefs(const engine::CloneMap& map) override {
        for (auto& bg : hero_bg_list) map.remap(bg);
    }
    void onPointerDown(engine::PointerEventData& e) override;
    engine::FigureGraphic* graphic() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void onComplete(const std::string& animation);
    void loadFigure();
    void finishPending();
    void touchCheck();
    std::vector<engine::FigureGraphic*> graphics() const;
    template <class F>
    void eachGraphic(F&& f) const {
        for (auto* g : graphics()) f(*g);
    }

    Tavrel::SpineMaterialType _material = Tavrel::SpineMaterialType::NOMRAL;
    std::string _one_shot;
    Finish _anim_finish_call_back;
    engine::Callback<void(SpineHero*)> _OnClickHeroCallback;
    bool _if_pointer_down = false;
    bool _use_multi_touch = false;
    bool _limits_set = false;
    float _pos_x_min = 0, _pos_x_max = 0, _pos_y_min = 0, _pos_y_max = 0;
    glm::vec2 _finger_began_pos{0, 0};
    glm::vec2 _spine_position{0, 0};
    glm::vec3 _spine_scale{1, 1, 1};
    float _spine_scale_default = 1;
    float _finger_distance_default = 1;
};
