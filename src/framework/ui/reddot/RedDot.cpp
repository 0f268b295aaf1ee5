/*
 * Registers the dot marker component with the engine by name.
 */
#include "framework/ui/reddot/RedDot.h"

#include "engine/core/Factory.h"

namespace Tavrel {
namespace {
const engine::Registered<engine::Component, RedDot> kRedDot{"RedDot"};
}
}  // namespace Tavrel
