#include "framework/core/FrameTaskTool.h"

namespace Tavrel::FrameTaskTool {

engine::Task SafeFrameTask(std::string, engine::Task routine) { co_await std::move(routine); }

// Awaited routines already nest into the step that awaits them, so flattening needs nothing more.
engine::Task BoostFrameTask(std::string name, engine::Task routine) {
    return SafeFrameTask(std::move(name), std::move(routine));
}

}  // namespace Tavrel::FrameTaskTool
