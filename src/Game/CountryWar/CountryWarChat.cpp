// What the chat shows and opens of the country war: the names its notices carry, and where their links lead.

#include "Game/Arena/ArenaScreens.h"
#include "Game/Chat/ChatInfo.h"
#include "Game/Chat/ChatLinks.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarScreens.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// The PvP entrance's tab of the country-war card.
constexpr const char* kWarCard = "4";

const bool kNames = (ChatInfo::setCountryWarNames([](int32_t id) { return CountryWarProxy::CityName(id); },
                                                  [](int32_t id) { return CountryWarProxy::GoodsName(id); }),
                     true);

const ChatLink kSignUp{ChatLinkType::COUNTRY_WAR_SIGN_UP_NOTIFY, +[] {
                           auto& war = CountryWarProxy::getInstance();
                           if (!war.HasSeason()) return Prompt::autoAlert(Lang::get("COUNTRY_WAR_CLOSE"));
                           if (war.InSignUpStep()) return Tavrel::openScreen(CountryWarSignUpScreen{});
                           Tavrel::openScreen(PvpEntranceScreen{kWarCard});
                       }};

const ChatLink kEnter{ChatLinkType::COUNTRY_WAR_GO_TO_ENTER_NOTIFY, +[] {
                          if (!CountryWarProxy::getInstance().HasSeason())
                              return Prompt::autoAlert(Lang::get("COUNTRY_WAR_CLOSE"));
                          Tavrel::openScreen(PvpEntranceScreen{kWarCard});
                      }};

}  // namespace
