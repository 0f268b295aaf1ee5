/*
 * Turns an asset path into a running effect: an instance is taken from that path's pool, placed,
 * scaled and turned, and given back when its time is up or its owner drops it. Timed effects go
 * through playParticle, which starts separate tasks for the trigger and the end and, for moving
 * effects, builds a path and tweens along it before placement. Keyed effects go through
 * addParticle, hang under their target and stay until the release stored for them runs. Both ways
 * share the same pools. placeOver has to come first for effects to line up with the page, since it
 * supplies the two roots and the camera.
 */
#include "framework/ui/effects/UIParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Plays.h"
#include "engine/core/Random.h"
#include "engine/core/StartOver.h"
#include "engine/core/Task.h"
#include "engine/fx/Trail.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/Global.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, UIParticleSystemManager> kManager{"UIParticleSystemManager"};
const engine::Registered<engine::Component, UIParticleSystemSchedule> kSchedule{"UIParticleSystemSchedule"};

engine::Node* loadTemplate(const std::string& path) { return ObjectTemplateLoadManager::Instance().LoadSync(path); }

// A function-local static, so the loader is ready on first use whatever order files initialise in.
// It is returned by reference, which lets setLoader replace it in place.
UIParticleSystemManager::Loader& loader() {
    static UIParticleSystemManager::Loader l = loadTemplate;
    // Starting over loads the effects from their templates again, whatever loader was set since.
    static const bool named = engine::onStartOver([] { l = loadTemplate; });
    (void)named;
    return l;
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference would dangle after the first wait. An empty call is allowed, so a missing callback can
// be passed straight through.
engine::Task waitThenCall(float delay, std::function<void()> call) {
    co_await engine::seconds(delay);
    if (call) call();
}

float degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }
}  // namespace

void UIParticleSystemManager::setLoader(Loader l) { loader() = std::move(l); }

UIParticleSystemManager::~UIParticleSystemManager() {
    // Another manager may have become the current one since; the older one going away must not
    // unset it.
    if (_instance == this) _instance = nullptr;
}

void UIParticleSystemManager::awake() {
    _instance = this;
    // PSCamera can still be unset here: placeOver assigns it after addComponent returns, and
    // empties that camera's mask itself. With an empty mask no layer is drawn until
    // setCurrentRenderLayer selects one.
    if (PSCamera) PSCamera->setCullingMask(0);
    node()->setWorldPosition(kParkedWorldPosition);
}

// Nodes are looked up by name under holder and built when missing, while pivot, position, scaling
// and the root references are refreshed on each call, so a page layer that has moved is followed.
// depth is used when the camera is made; a repeated call keeps the first one. A null holder or
// ui_root returns null and leaves the current instance as it is.
UIParticleSystemManager* UIParticleSystemManager::placeOver(engine::Node* holder, engine::Node* ui_root, float depth) {
    if (!holder || !ui_root) return nullptr;
    // The canvas is scaled and sized by its camera as the page layer is by its own; PSRoot inside it keeps scale
    // 1, so its units are the page's UI units and an effect's template sizes stay as authored.
    engine::Node* canvas_node = holder->child("PSCanvas");
    if (!canvas_node) {
        canvas_node = engine::Node::create("PSCanvas", holder);
        canvas_node->setSizeDelta(engine::Canvas::kDesignSize);
        auto* camera = engine::Node::create("PSCamera", canvas_node)->addComponent<engine::Camera>();
        camera->setDrawnRoot(canvas_node);
        camera->setDepth(depth);
        camera->setClearMode(engine::ClearMode::Nothing);
        camera->setCullingMask(0);
        auto* canvas = canvas_node->addComponent<engine::Canvas>();
        canvas->setCamera(camera);
        // Effects are shown, never touched: the page under them keeps its taps.
        canvas->setHitTesting(false);
        engine::Node::create("PSRoot", canvas_node);
    }
    canvas_node->setPivot(ui_root->pivot());
    canvas_node->setWorldPosition(ui_root->worldPosition());
    if (auto canvas = canvas_node->getComponent<engine::Canvas>()) canvas->applyScaling();
    engine::Node* own = holder->child("UIParticleSystemManager");
    auto placed = own ? own->getComponent<UIParticleSystemManager>() : nullptr;
    UIParticleSystemManager* manager = placed ? placed.get() : nullptr;
    if (!manager) {
        own = engine::Node::create("UIParticleSystemManager", holder);
        manager = own->addComponent<UIParticleSystemManager>();
        manager->PSCamera = canvas_node->child("PSCamera")->getComponent<engine::Camera>().get();
    }
    engine::Node* root = canvas_node->child("PSRoot");
    root->setLocalPosition({0, 0});
    root->setLocalScale(1);
    manager->PSRoot = root;
    manager->UIRoot = ui_root;
    _instance = manager;
    return manager;
}

