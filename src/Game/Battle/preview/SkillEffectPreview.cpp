/*
 * Plays one skill as a chain of callbacks: a tap starts the prepare effect, its trigger starts the
 * skill effect, and that one's trigger starts a wave for each entry of repeatDelayList, which
 * sends bundle and hit effects to the targets in order. An empty prepare, skill or bundle name
 * goes straight to the next link. The links are wrapped by guarded(), which compares _shown, so
 * hiding the component cuts off what is still pending. The field extension is found through one
 * static pointer, and the particle manager's render layer is borrowed on a tap and given back in
 * onDisable().
 */
#include "Game/Battle/preview/SkillEffectPreview.h"

#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/core/Constants.h"
#include "framework/core/Global.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/AnimatedText.h"

namespace {

const engine::Registered<engine::Component, PSM_TestExtension> kTestExtension{"PSM_TestExtension"};
const engine::Registered<engine::Component, TestP> kTestP{"TestP"};

// Both parameters are taken by value because the coroutine outlives the caller's expression;
// references would dangle after the first wait.
engine::Task waitThen(float seconds, std::function<void()> call) {
    if (seconds > 0) co_await engine::seconds(seconds);
    call();
}

std::optional<float> number(std::string_view text) {
    auto value = Tavrel::CsvNumbers::parseFloat(text);
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

// Only the exact lower-case words count: "True" or "1" gives nullopt, which makes
// setLayoutAttribute() refuse the attribute.
std::optional<bool> flag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

Tavrel::HUDText* hudUnder(engine::Node* target) {
    if (!target) return nullptr;
    auto hud = target->getComponentInChildren<Tavrel::HUDText>(true);
    return hud ? hud.get() : nullptr;
}

}  // namespace

// ---- the extension

PSM_TestExtension::~PSM_TestExtension() {
    // Another instance may have taken the pointer in its awake() since, and that one must stay
    // findable.
    if (_instance == this) _instance = nullptr;
}

void PSM_TestExtension::awake() { _instance = this; }

// ---- settings

bool TestP::setLayoutAttribute(std::string_view name, std::string_view value) {
    if (name == "prepareEffect") {
        prepareEffect = value;
        return true;
    }
    if (name == "skillEffect") {
        skillEffect = value;
        return true;
    }
    if (name == "targets") {
        targets.clear();
        _target_names.clear();
        for (const std::string& entry : Tavrel::splitText(value, '|')) {
            auto parts = Tavrel::splitText(entry, ':');
            if (parts.size() > 3 || parts[0].empty()) return false;
            // Parts left off the end become empty names: "Target_1:ball" gets the bundle "ball"
            // and no hit effect.
            parts.resize(3);
            // The two lists grow together, so index i names the node of targets[i]. The node
            // itself stays unset until targetNode() first needs it.
            _target_names.push_back(parts[0]);
            targets.push_back({{}, parts[1], parts[2]});
        }
        return true;
    }
    if (name == "repeatDelayList") {
        repeatDelayList.clear();
        for (const std::string& entry : Tavrel::splitText(value, '|')) {
            auto parsed = number(entry);
            if (!parsed) return false;
            repeatDelayList.push_back(*parsed);
        }
        return true;
    }
    if (name == "showHitFinishTips" || name == "needTargetShake" || name == "needScreenShake" ||
        name == "needAdjustTargetPosition") {
        auto parsed = flag(value);
        if (!parsed) return false;
        // The condition above admits just four names, so the last branch can only be
        // needAdjustTargetPosition.
        bool& field = name == "showHitFinishTips" ? showHitFinishTips
                      : name == "needTargetShake" ? needTargetShake
                      : name == "needScreenShake" ? needScreenShake
                                                  : needAdjustTargetPosition;
        field = *parsed;
        return true;
    }
    auto parsed = number(value);
    if (!parsed) return false;
    if (name == "delay") {
        delay = *parsed;
    } else if (name == "layer") {
        // The number is read as a float and its fraction dropped: "8.9" selects layer 8.
        layer = static_cast<int>(*parsed);
    } else {
        return false;
    }
    return true;
}

void TestP::remapRefs(const engine::CloneMap& map) {
    for (auto& description : targets) map.remap(description.target);
}

// Looks the node up by name on first use and keeps it in the description. Targets put into the
// public list by code have no entry in _target_names, hence the second bounds check.
engine::Node* TestP::targetNode(int i) {
    if (i < 0 || i >= static_cast<int>(targets.size())) return nullptr;
    auto& description = targets[i];
    if (!description.target && i < static_cast<int>(_target_names.size()))
        description.target = findSceneObject(node(), _target_names[i]);
    return description.target.get();
}

// ---- the skill

std::function<void()> TestP::guarded(std::function<void()> call) {
    // The returned call holds a Ref and the value _shown has now. Wrapped at _shown 0, it is
    // dropped once a hide has made that 1, even if the component is active again by the time it
    // runs.
    engine::Ref<TestP> self(this);
    return [self, shown = _shown, call = std::move(call)] {
        if (self && self->_shown == shown && self->node() && self->node()->activeInHierarchy()) call();
    };
}

void TestP::onDisable() {
    // Counted up first, which makes every call guarded so far stale.
    ++_shown;
    auto* field = PSM_TestExtension::getInstance();
    if (field && field->shapeshifted()) field->unshapeshift();
    // The effects still on their way are drawn no more: the particle camera draws the layer it drew before.
    auto* manager = Tavrel::UIParticleSystemManager::getInstance();
    // The old layer returns only while the manager still draws the preview's. With 5 before the
    // tap and 8 here, a current 8 goes back to 5, but a 3 chosen by someone else meanwhile is left
    // alone.
    if (_layer_taken && manager && manager->getCurrentRenderLayer() == layer)
        manager->setCurrentRenderLayer(_layer_before);
    _layer_taken = false;
}

void TestP::play(const std::string& effect, engine::Node* target, std::function<void()> on_trigger,
                 std::function<void()> on_finish, std::function<void(float, float)> time_info) {
    auto* manager = Tavrel::UIParticleSystemManager::getInstance();
    // Without a manager the chain still runs through to its end, but time_info is not called, so
    // the zoom is never scheduled.
    if (!manager) {
        engine::log::error("TestP: no UI particle manager in the scene");
        if (on_trigger) on_trigger();
        if (on_finish) on_finish();
        return;
    }
    Tavrel::uiHost().postSound("sk_" + effect, node());
    manager->playParticle(Tavrel::PathUtils::getEffectTplPath(effect), target, node(), PSM_TestExtension::getInstance(),
                          layer, std::move(on_trigger), std::move(on_finish), true, 0, std::move(time_info));
}

void TestP::onPointerClick(engine::PointerEventData&) {
    if (auto* manager = Tavrel::UIParticleSystemManager::getInstance()) {
        // Only the first tap since the preview was shown records the layer; a second would record
        // the preview's own layer as the one to restore.
        if (!_layer_taken) _layer_before = manager->getCurrentRenderLayer();
        _layer_taken = true;
        manager->setCurrentRenderLayer(layer);
    }
    doTest();
}

void TestP::doTest() {
    if (prepareEffect.empty()) {
        onPrepareTrigger();
        return;
    }
    // guarded() wraps calls without arguments only, so the time callback checks a Ref of its own.
    engine::Ref<TestP> self(this);
    play(
        prepareEffect, node(), guarded([this] { onPrepareTrigger(); }), [] { engine::log::info("onPrepareFinish"); },
        [self](float trigger_delay, float) {
            if (self) self->onPrepareTime(trigger_delay);
        });
}

void TestP::onPrepareTime(float trigger_delay) {
    if (!needAdjustTargetPosition) return;
    // The shift has to start kShiftLead before the trigger. A trigger at 0.7 s schedules it at 0.5
    // s; at 0.2 s or less there is no room, so the skill plays on without it.
    if (trigger_delay <= kShiftLead) {
        engine::log::error("抬手触发时间太短，不能触发位置变化！TriggerTime必须大于 0.2f");
        return;
    }
    Tavrel::Global::Instance()->registerScheduleOnce(trigger_delay - kShiftLead,
                                                     {this, guarded([] {
                                                          if (auto* field = PSM_TestExtension::getInstance())
                                                              field->shapeshift();
                                                      })});
}

void TestP::onPrepareTrigger() {
    if (skillEffect.empty()) {
        onSkillTrigger();
        return;
    }
    play(skillEffect, nullptr, guarded([this] { onSkillTrigger(); }), [] { engine::log::info("onSkillFinish"); });
}

// Each wait counts from the skill's trigger, not from the wave before: "0|0.5|1" starts waves at
// 0, 0.5 and 1 second. An empty list plays none.
void TestP::onSkillTrigger() {
    for (float wait : repeatDelayList) {
        if (wait <= 0) {
            _onSkillTrigger();
            continue;
        }
        Tavrel::Global::Instance()->registerScheduleOnce(wait, {this, guarded([this] { _onSkillTrigger(); })});
    }
}

void TestP::_onSkillTrigger() {
    // lastOfWave() compares this count with the targets of a single wave, so it starts over here.
    _finish_count = 0;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) _showBundle(i);
}

