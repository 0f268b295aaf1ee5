// The links that lead into the shop: a shop tab, behind the gates of the shops that have their own, and the coin
// exchange.

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Shop/ShopScreens.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"

namespace {

using ServerShared::LevelOpenID;
using Utils::ShopTab;
namespace F = ServerShared::FunctionName;

// The level row first, then the shop's switch, so at most one toast shows.
bool shopOpen(LevelOpenID level, const std::string& name) {
    return LevelOpenConfig::CheckLevelOpenAndPrompt(level) && Utils::CheckFunctionOpenAndPrompt(name);
}

void goShop(const std::string& param) {
    if (!Utils::CheckFunctionOpenAndPrompt(F::SHOP)) return;
    switch (static_cast<ShopTab>(engine::tryParseNumber<int>(param).value_or(0))) {
        case ShopTab::TAB_HONOR:
            if (!shopOpen(LevelOpenID::HONOR_ARENA, F::SHOP_HONOR)) return;
            break;
        case ShopTab::TAB_ARENA:
            if (!shopOpen(LevelOpenID::AREAN, F::SHOP_ARENA)) return;
            break;
        case ShopTab::TAB_GUILD:
            if (!shopOpen(LevelOpenID::GUILD, F::SHOP_GUILD)) return;
            break;
        default:
            break;
    }
    Tavrel::openScreen(ShopScreen{param});
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

const LinkUtils::Route kShop{LinkType::GOTO_SHOP, &goShop};
const LinkUtils::Route kBuyCoin{LinkType::GOTO_BUY_COIN,
                                [](const std::string&) { Tavrel::openScreen(BuyCoinScreen{}); }};

}  // namespace