void UIParticleSystemManager::setCurrentRenderLayer(int layer) {
    if (layer == _layer) return;
    _layer = layer;
    // Layer 5 gives 1u << 5 = 32. The & 31 keeps the shift within the 32 bits, as a negative or
    // larger shift is undefined; layer 33 lands on bit 1.
    if (PSCamera) PSCamera->setCullingMask(1u << (layer & 31));
    // Sent after _layer and the mask are set, so a callback that asks for the current layer
    // already gets the new one.
    observer.update(kLayerChanged, engine::Any(layer));
}

void UIParticleSystemManager::registRendererChangeCallBack(ObjectCallBack callback) {
    observer.attach(kLayerChanged, std::move(callback), false);
}

void UIParticleSystemManager::unregistRendererChangeCallBack(const ObjectCallBack& callback) {
    observer.detach(kLayerChanged, callback);
}

void UIParticleSystemManager::setLayer(engine::Node* node, int layer) {
    if (node) node->setLayer(layer, true);
}

// Finds the pool of a path or builds it from the loaded template. A failed load stores nothing, so
// the next request asks the loader again. The pointer stays valid as long as the manager, because
// pools sit behind unique_ptr and are not erased; the release lambdas rely on that.
UIParticleSystemManager::Pool* UIParticleSystemManager::_checkPool(const std::string& path) {
    if (auto it = _pool_dic.find(path); it != _pool_dic.end()) return it->second.get();
    engine::Node* obj = loader()(path);
    if (!obj) {
        engine::log::error("UIParticleSystemManager::_checkPool obj is null :{}", path);
        return nullptr;
    }
    if (!obj->getComponent<UIParticleSystemSchedule>()) {
        engine::log::error("UIParticleSystemManager::_checkPool template is null :{}", path);
        return nullptr;
    }
    auto pool = std::make_unique<Pool>();
    pool->SetTemplateObjectTemplate(obj);
    return (_pool_dic[path] = std::move(pool)).get();
}

// Empties the trails of an instance taken from the pool, so that points of an earlier use are not
// drawn with the new one. Disabled trails are skipped, otherwise this would switch them on.
void UIParticleSystemManager::clearTrails(engine::Node* node) {
    for (engine::Trail* trail : node->getComponentsInChildren<engine::Trail>()) {
        if (!trail->enabled()) continue;
        trail->setEnabled(false);
        trail->clear();
        trail->setEnabled(true);
    }
}

UIParticleSystemSchedule* UIParticleSystemManager::spawn(const std::string& path, engine::Node* parent) {
    Pool* pool = _checkPool(path);
    if (!pool) return nullptr;
    UIParticleSystemSchedule* s = pool->Spawn(parent, groupId());
    if (s) clearTrails(s->node());
    return s;
}

// A null node counts as the origin, so a missing source or target gives a position instead of a
// failure. Without UIRoot the world position is used as it is.
glm::vec2 UIParticleSystemManager::_getPos(engine::Node* n) const {
    if (!n) return {0, 0};
    return UIRoot ? UIRoot->toLocal(n->worldPosition()) : n->worldPosition();
}

void UIParticleSystemManager::delayCallBack(float delay, std::function<void()> call_back) {
    MainThreadDispatcher::StartFrameTask(waitThenCall(delay, std::move(call_back)));
}

