/*
 * Loads an effect template under an anchor, schedules its trigger and its end, and animates the
 * picture it carries. The two timers are independent, so the trigger comes before the finish only
 * while it is shorter than the life.
 */
#include "Game/Battle/BattleWidgetEffects.h"

#include "Game/Common/PictureUtils.h"
#include "engine/core/Factory.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/assets/CsvNumbers.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/Constants.h"
#include "framework/core/Global.h"

namespace BattleWidgetEffects {

engine::Node* play(const std::string& name, engine::Node* anchor, float life, BattleCallback on_trigger, float trigger,
                   BattleCallback on_finish) {
    engine::Node* effect = nullptr;
    if (!name.empty() && anchor)
        effect =
            Tavrel::ObjectTemplateLoadManager::Instance().LoadSync(Tavrel::PathUtils::getEffectTplPath(name), anchor);
    // Both callbacks still run when nothing was loaded, since a replay step waiting on them would
    // otherwise stop here.
    if (!effect) {
        on_trigger();
        on_finish();
        return nullptr;
    }
    effect->setAnchoredPosition({0, 0});
    auto* global = Tavrel::Global::Instance();
    global->registerScheduleOnce(trigger, std::move(on_trigger));
    // The node can be destroyed before its life is over, for instance with its anchor. The
    // reference then yields null, and the finish callback still runs.
    engine::Ref<engine::Node> held(effect);
    global->registerScheduleOnce(
        life, BattleCallback{Tavrel::MainThreadDispatcher::node(), [held, finish = std::move(on_finish)] {
                                 if (auto* node = held.get()) node->destroy();
                                 finish();
                             }});
    return effect;
}

}  // namespace BattleWidgetEffects

namespace {
const engine::Registered<engine::Component, BattleEffectPicture> kEffectPicture{"BattleEffectPicture"};
constexpr float kPopFrom = 0.4f;
constexpr float kPopShare = 0.3f;
}  // namespace

// A field that is absent keeps its default. A size of "80,60" is split at the comma into 80 and
// 60; a size without a comma leaves 120 by 120.
void BattleEffectPicture::readFields(const engine::TemplateComponent& stored) {
    if (auto* value = stored.field("picture")) picture = *value;
    if (auto* value = stored.field("size")) {
        const auto comma = value->find(',');
        if (comma != std::string::npos) {
            size = {std::strtof(value->substr(0, comma).c_str(), nullptr),
                    std::strtof(value->substr(comma + 1).c_str(), nullptr)};
        }
    }
    if (auto* value = stored.field("life")) life = std::strtof(value->c_str(), nullptr);
}

void BattleEffectPicture::awake() {
    node()->setSizeDelta(size);
    auto* image = node()->addComponent<engine::Image>();
    image->setRaycastTarget(false);
    auto sprite = Utils::loadSprite(picture, node()->id());
    image->setSprite(sprite);
    image->setEnabled(static_cast<bool>(sprite));
}

void BattleEffectPicture::onEnable() {
    // Each showing pops in and fades out again, also for an instance that comes back from a pool.
    auto image = node()->getComponent<engine::Image>();
    if (!image) return;
    // Tweens left from an earlier showing would go on changing the scale and alpha that are reset
    // below.
    engine::tween::killTweensOf(node());
    image->setAlpha(1.0f);
    node()->setLocalScale(kPopFrom);
    engine::tween::scale(node(), 1.0f, life * kPopShare);
    // With a life of 1 s the picture grows from 0.4 to full size in 0.3 s, then fades during the
    // remaining 0.7 s.
    engine::tween::alpha(image.get(), 0.0f, life * (1 - kPopShare)).setDelay(life * kPopShare);
}
