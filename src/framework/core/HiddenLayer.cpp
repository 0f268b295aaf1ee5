#include "framework/core/HiddenLayer.h"

#include "framework/core/PersistentRoot.h"
#include "framework/ui/LayerManager.h"

namespace Tavrel::HiddenLayer {
namespace {

engine::Node* fallbackRoot() {
    // Starting over takes it down with what was parked under it.
    static PersistentRoot hidden("HiddenLayer", false);
    return hidden.node();
}

}  // namespace

engine::Node* root() {
    const LayerManager& layers = LayerManager::instance();
    if (layers.built())
        if (engine::Node* layer = layers.getLayer(LayerType::HIDE)) return layer;
    return fallbackRoot();
}

void park(engine::Node* node) {
    if (node) node->setParent(root(), false);
}

}  // namespace Tavrel::HiddenLayer
