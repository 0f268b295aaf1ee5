/*
 * Loads a skeletal figure below the node, plays its animations and moves or scales it by touch.
 * awake builds the figure from the stored fields and listens for completed animations; start
 * derives the drag limits from its size. The visual setters go through eachGraphic, which visits
 * the main figure and the backgrounds, while SetAnimation addresses the main one alone. A
 * one-shot's callback waits in _anim_finish_call_back and leaves through finishPending. With
 * multi-touch on, touchCheck runs from Global's update until it is switched off or the component
 * is destroyed.
 */
#include "Game/Battle/SpineHero.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace {
const engine::Registered<engine::Component, SpineHero> kSpineHero{"SpineHero"};
constexpr const char* kDefaultIdle = "stand";

struct Materials {
    std::string normal, gray, ui_default;
    bool loaded = false;
};
Materials& materials() {
    static Materials m;
    return m;
}
}  // namespace

// Fills the names on the first call and returns at once on later ones. materialName calls it too,
// so a lookup does not depend on the start-up call.
void SpineHero::Initialize() {
    auto& m = materials();
    if (m.loaded) return;
    m.normal = std::string(engine::material::kFigureDefault);
    m.gray = std::string(engine::material::kFigureGrey);
    m.ui_default = std::string(engine::material::kDefault);
    m.loaded = true;
}

const std::string& SpineHero::materialName(Tavrel::SpineMaterialType type) {
    Initialize();
    switch (type) {
        case Tavrel::SpineMaterialType::GRAY:
            return materials().gray;
        case Tavrel::SpineMaterialType::NOMRAL:
            return materials().normal;
        default:
            return materials().ui_default;
    }
}

// Copies what describes the figure and leaves the running state at its defaults, so a clone does
// not inherit a pending finish callback, a touch in progress or drag limits.
SpineHero::SpineHero(const SpineHero& other)
    : engine::Cloneable<SpineHero>(other),
      Tavrel::ISpineHero(other),
      engine::StoredFields(other),
      skeleton(other.skeleton),
      idle(other.idle),
      enableClick(other.enableClick),
      _material(other._material) {}

// A field missing from the template keeps its present value. This has to run before awake, which
// loads the figure that skeleton names.
void SpineHero::readFields(const engine::TemplateComponent& stored) {
    if (auto* value = stored.field("skeleton")) skeleton = *value;
    if (auto* value = stored.field("idle")) idle = *value;
}

void SpineHero::loadFigure() {
    if (skeleton.empty() || graphic()) return;
    auto& assets = Tavrel::AssetManager::Instance();
    const std::string base = std::string(kFigureFolder) + skeleton;
    auto json = assets.LoadSync<engine::TextAsset>(base + ".json", node()->id());
    if (!json) return;
    std::string error;
    auto data = engine::FigureData::parse(json->text(), error);
    if (!data) {
        engine::log::error("figure {}: {}", skeleton, error);
        return;
    }
    engine::Shared<engine::Texture> texture;
    // Without a picture the figure is still set, with a null texture.
    if (auto png = assets.LoadSync<engine::PictureAsset>(base + ".png", node()->id()))
        texture = engine::Texture::ofPicture(*png);
    engine::Node* holder = engine::Node::create("Figure", node());
    // A figure's origin is its feet and it is drawn above them, so its box stands there too: taps on its head
    // reach it and taps on the ground below do not.
    holder->setPivot({0.5f, 0.f});
    holder->setSizeDelta(data->size());
    holder->addComponent<engine::FigureGraphic>()->setFigure(data, texture);
}

// With idle empty and the shared constant "wait" the result is "wait"; with both empty it is
// "stand".
std::string SpineHero::idleName() const {
    if (!idle.empty()) return idle;
    const std::string& configured = Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_IDLE;
    return configured.empty() ? kDefaultIdle : configured;
}

// Searches on each call and caches nothing, so a figure added later is found too. Null when there
// is none, which callers have to check.
engine::FigureGraphic* SpineHero::graphic() const {
    auto found = node()->getComponentInChildren<engine::FigureGraphic>(true);
    return found.get();
}