// The trigger and the end are timed independently, so a trigger_time of 2 with a destroyDelay of
// 1.5 reports the end first. Placement comes after the path is built because it needs the path's
// first point.
void UIParticleSystemManager::playParticle(const std::string& path, engine::Node* target, engine::Node* from,
                                           IPSM_Extension* extension, int layer,
                                           std::function<void()> trigger_call_back,
                                           std::function<void()> finish_call_back, bool use_schedule_trigger_time,
                                           float trigger_time, TimeInfo time_info) {
    UIParticleSystemSchedule* s = spawn(path, PSRoot ? PSRoot.get() : node());
    if (!s) {
        engine::log::error("UIParticleSystemManager playParticle: schedule is null!");
        if (trigger_call_back) trigger_call_back();
        if (finish_call_back) finish_call_back();
        return;
    }
    // Told before the delays start, so the caller can line up its own timing. It gets the
    // schedule's triggerDelay even when trigger_time is used instead.
    if (time_info) time_info(s->triggerDelay, s->destroyDelay);
    setLayer(s->node(), layer);
    // The delayed callbacks hold this handle and test it, because the instance may be gone by the
    // time they run.
    engine::Ref<UIParticleSystemSchedule> instance = s;
    if (s->needSwitchChildActive)
        for (std::size_t i = 0; i < s->switchList.size(); ++i) {
            const auto& entry = s->switchList[i];
            // With a destroyDelay of 2, entries at 0 and at 2 are left out and one at 1.5 is
            // registered.
            if (entry.time <= 0 || entry.time >= s->destroyDelay) continue;
            // Captures the index and checks it against the size again, so a list that has changed
            // meanwhile is not read past its end.
            Global::Instance()->registerScheduleOnce(entry.time, {this, [instance, i] {
                                                                      if (instance && i < instance->switchList.size())
                                                                          instance->switchList[i].doSwitch();
                                                                  }});
        }
    delayCallBack(use_schedule_trigger_time ? s->triggerDelay : trigger_time, std::move(trigger_call_back));
    // spawn has succeeded, so the pool exists and this lookup does not add an empty entry.
    Pool* pool = _pool_dic[path].get();
    engine::Ref<UIParticleSystemManager> self = this;
    // The pool belongs to the manager, so it is touched only after self has been tested. The
    // finish callback runs even if the manager or the instance is gone.
    delayCallBack(s->destroyDelay, [self, pool, instance, finish = std::move(finish_call_back)] {
        if (self && instance) {
            pool->Despawn(instance.get());
            // Undone from last to first, so a part switched twice ends as it began: one hidden at
            // 1 and shown at 2 is first hidden, then shown, ready for the next use of this
            // instance.
            if (instance->needSwitchChildActive)
                for (auto it = instance->switchList.rbegin(); it != instance->switchList.rend(); ++it) it->undoSwitch();
        }
        if (finish) finish();
    });
    std::vector<glm::vec2> points;
    if (s->type == UIParticleSystemType::MOVE)
        points = _initMoveTypeSchedule(s, target, from, use_schedule_trigger_time, trigger_time);
    _setScaleAndPosition(s, target, from, extension, s->type == UIParticleSystemType::MOVE ? &points : nullptr);
    engine::plays::started(s->node(), path);
}

