#pragma once
// Two wrappers that step a frame task defensively. The frame pump already runs an awaited task as a child,
// starting it within the same step, and ends a task whose step throws, logging the failure as an error; the
// wrappers give a routine exactly that envelope, so that a failure inside it never reaches the task around it.
// The name is only for the reader.
//
//   MainThreadDispatcher::StartFrameTask(FrameTaskTool::SafeFrameTask("intro", playIntro()));

#include <string>

#include "engine/core/Task.h"

namespace Tavrel::FrameTaskTool {

// Runs the routine with the routines it awaits nested into it; a failing step ends the routine.
engine::Task BoostFrameTask(std::string name, engine::Task routine);
// Steps the routine and stops it quietly, after logging, when a step fails.
engine::Task SafeFrameTask(std::string name, engine::Task routine);

}  // namespace Tavrel::FrameTaskTool
