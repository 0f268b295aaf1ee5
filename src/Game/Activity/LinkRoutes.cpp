/*
 * Turns a link type and its text parameter into an opened screen. Each route constant at the end
 * binds one link type to a small function that calls follow, whose switch checks the feature's
 * conditions and then opens the screen. Links that need more steps, such as the shop, the events
 * and the charge question, have functions of their own. A refused link leaves the player on the
 * present screen.
 */
#include "Game/Common/LinkUtils.h"

#include <optional>

#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Activity/ui/WelfareCenterUIDialog.h"
#include "Game/Adventure/ui/AdventureUIScene.h"
#include "Game/Arena/ui/ArenaUIScene.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Common/GateUtils.h"
#include "Game/GiftPack/ui/PackageCenterUIScene.h"
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "Game/Guild/ui/GuildUIScene.h"
#include "Game/Holiday/ActivityHolidayCommand.h"
#include "Game/Holiday/ui/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ui/ActivityHolidayUIScene.h"
#include "Game/HonorArena/ui/HonorArenaUIScene.h"
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/ui/WarcraftCityUIScene.h"
#include "Game/Shop/ui/BuyCoinUIDialog.h"
#include "Game/Shop/ui/ShopUIScene.h"
#include "Game/Task/ui/TaskUIDialog.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/ui/EventLuckyPlaceUIDialog.h"
#include "Game/TimedEvent/ui/EventUIDialog.h"
#include "Game/Tower/ui/AbyssUIScene.h"
#include "Game/Tower/ui/SkyTowerSelectUIScene.h"
#include "Game/Tower/ui/SkyTowerUIScene.h"
#include "Game/Tower/ui/TrialUIScene.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ServerShared::LevelOpenID;
namespace F = ServerShared::FunctionName;

// These shop tabs have a condition of their own in goShop; a link to another tab needs only the
// shop itself to be open.
enum ShopTab { TAB_GUILD = 3, TAB_ARENA = 4, TAB_HONOR = 5 };
constexpr int kEventGod = 1;
constexpr int kEventLuckyPlace = 3;
// An item number carries its event in the digits before the last: 35 belongs to event 3.
constexpr int kEventItemsPerEvent = 10;
// The ordinary sky tower link passes this fixed text and ignores its own parameter.
constexpr const char* kCommonTower = "0";
constexpr const char* kGiftCenterChargePanel = "1";

// The gate helpers return false on refusal, and their callers then just return without adding a
// message of their own.
bool gate(const std::string& name) { return Utils::CheckFunctionOpenAndPrompt(name); }
bool gate(LevelOpenID id, const std::string& name) {
    return Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(id), name);
}
// The level is tested first, and a failed level ends the check, so the player is not refused twice
// for one link.
bool levelThenSwitch(LevelOpenID id, const std::string& name) {
    return LevelOpenConfig::CheckLevelOpenAndPrompt(id) && gate(name);
}

// A parameter that is not a number reads as 0, so no screen opens somewhere it does not exist.
int number(std::string_view param) { return engine::tryParseNumber<int>(param).value_or(0); }

void removeAllPopUps() { Tavrel::PopUpManager::instance().RemoveAllPopUp(); }

void goShop(const std::string& param) {
    // The shop as a whole must be open before the condition of a single tab is looked at.
    if (!gate(F::SHOP)) return;
    switch (number(param)) {
        case TAB_HONOR:
            if (!levelThenSwitch(LevelOpenID::HONOR_ARENA, F::SHOP_HONOR)) return;
            break;
        case TAB_ARENA:
            if (!levelThenSwitch(LevelOpenID::AREAN, F::SHOP_ARENA)) return;
            break;
        case TAB_GUILD:
            if (!levelThenSwitch(LevelOpenID::GUILD, F::SHOP_GUILD)) return;
            break;
        default:
            break;
    }
    ShopUIScene::Open(param);
    // The pop-ups go only once the shop has been opened; each refusal above returns earlier and
    // leaves them standing.
    removeAllPopUps();
}

void openEvent(const std::string& param) {
    // A closed activity centre ends the link here without a message from this function.
    if (!FunctionProxy::Instance().IsFunctionOpen(F::ACTIVITY_CENTER)) return;
    int item = number(param);
    // Worked cases: "35" gives item 35 and event 3, "12" gives event 1, and "7" is below ten and
    // so falls to event 1. Text that is no number reads as item 0 and also leads to event 1.
    int event = item < kEventItemsPerEvent ? kEventGod : item / kEventItemsPerEvent;
    auto& events = EventManager::Instance();
    if (!events.IsEventOpen(event)) {
        Prompt::autoAlert(Lang::get("Event not yet opened"));
        return;
    }
    // Only two events have a dialog here. Another event that is open ends silently at this line,
    // while one that is not open has already been answered with the prompt above.
    if (event != kEventGod && event != kEventLuckyPlace) return;
    // An event can be open with no active item; the player then gets the same message as for a
    // closed one, not an empty dialog.
    if (events.ActiveItemCount(event) == 0) {
        Prompt::autoAlert(Lang::get("Event not yet opened"));
        return;
    }
    // Both dialogs receive the whole item number, not the event: "35" opens the lucky place dialog
    // with "35".
    if (event == kEventLuckyPlace)
        EventLuckyPlaceUIDialog::Open(std::to_string(item));
    else
        EventUIDialog::Open(std::to_string(item));
}