std::vector<engine::FigureGraphic*> SpineHero::graphics() const {
    std::vector<engine::FigureGraphic*> all;
    if (auto* main = graphic()) all.push_back(main);
    for (const auto& bg : hero_bg_list)
        if (bg) all.push_back(bg.get());
    return all;
}

void SpineHero::awake() {
    loadFigure();
    // Must follow loadFigure, which may only just have created the figure to listen to.
    if (auto* figure = graphic()) figure->onComplete({this, &SpineHero::onComplete});
}

void SpineHero::start() {
    if (_limits_set) return;
    engine::FigureGraphic* figure = graphic();
    if (!figure) return;
    _limits_set = true;
    // A figure of 300 by 500 can be dragged between -300 and 300 across and between -500 and 500
    // in height.
    const glm::vec2 size = figure->node()->sizeDelta();
    _pos_x_min = -size.x;
    _pos_x_max = size.x;
    _pos_y_min = -size.y;
    _pos_y_max = size.y;
}

void SpineHero::onDestroy() {
    // Global would otherwise go on calling touchCheck on a destroyed component.
    if (_use_multi_touch)
        if (auto* global = Tavrel::Global::Instance()) global->unregisterUpdate({this, &SpineHero::touchCheck});
}

void SpineHero::setMaterial(Tavrel::SpineMaterialType type) {
    _material = type;
    const std::string& name = materialName(type);
    eachGraphic([&](engine::FigureGraphic& g) { g.setMaterial(name); });
}

void SpineHero::playIdle() {
    const std::string name = idleName();
    eachGraphic([&](engine::FigureGraphic& g) { g.setAnimation(name, true); });
}

void SpineHero::SetAnimation(const std::string& name, Finish finish, float time_out) {
    // The previous one-shot ends first, so its callback is called before the new one takes its
    // place.
    finishPending();
    _anim_finish_call_back = std::move(finish);
    if (time_out > 0) Tavrel::Global::Instance()->registerScheduleOnce(time_out, {this, [this] { finishPending(); }});
    auto* figure = graphic();
    if (!figure || !figure->hasAnimation(name)) {
        finishPending();
        return;
    }
    _one_shot = name;
    figure->setAnimation(name, false);
    // Queued behind the one-shot, so the return to standing does not depend on onComplete.
    figure->addAnimation(idleName(), true);
}

void SpineHero::onComplete(const std::string& animation) {
    // Other animations, such as the standing loop, do not match the name and leave the callback
    // waiting.
    if (animation == _one_shot) finishPending();
}

// Name and callback are cleared before the call, so whatever the callback itself sets is not wiped
// here afterwards.
void SpineHero::finishPending() {
    _one_shot.clear();
    auto finish = std::move(_anim_finish_call_back);
    _anim_finish_call_back = {};
    finish();
}

void SpineHero::OnClick() {
    // With clicks disabled or no figure, a tap does nothing at all; the click callback is not
    // called either.
    if (!enableClick || !graphic()) return;
    _OnClickHeroCallback(this);
    Finish pending = _anim_finish_call_back;
    SetAnimation(Tavrel::CommonGlobalConfig::Instance().SPINE_HERO_ANIMATION_ACTION, std::move(pending), kClickTimeOut);
}

void SpineHero::SetColor(float r, float g, float b, float a) {
    if (!graphic()) return;
    const engine::Color color{r, g, b, a};
    eachGraphic([&](engine::FigureGraphic& graphic) { graphic.setColor(color); });
}

engine::Color SpineHero::color() const {
    auto* main = graphic();
    return main ? main->color() : engine::Color::white();
}

void SpineHero::SetFade(float seconds, float alpha) {
    eachGraphic([&](engine::FigureGraphic& g) { engine::tween::alpha(&g, alpha, seconds); });
}

void SpineHero::SetDoColor(float r, float g, float b, float a, float seconds) {
    const engine::Color color{r, g, b, a};
    eachGraphic([&](engine::FigureGraphic& g) { engine::tween::color(&g, color, seconds); });
}

