/*
 * Swaps the hero figure a caller holds: the old one is always destroyed first, even when no new
 * one follows.
 */
#include "Game/Activity/widgets/HotActivityHero.h"

#include "engine/core/Node.h"
#include "framework/assets/SpineManager.h"

namespace HotActivity {

void ShowHero(Tavrel::ISpineHero*& spine, const std::string& name, engine::Node* parent, float scale) {
    Tavrel::SpineManager::destroySpine(spine);
    if (name.empty() || !parent) return;
    spine = Tavrel::SpineManager::getInstance().getSpine(name, parent, true, Tavrel::SpineMaterialType::NOMRAL, false);
    // A failed load or a figure that is no component is left unscaled.
    if (auto* hero = dynamic_cast<engine::Component*>(spine); hero && scale != 1.f) hero->node()->setLocalScale(scale);
}

}  // namespace HotActivity
