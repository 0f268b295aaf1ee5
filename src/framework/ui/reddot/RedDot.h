#pragma once
// Marks a dot image in a template, so that bindings can look it up by kind.

#include "engine/core/Component.h"

namespace Tavrel {

class RedDot : public engine::Cloneable<RedDot> {};

}  // namespace Tavrel
