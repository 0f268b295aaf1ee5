// The link that leads into the welfare centre, behind its switch; the parameter is the tab's number.

#include "Game/Activity/ActivityScreens.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "engine/util/Number.h"

namespace {

void openWelfareCenter(const std::string& param) {
    if (Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::WELFARE_CENTER))
        Tavrel::openScreen(WelfareCenterScreen{std::to_string(engine::tryParseNumber<int>(param).value_or(0))});
}

const LinkUtils::Route kWelfareCenter{LinkType::OPEN_WELFARE_CENTER, &openWelfareCenter};

}  // namespace
