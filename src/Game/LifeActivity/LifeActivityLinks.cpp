// The link that leads into the new player's events, while the player still has them.

#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Common/LinkUtils.h"
#include "Game/LifeActivity/LifeActivityScreens.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

void openNewbie(const std::string&) {
    if (!ActivityCenterManager::haveNewActivityOrNewDay()) {
        Prompt::autoAlert(Lang::get("USER_IS_NOT_NEWBIE"));
        return;
    }
    Tavrel::openScreen(NewbieScreen{});
}

const LinkUtils::Route kNewbie{LinkType::OPEN_NEWBIE, &openNewbie};

}  // namespace
