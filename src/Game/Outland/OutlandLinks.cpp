// The link that leads into the outland's warcraft city, while the outland's entrance is open.

#include "Game/Common/LinkUtils.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandScreens.h"

namespace {

void goWarcraftCity(const std::string&) {
    if (OutlandEntranceProxy::Instance().IsOutlandEntranceOpen()) Tavrel::openScreen(WarcraftCityScreen{});
}

const LinkUtils::Route kOutland{LinkType::GOTO_OUTLAND_ADVENTURE, &goWarcraftCity};

}  // namespace
