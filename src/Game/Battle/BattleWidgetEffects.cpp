#include "Game/Battle/BattleWidgetEffects.h"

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
    if (!effect) {
        on_trigger();
        on_finish();
        return nullptr;
    }
    effect->setAnchoredPosition({0, 0});
    auto* global = Tavrel::Global::Instance();
    global->registerScheduleOnce(trigger, std::move(on_trigger));
    engine::Ref<engine::Node> held(effect);
    global->registerScheduleOnce(
        life, BattleCallback{Tavrel::MainThreadDispatcher::node(), [held, finish = std::move(on_finish)] {
                                 if (auto* node = held.get()) node->destroy();
                                 finish();
                             }});
    return effect;
}

}  // namespace BattleWidgetEffects
