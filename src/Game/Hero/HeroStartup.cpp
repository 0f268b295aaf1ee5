// Plugs the hero roster into the login start-up list.

#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Login/LoginStartup.h"

namespace {

// The constant is only a carrier: running its initialiser is what registers the four start-up
// steps.
const bool kPlugged = [] {
    LoginStartup::add("HeroProxy.Initialize", [] { HeroProxy::getInstance().Initialize(); });
    LoginStartup::add("HeroCommand.initialize", [] { HeroCommand::initialize(); });
    // A gate is handed a done callback; here it goes on to reloadHeroData, whose own callback
    // calls it.
    LoginStartup::addGate("HeroCommand.reloadHeroData", [](std::function<void()> done) {
        HeroCommand::reloadHeroData({&HeroProxy::getInstance(), [done] { done(); }});
    });
    LoginStartup::add("HeroCommand.RequestHeroTalentInfo", [] { HeroCommand::RequestHeroTalentInfo(); });
    return true;
}();

}  // namespace