// Runs when the player confirms the charge question. The pop-ups are removed before the link
// starts, so they are gone even if the gift centre then refuses. Going through the link rather
// than opening the screen directly keeps the gift centre's own check in force.
void chargeConfirmed() {
    removeAllPopUps();
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, kGiftCenterChargePanel);
}

void openCharge() {
    Prompt::OKCancel options;
    // Only the OK button gets a callback, so cancelling starts no link.
    options.ok_click_callback = {&chargeConfirmed};
    Prompt::alertOKCancel(Lang::get("GOTO_CHARGE_TIPS"), std::move(options));
}

// Each case returns by itself, so none falls through into the next. Where a condition fails, the
// function returns before the screen is opened.
void follow(LinkType link, const std::string& param) {
    switch (link) {
        case LinkType::GOTO_SHOP:
            return goShop(param);
        case LinkType::GOTO_ARENA:
            if (gate(LevelOpenID::AREAN, F::ARENA)) ArenaUIScene::Open(param);
            return;
        case LinkType::GOTO_DUNGEON:
            // No condition is checked here before the dungeon scene opens, unlike the arena and
            // adventure links around it.
            return DungeonUIScene::Open(param);
        case LinkType::GOTO_ADVENTURE:
            if (gate(LevelOpenID::ADVENTURE, F::ADVENTURE)) AdventureUIScene::Open(param);
            return;
        case LinkType::GOTO_TASK:
            if (gate(F::TASK)) TaskUIDialog::Open();
            return;
        case LinkType::GOTO_SKY_TOWER:
            if (gate(LevelOpenID::SKY_TOWER, F::SKY_TOWER)) SkyTowerUIScene::Open(kCommonTower);
            return;
        case LinkType::GOTO_TRIAL:
            if (gate(LevelOpenID::TRIAL, F::TRIAL)) TrialUIScene::Open();
            return;
        case LinkType::GOTO_GUILD:
            if (gate(LevelOpenID::GUILD, F::GUILD)) GuildUIScene::Open();
            return;
        case LinkType::GOTO_HONOR_ARENA:
            if (gate(LevelOpenID::HONOR_ARENA, F::HONOR_ARENA)) HonorArenaUIScene::Open();
            return;
        case LinkType::GOTO_CHARGE:
            return openCharge();
        case LinkType::GOTO_BUY_COIN:
            return BuyCoinUIDialog::Open();
        case LinkType::GOTO_ABYSS:
            // Here the function switch comes before the level, the reverse of levelThenSwitch. The
            // first failing check ends the link, and the pop-ups are then left alone.
            if (!gate(F::ABYSS) || !LevelOpenConfig::CheckLevelOpenAndPrompt(LevelOpenID::ABYSS)) return;
            AbyssUIScene::Open(param);
            removeAllPopUps();
            return;
        case LinkType::GOTO_SKY_TOWER_SELECT:
            // This is the plain level check, not the prompting one used elsewhere, so no message
            // is requested for a level that is too low.
            if (LevelOpenConfig::CheckLevelOpen(LevelOpenID::PROFESSION_TOWER)) SkyTowerSelectUIScene::Open();
            return;
        case LinkType::GOTO_OUTLAND_ADVENTURE:
            if (OutlandEntranceProxy::Instance().IsOutlandEntranceOpen()) WarcraftCityUIScene::Open();
            return;
        case LinkType::OPEN_NEWBIE:
            // The newbie scene depends on the activity centre's state and not on a function
            // switch; a player who no longer qualifies gets a message instead.
            if (!ActivityCenterManager::haveNewActivityOrNewDay()) {
                Prompt::autoAlert(Lang::get("USER_IS_NOT_NEWBIE"));
                return;
            }
            return ActivityNewbieUIScene::Open();
        case LinkType::OPEN_GIFT_CENTER:
            // Parsing the parameter and printing it again means the screen always receives a
            // number: "2" stays "2", and "abc" becomes "0".
            if (gate(F::PACK)) PackageCenterUIScene::Open(std::to_string(number(param)));
            return;
        case LinkType::OPEN_ACTIVITY_HOLIDAY:
            if (!gate(F::ACTIVITY_HOLIDAY)) return;
            // The scene opens from the callback of the information request, not directly. The tab
            // is captured by value because param is a reference whose string may be gone when the
            // callback runs.
            ActivityHolidayCommand::requestInfo(
                [tab = std::to_string(number(param))] { ActivityHolidayUIScene::Open(tab); });
            return;
        case LinkType::OPEN_ACTIVITY_HOLIDAY_COPY:
            if (!gate(F::ACTIVITY_HOLIDAY_COPY)) return;
            // The copy scene follows the same pattern as the holiday scene, with its own function
            // switch and its own request.
            ActivityHolidayCopyCommand::requestInfo(
                [tab = std::to_string(number(param))] { ActivityHolidayCopyUIScene::Open(tab); });
            return;
        case LinkType::OPEN_PRIVILEGE_CENTER:
            if (gate(F::PRIVILEGE_CENTER)) PrivilegeCenterUIDialog::Open(std::to_string(number(param)));
            return;
        case LinkType::OPEN_EVENT:
            return openEvent(param);
        case LinkType::OPEN_WELFARE_CENTER:
            if (gate(F::WELFARE_CENTER)) WelfareCenterUIDialog::Open(std::to_string(number(param)));
            return;
        // A link type without a case does nothing and shows no message.
        default:
            return;
    }
}

