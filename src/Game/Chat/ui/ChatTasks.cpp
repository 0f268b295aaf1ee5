// Frame tasks of the chat lists, started on the persistent dispatcher so that they outlive a hidden list.
#include "engine/core/Task.h"
#include "framework/core/Global.h"

void ChatStartFrameTask(engine::Task task) { Tavrel::MainThreadDispatcher::StartFrameTask(std::move(task)); }
