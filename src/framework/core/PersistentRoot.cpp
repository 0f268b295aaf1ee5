/*
 * node() makes the root on demand and notes whether that came before the first start-over; the
 * callback registered in the constructor reads that note.
 */
#include "framework/core/PersistentRoot.h"

#include "engine/core/StartOver.h"

namespace Tavrel {

PersistentRoot::PersistentRoot(std::string name, bool active) : name_(std::move(name)), active_(active) {
    engine::onStartOver([this] {
        if (fromTheStart_) return;
        if (engine::Node* made = node_.get()) made->destroyImmediate();
        node_ = nullptr;
    });
}

engine::Node* PersistentRoot::node() {
    // A node already being destroyed counts as gone and is replaced.
    if (!node_ || node_->destroying()) {
        engine::Node* made = engine::Node::create(name_);
        made->setPersistent(true);
        made->setActive(active_);
        node_ = made;
        fromTheStart_ = !engine::startedOver();
    }
    return node_.get();
}

}  // namespace Tavrel
