/*
 * Registers both helper components by name and puts each particle system below a node on its own
 * canvas with the chosen order.
 */
#include "framework/ui/SortingHelpers.h"

#include "engine/core/Factory.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Canvas.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, SetOrderInLayer> kOrder{"SetOrderInLayer"};
const engine::Registered<engine::Component, MaskLayer> kMask{"MaskLayer"};
}  // namespace

void SetOrderInLayer::doSet() {
    for (engine::ParticleSystem* ps : node()->getComponentsInChildren<engine::ParticleSystem>()) {
        auto* canvas = ps->node()->getOrAddComponent<engine::Canvas>();
        canvas->setOverrideSorting(true);
        canvas->setSortingOrder(order_in_layer);
    }
}

MaskLayer::~MaskLayer() {
    // Another mask may have taken the pointer in awake since; destroying this one must then leave
    // it alone.
    if (_instance == this) _instance = nullptr;
}

}  // namespace Tavrel