// Builds the path, starts the tween and returns the points for placement. Path entries are
// fractions of the way from source to target on each axis: from (100, 0) to (300, 400) with no
// random part, (0.5, 0.25) becomes (200, 100).
std::vector<glm::vec2> UIParticleSystemManager::_initMoveTypeSchedule(UIParticleSystemSchedule* s, engine::Node* target,
                                                                      engine::Node* from,
                                                                      bool use_schedule_trigger_time,
                                                                      float trigger_time) {
    auto& random = engine::Random::global();
    // Drawn once per play and shared by the path entries, so the path shifts and stretches as a
    // whole instead of jittering point by point. An offset goes both ways, while a percentage of
    // 0.2 gives a factor from 1 to 1.2.
    float xo = random.range(-s->XRandomOffset, s->XRandomOffset);
    float xp = random.range(0.0f, s->XRandomPercentage);
    float yo = random.range(-s->YRandomOffset, s->YRandomOffset);
    float yp = random.range(0.0f, s->YRandomPercentage);
    glm::vec2 a = _getPos(from), b = _getPos(target);
    auto toPoint = [&](glm::vec2 p) {
        return glm::vec2{a.x + (1 + xp) * p.x * (b.x - a.x) + xo, a.y + (1 + yp) * p.y * (b.y - a.y) + yo};
    };
    std::vector<glm::vec2> points;
    // A custom path also replaces the two end points. When it is empty they are used after all, so
    // points has at least one entry and front() below is valid.
    bool custom = s->customMovePath && !s->path.empty();
    if (!custom) points.push_back(a);
    for (glm::vec2 p : s->path) points.push_back(toPoint(p));
    if (!custom) points.push_back(b);

    float travel = trigger_time;
    // Without a custom path the flight lasts as long as the wait for the trigger callback, so the
    // effect arrives about when the trigger fires.
    if (use_schedule_trigger_time) travel = s->customMovePath ? s->moveTime : s->triggerDelay;
    // The tween starts from where the effect stands, which placement sets to the first point.
    engine::Node* n = s->node();
    n->setLocalPosition(points.front());
    std::vector<glm::vec2> rest(points.begin() + 1, points.end());
    // A custom path of a single point leaves nothing to travel to; repeating that point keeps the
    // effect there for the whole time.
    if (rest.empty()) rest.push_back(points.front());
    auto& tw = engine::tween::path(n, rest, travel,
                                   s->pathType == 1 ? engine::PathKind::CatmullRom : engine::PathKind::Linear);
    if (!s->easeCurve.empty()) tw.setCurve(s->easeCurve);
    if (s->moveBehavior != UIParticleSystemMoveBehavior::NONE) {
        // Starting point for the first facing step. A value left from an earlier use of this
        // pooled instance would give a false first direction.
        s->last_update_position = {n->localPosition(), 0};
        engine::Ref<engine::Node> tgt = target;
        engine::Ref<UIParticleSystemSchedule> instance = s;
        tw.onStep({n, [this, instance, tgt] {
                       if (!instance) return;
                       if (instance->moveBehavior == UIParticleSystemMoveBehavior::TARGET)
                           _setFacingTarget(instance.get(), tgt ? tgt.get() : nullptr);
                       else
                           _setFacingForward(instance.get());
                   }});
    }
    return points;
}

// A position value outside the enum, which readFields can produce from a template, matches no case
// and leaves the node where it is.
void UIParticleSystemManager::_setScaleAndPosition(UIParticleSystemSchedule* s, engine::Node* target,
                                                   engine::Node* from, IPSM_Extension* extension,
                                                   const std::vector<glm::vec2>* points) {
    engine::Node* n = s->node();
    switch (s->position) {
        case UIParticleSystemPosition::CENTER:
            n->setLocalPosition({0, 0});
            break;
        case UIParticleSystemPosition::TARGET_GROUP:
        case UIParticleSystemPosition::TEAMMATE_GROUP: {
            bool reverse = s->position == UIParticleSystemPosition::TARGET_GROUP;
            // Both group cases look from the source: reverse asks for the side opposite it.
            // Without an extension or a group the effect goes to the centre.
            engine::Node* group = extension ? extension->getTargetGroup(from, reverse) : nullptr;
            n->setLocalPosition(group ? _getPos(group) : glm::vec2{0, 0});
            break;
        }
        case UIParticleSystemPosition::TARGET:
            if (s->type == UIParticleSystemType::MOVE) {
                // The same point the tween starts from, so placement does not shift the flight.
                if (points && !points->empty()) {
                    n->setLocalPosition(points->front());
                } else if (from) {
                    n->setLocalPosition(_getPos(from));
                } else {
                    engine::log::error("UIParticleSystemManager playParticle: from is null!");
                    n->setLocalPosition({0, 0});
                }
            } else if (target) {
                n->setLocalPosition(_getPos(target));
            } else {
                engine::log::error("UIParticleSystemManager playParticle: target is null!");
                return;
            }
            break;
    }
    n->setLocalZ(0);
    glm::vec3 scale{1, 1, 1};
    if (s->position != UIParticleSystemPosition::CENTER && s->needScale && target) scale = target->localScale();
    float rootScale = PSRoot ? PSRoot->localScale().x : 1;
    // Dividing cancels the root's own scale: a wanted 1 under a root at 2 is stored as 0.5. A root
    // scale of 0 is left out, as it cannot be divided by.
    if (rootScale != 0) n->setLocalScale(scale / rootScale);
    // Moving effects are left out because moveBehavior governs their turning. The rotation is
    // written even when it is 0, as a pooled instance may still be turned from its last use.
    bool turn = s->type != UIParticleSystemType::MOVE && s->needReversal && from && from->worldPosition().y > 0;
    n->setLocalEuler({0, 0, turn ? 180.0f : 0.0f});
}

