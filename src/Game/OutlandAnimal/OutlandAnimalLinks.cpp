// The link that leads into the adventure portal, while the outland's entrance is open.

#include "Game/Common/LinkUtils.h"
#include "Game/OutlandAnimal/OutlandAnimalScreens.h"
#include "Game/OutlandAnimal/OutlandGate.h"

namespace {

void goWarcraftCity(const std::string&) {
    if (OutlandGate::open()) Tavrel::openScreen(WarcraftCityScreen{});
}

const LinkUtils::Route kWarcraftCity{LinkType::GOTO_OUTLAND_ADVENTURE, &goWarcraftCity};

}  // namespace
