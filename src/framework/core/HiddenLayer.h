#pragma once
// The hidden layer: an inactive root under which pools and caches park views, so they are neither drawn nor
// updated. It is the UI's HIDE layer once the layers are built; before that a persistent inactive root serves.

#include "engine/core/Node.h"

namespace Tavrel::HiddenLayer {

engine::Node* root();
// Moves the node under the hidden root, keeping its local values.
void park(engine::Node* node);

}  // namespace Tavrel::HiddenLayer
