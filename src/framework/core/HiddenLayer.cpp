#include "framework/core/HiddenLayer.h"

namespace Tavrel::HiddenLayer {
namespace {

std::function<engine::Node*()>& provider() {
    static std::function<engine::Node*()> source;
    return source;
}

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
    if (provider())
        if (engine::Node* layer = provider()()) return layer;
    return fallbackRoot();
}

void park(engine::Node* node) {
    if (node) node->setParent(root(), false);
}

void setProvider(std::function<engine::Node*()> source) { provider() = std::move(source); }

}  // namespace Tavrel::HiddenLayer
