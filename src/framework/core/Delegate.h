#pragma once
// The callback types that the framework passes around. Each names its owner and compares equal by owner and
// method, which every callback list relies on (see engine/core/Callback.h).

#include <string>

#include "engine/core/Callback.h"
#include "framework/net/NetDelegates.h"

namespace Tavrel::Delegate {

using CallFuncVoid = engine::Callback<void()>;
using CallFuncInt = engine::Callback<void(int)>;
using CallFuncString = engine::Callback<void(const std::string&)>;
using FuncIntRtnInt = engine::Callback<int(int)>;
using CallFuncNetData = Tavrel::CallFuncNetData;  // push handlers

}  // namespace Tavrel::Delegate
