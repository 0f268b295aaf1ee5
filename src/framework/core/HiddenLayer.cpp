#include "framework/core/HiddenLayer.h"

#include "framework/ui/LayerManager.h"

namespace Tavrel::HiddenLayer {
namespace {

engine::Node* fallbackRoot() {
    static engine::Ref<engine::Node> hidden;
    if (!hidden || hidden->destroying()) {
        engine::Node* made = engine::Node::create("HiddenLayer");
        made->setPersistent(true);
        made->setActive(false);
        hidden = made;
    }
    return hidden.get();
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