// Points the effect's up axis at the target. The arctangent of a ratio covers only -90 to 90
// degrees, hence the half turn for a target below: a difference of (10, 10) gives -45, and (10,
// -10) gives 45 - 180 = -135.
void UIParticleSystemManager::_setFacingTarget(UIParticleSystemSchedule* s, engine::Node* target) {
    engine::Node* n = s->node();
    glm::vec2 d = _getPos(target) - n->localPosition();
    // Near the target a small step swings the direction widely, so within 10 units the last
    // rotation is kept. d.y is the divisor below and must not be 0.
    if (d.y == 0 || d.x * d.x + d.y * d.y < kFacingMinDistance * kFacingMinDistance) return;
    float angle = degrees(std::atan(-d.x / d.y));
    if (d.y < 0) angle -= 180;
    n->setLocalRotationZ(angle);
}

// Takes the direction from the step made since the last call, then stores the position for the
// next one. A step of (1, 1) gives -45 degrees; a step without change in y keeps the rotation.
void UIParticleSystemManager::_setFacingForward(UIParticleSystemSchedule* s) {
    engine::Node* n = s->node();
    glm::vec2 d = n->localPosition() - glm::vec2(s->last_update_position);
    if (d.y != 0) n->setLocalRotationZ(degrees(std::atan(-d.x / d.y)));
    s->last_update_position = {n->localPosition(), 0};
}

// No task ends this effect: it lives under target until the release stored for the target's id and
// key runs.
void UIParticleSystemManager::addParticle(const std::string& path, engine::Node* target, int key, int) {
    if (!target) return;
    UIParticleSystemSchedule* s = spawn(path, target);
    if (!s) return;
    auto& keys = _dic[target->id()];
    if (auto earlier = keys.find(key); earlier != keys.end()) {
        // The caller should have removed it: release it so that it does not stay on the target for good.
        engine::log::error("UIParticleSystemManager addParticle: key {} already on {}", key, target->name());
        // Moved out and erased before the call, so the entry is already gone if the release leads
        // back into this map.
        auto release = std::move(earlier->second);
        keys.erase(earlier);
        if (release) release();
    }
    Pool* pool = _pool_dic[path].get();
    engine::Ref<UIParticleSystemSchedule> instance = s;
    keys[key] = [pool, instance] {
        if (instance) pool->Despawn(instance.get());
    };
}

// An unknown target or key is ignored, so removing twice does no harm.
void UIParticleSystemManager::removeParticle(engine::Node* target, int key) {
    if (!target) return;
    auto it = _dic.find(target->id());
    if (it == _dic.end()) return;
    auto k = it->second.find(key);
    if (k == it->second.end()) return;
    auto release = std::move(k->second);
    it->second.erase(k);
    release();
}

void UIParticleSystemManager::clearParticle(engine::Node* target) {
    if (!target) return;
    auto it = _dic.find(target->id());
    if (it == _dic.end()) return;
    // The releases run from a local map whose entry is already erased, so adding or removing
    // effects meanwhile cannot upset the loop.
    auto keys = std::move(it->second);
    _dic.erase(it);
    for (auto& [key, release] : keys) release();
}

}  // namespace Tavrel
