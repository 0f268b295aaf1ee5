// The link that leads into the hero archive.

#include "Game/Common/LinkUtils.h"
#include "Game/HeroArchive/HeroArchiveScreens.h"
#include "framework/ui/ScreenEntry.h"

namespace {

const LinkUtils::Route kArchive{LinkType::GOTO_HERO_ARCHIVE,
                                [](const std::string&) { Tavrel::openScreen(HeroArchiveScreen{}); }};

}  // namespace
