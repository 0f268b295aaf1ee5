/*
 * Keeps the whole scene tree that holds the settings component alive across scene changes.
 */
#include "framework/core/Setting.h"

#include "engine/core/Node.h"

namespace Tavrel {

void Setting::awake() {
    if (engine::Node* root = node()->root()) root->setPersistent(true);
}

}  // namespace Tavrel