void TestP::_showBundle(int i) {
    // With a delay of 0.15 the targets start at 0, 0.15 and 0.3 s.
    engine::startTask(node(), waitThen(static_cast<float>(i) * delay, guarded([this, i] {
                                           // The list can be set again during the wait, so the
                                           // index is checked when the call runs.
                                           if (i >= static_cast<int>(targets.size())) return;
                                           const std::string& bundle = targets[i].bundleEffect;
                                           if (bundle.empty()) {
                                               onBundleTrigger(i);
                                               return;
                                           }
                                           play(bundle, targetNode(i), guarded([this, i] { onBundleTrigger(i); }), {});
                                       })));
}

// The count rises at bundle triggers, not at hits: with three targets this turns true at the third
// bundle's trigger.
bool TestP::lastOfWave() const { return needAdjustTargetPosition && _finish_count == static_cast<int>(targets.size()); }

void TestP::onBundleTrigger(int i) {
    if (i >= static_cast<int>(targets.size())) return;
    ++_finish_count;
    const std::string& hit = targets[i].hitEffect;
    if (hit.empty()) {
        // With no hit effect there is no hit trigger to bring the group back, so the last target
        // does it here, without kShiftBackWait.
        if (!lastOfWave()) return;
        if (auto* field = PSM_TestExtension::getInstance()) field->unshapeshift();
        return;
    }
    play(hit, targetNode(i), guarded([this, i] { onHitTrigger(i); }), guarded([this, i] { onHitFinish(i); }));
}

void TestP::onHitTrigger(int i) {
    engine::Node* target = targetNode(i);
    if (auto* hud = hudUnder(target)) hud->try_once = true;
    // The screen shake wins when both shakes are asked for.
    if (needScreenShake) {
        if (auto* field = PSM_TestExtension::getInstance()) field->shake();
    } else if (needTargetShake && target) {
        _shakeTarget(target);
    }
    if (!lastOfWave()) return;
    // The extension is looked up again when the wait ends, since it may be gone by then.
    Tavrel::Global::Instance()->registerScheduleOnce(kShiftBackWait,
                                                     {this, [] {
                                                          if (auto* field = PSM_TestExtension::getInstance())
                                                              field->unshapeshift();
                                                      }});
}

void TestP::onHitFinish(int i) {
    if (!showHitFinishTips) return;
    if (auto* hud = hudUnder(targetNode(i))) hud->append(kFinishTip, engine::Color::white());
}

void TestP::_shakeTarget(engine::Node* target) {
    engine::tween::shake(target, kTargetShakeTime, {0, -kTargetShakeStrength}, kTargetShakeVibrato,
                         kTargetShakeRandomness, true);
}
