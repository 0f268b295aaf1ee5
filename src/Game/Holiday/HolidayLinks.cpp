// The links that lead into the two holiday events: each asks the server for its event first and opens at the
// tab the parameter names once the reply has come.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Holiday/ActivityHolidayCommand.h"
#include "Game/Holiday/HolidayScreens.h"
#include "engine/util/Number.h"

namespace {

namespace F = ServerShared::FunctionName;

std::string tabOf(const std::string& param) { return std::to_string(engine::tryParseNumber<int>(param).value_or(0)); }

void openHoliday(const std::string& param) {
    if (!Utils::CheckFunctionOpenAndPrompt(F::ACTIVITY_HOLIDAY)) return;
    ActivityHolidayCommand::requestInfo([tab = tabOf(param)] { Tavrel::openScreen(HolidayScreen{tab}); });
}

void openHolidayCopy(const std::string& param) {
    if (!Utils::CheckFunctionOpenAndPrompt(F::ACTIVITY_HOLIDAY_COPY)) return;
    ActivityHolidayCopyCommand::requestInfo([tab = tabOf(param)] { Tavrel::openScreen(HolidayCopyScreen{tab}); });
}

const LinkUtils::Route kHoliday{LinkType::OPEN_ACTIVITY_HOLIDAY, &openHoliday};
const LinkUtils::Route kHolidayCopy{LinkType::OPEN_ACTIVITY_HOLIDAY_COPY, &openHolidayCopy};

}  // namespace