// Changes x and y and keeps z. The range 0.3 to 5 is applied by the pinch in touchCheck, not here.
void SpineHero::setScale(float scale) {
    _spine_scale = {scale, scale, _spine_scale.z};
    eachGraphic([&](engine::FigureGraphic& g) { g.node()->setLocalScale(_spine_scale); });
}

void SpineHero::SetTimeScale(float speed) {
    eachGraphic([&](engine::FigureGraphic& g) { g.setTimeScale(speed); });
}

void SpineHero::SetUseMultiTouch(bool on) {
    _use_multi_touch = on;
    auto* global = Tavrel::Global::Instance();
    if (!global) return;
    const engine::Callback<void()> check{this, &SpineHero::touchCheck};
    // Removed before it is added, so switching on twice still leaves a single registration.
    global->unregisterUpdate(check);
    if (on) global->registerUpdate(check);
}

// touchCheck reads the touches of the whole screen; this flag limits drag, tap and pinch to a
// press that reached this component.
void SpineHero::onPointerDown(engine::PointerEventData&) { _if_pointer_down = true; }

void SpineHero::touchCheck() {
    const auto& input = engine::Input::instance();
    const int count = input.touchCount();
    if (count == 0) return;
    engine::FigureGraphic* main = graphic();
    const engine::Touch* first = input.touch(0);
    // The start of a touch is recorded before the flag is tested, so the later tap test and drag
    // have their origin.
    if (count == 1 && first->phase == engine::TouchPhase::Began) {
        _finger_began_pos = first->position;
        if (main) _spine_position = main->node()->anchoredPosition();
        return;
    }
    if (!_if_pointer_down) return;
    if (count == 1) {
        if (first->phase == engine::TouchPhase::Ended || first->phase == engine::TouchPhase::Canceled) {
            const glm::vec2 moved = first->position - _finger_began_pos;
            // Both axes must stay below 10: a move of (6, -9) is a tap, one of (0, 10) is not.
            if (std::abs(moved.x) < kTapSlack && std::abs(moved.y) < kTapSlack) OnClick();
            _if_pointer_down = false;
            return;
        }
        if (first->phase != engine::TouchPhase::Moved || !main) return;
        float scale = main->node()->localScale().x;
        // The scale divides the finger's movement below, so it must not be 0. At scale 2 a
        // movement of 10 shifts the figure by 5.
        if (scale == 0) scale = 1;
        _spine_position += first->deltaPosition / scale;
        // The stored position itself is clamped, so dragging past a limit builds up no excess and
        // moving back takes effect at once.
        _spine_position.x = std::clamp(_spine_position.x, _pos_x_min, _pos_x_max);
        _spine_position.y = std::clamp(_spine_position.y, _pos_y_min, _pos_y_max);
        eachGraphic([&](engine::FigureGraphic& g) { g.node()->setAnchoredPosition(_spine_position); });
        return;
    }
    const engine::Touch* second = input.touch(1);
    auto ended = [](const engine::Touch* t) {
        return t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled;
    };
    if (ended(first) || ended(second) || !main) return;
    // A new finger makes the current scale and distance the base of the pinch, so the figure does
    // not jump when it lands.
    if (first->phase == engine::TouchPhase::Began || second->phase == engine::TouchPhase::Began) {
        _spine_scale_default = main->node()->localScale().x;
        _finger_distance_default = glm::distance(first->position, second->position);
        return;
    }
    if (first->phase != engine::TouchPhase::Moved && second->phase != engine::TouchPhase::Moved) return;
    // Two fingers that began on the same point give a distance of 0, which cannot be divided by.
    if (_finger_distance_default <= 0) return;
    const float distance =
        glm::distance(first->position + first->deltaPosition, second->position + second->deltaPosition);
    const float start = _spine_scale_default;
    // SCALE_CHANGE_SPEED halves the change: from scale 1, fingers spreading from 100 to 200 apart
    // give 1 + (2 - 1) / 2 = 1.5.
    const float scale = start + (distance * start / _finger_distance_default - start) / SCALE_CHANGE_SPEED;
    setScale(std::clamp(scale, SCALE_MIN, SCALE_MAX));
}