// Every route of the game, still in one place: each moves to the folder of the feature it leads into.
const LinkUtils::Route k1{LinkType::GOTO_SHOP, [](const std::string& p) { follow(LinkType::GOTO_SHOP, p); }};
// The link type stands twice in each route, once as the key and once as the argument to follow.
// The two must agree, or the link would lead to another feature's screen.
const LinkUtils::Route k2{LinkType::GOTO_ARENA, [](const std::string& p) { follow(LinkType::GOTO_ARENA, p); }};
const LinkUtils::Route k3{LinkType::GOTO_DUNGEON, [](const std::string& p) { follow(LinkType::GOTO_DUNGEON, p); }};
const LinkUtils::Route k4{LinkType::GOTO_ADVENTURE, [](const std::string& p) { follow(LinkType::GOTO_ADVENTURE, p); }};
const LinkUtils::Route k5{LinkType::GOTO_TASK, [](const std::string& p) { follow(LinkType::GOTO_TASK, p); }};
// The gaps in the numbering have no effect; the constant names need only differ from one another.
const LinkUtils::Route k8{LinkType::GOTO_SKY_TOWER, [](const std::string& p) { follow(LinkType::GOTO_SKY_TOWER, p); }};
const LinkUtils::Route k9{LinkType::GOTO_TRIAL, [](const std::string& p) { follow(LinkType::GOTO_TRIAL, p); }};
const LinkUtils::Route k11{LinkType::GOTO_GUILD, [](const std::string& p) { follow(LinkType::GOTO_GUILD, p); }};
const LinkUtils::Route k12{LinkType::GOTO_HONOR_ARENA,
                           [](const std::string& p) { follow(LinkType::GOTO_HONOR_ARENA, p); }};
const LinkUtils::Route k13{LinkType::GOTO_CHARGE, [](const std::string& p) { follow(LinkType::GOTO_CHARGE, p); }};
const LinkUtils::Route k14{LinkType::GOTO_BUY_COIN, [](const std::string& p) { follow(LinkType::GOTO_BUY_COIN, p); }};
const LinkUtils::Route k15{LinkType::GOTO_ABYSS, [](const std::string& p) { follow(LinkType::GOTO_ABYSS, p); }};
const LinkUtils::Route k19{LinkType::GOTO_SKY_TOWER_SELECT,
                           [](const std::string& p) { follow(LinkType::GOTO_SKY_TOWER_SELECT, p); }};
const LinkUtils::Route k20{LinkType::GOTO_OUTLAND_ADVENTURE,
                           [](const std::string& p) { follow(LinkType::GOTO_OUTLAND_ADVENTURE, p); }};
const LinkUtils::Route k22{LinkType::OPEN_NEWBIE, [](const std::string& p) { follow(LinkType::OPEN_NEWBIE, p); }};
const LinkUtils::Route k23{LinkType::OPEN_GIFT_CENTER,
                           [](const std::string& p) { follow(LinkType::OPEN_GIFT_CENTER, p); }};
const LinkUtils::Route k24{LinkType::OPEN_ACTIVITY_HOLIDAY,
                           [](const std::string& p) { follow(LinkType::OPEN_ACTIVITY_HOLIDAY, p); }};
const LinkUtils::Route k25{LinkType::OPEN_ACTIVITY_HOLIDAY_COPY,
                           [](const std::string& p) { follow(LinkType::OPEN_ACTIVITY_HOLIDAY_COPY, p); }};
const LinkUtils::Route k26{LinkType::OPEN_PRIVILEGE_CENTER,
                           [](const std::string& p) { follow(LinkType::OPEN_PRIVILEGE_CENTER, p); }};
const LinkUtils::Route k27{LinkType::OPEN_EVENT, [](const std::string& p) { follow(LinkType::OPEN_EVENT, p); }};
// A new link type needs both a route here and a case in follow; with the route alone it would end
// in the default branch and do nothing.
const LinkUtils::Route k28{LinkType::OPEN_WELFARE_CENTER,
                           [](const std::string& p) { follow(LinkType::OPEN_WELFARE_CENTER, p); }};

}  // namespace
