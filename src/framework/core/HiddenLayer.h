#pragma once
// The hidden layer: an inactive root under which pools and caches park views, so they are neither drawn nor
// updated. The UI layer plugs in its own layer root; until then a persistent inactive root of the core serves.

#include <functional>

#include "engine/core/Node.h"

namespace Tavrel::HiddenLayer {

engine::Node* root();
// Moves the node under the hidden root, keeping its local values.
void park(engine::Node* node);
void setProvider(std::function<engine::Node*()> provider);

}  // namespace Tavrel::HiddenLayer
