// The link that leads into the campaign map; it has no gate.

#include "Game/Campaign/CampaignScreens.h"
#include "Game/Common/LinkUtils.h"

namespace {

const LinkUtils::Route kDungeon{LinkType::GOTO_DUNGEON,
                                [](const std::string& param) { Tavrel::openScreen(DungeonScreen{param}); },
                                DungeonScreen::kClass};

}  // namespace
