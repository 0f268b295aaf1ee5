// The link that leads into the tasks, behind their switch.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Task/TaskScreens.h"

namespace {

void goTask(const std::string&) {
    if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::TASK)) Tavrel::openScreen(TaskScreen{});
}

const LinkUtils::Route kTask{LinkType::GOTO_TASK, &goTask};

}  // namespace
