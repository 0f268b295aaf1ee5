#pragma once

#include "engine/core/Callback.h"
#include "framework/net/NetData.h"

namespace Tavrel {

// The callback kinds of the push channel. Each names its owner, so a handler whose owner is gone is skipped,
// and two callbacks of the same owner and method compare equal (a handler registered twice is kept once).
using CallFuncVoid = engine::Callback<void()>;
using CallFuncNetData = engine::Callback<void(NetData&)>;

}  // namespace Tavrel
