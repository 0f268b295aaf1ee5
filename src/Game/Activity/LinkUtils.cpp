/*
 * Turns a link, written as "type|param" text or given as a type and a parameter, into the opening
 * of a game screen. The text overload splits and parses, the int overload casts, and both end in
 * the LinkType overload, whose switch picks the destination. Destinations with several tabs or
 * steps have their own helpers in the unnamed namespace. Where a destination has a check, it runs
 * before the screen is opened, and a failed check ends the link. Nothing is stored here between
 * calls; the charge confirmation starts a second link of its own.
 */
#include "Game/Activity/LinkUtils.h"

#include <optional>

#include "Game/Activity/ActivityCenterManager.h"
#include "Game/Activity/WelfareCenterUIDialog.h"
#include "Game/Adventure/AdventureUIScene.h"
#include "Game/Arena/ArenaUIScene.h"
#include "Game/Armor/ArmorMakeUIScene.h"
#include "Game/Campaign/DungeonUIScene.h"
#include "Game/Common/GateUtils.h"
#include "Game/GiftPack/PackageCenterUIScene.h"
#include "Game/GiftPack/PrivilegeCenterUIDialog.h"
#include "Game/Guild/GuildUIScene.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroUIScene.h"
#include "Game/HeroArchive/HeroArchiveUIScene.h"
#include "Game/HeroGrowth/GodHeroConfig.h"
#include "Game/HeroGrowth/HeroGodAwakeUIScene.h"
#include "Game/Holiday/ActivityHolidayCommand.h"
#include "Game/Holiday/ActivityHolidayCopyUIScene.h"
#include "Game/Holiday/ActivityHolidayUIScene.h"
#include "Game/HonorArena/HonorArenaUIScene.h"
#include "Game/Item/BagUIDialog.h"
#include "Game/LifeActivity/ActivityNewbieUIScene.h"
#include "Game/Lobby/FunctionName.h"
#include "Game/Lobby/FunctionProxy.h"
#include "Game/Lobby/LevelOpenConfig.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/WarcraftCityUIScene.h"
#include "Game/Rank/RankUIScene.h"
#include "Game/Shop/BuyCoinUIDialog.h"
#include "Game/Shop/ShopUIScene.h"
#include "Game/Summon/SummonNewUIScene.h"
#include "Game/Summon/WishUIScene.h"
#include "Game/Task/TaskUIDialog.h"
#include "Game/TimedEvent/EventLuckyPlaceUIDialog.h"
#include "Game/TimedEvent/EventManager.h"
#include "Game/TimedEvent/EventUIDialog.h"
#include "Game/Tower/AbyssUIScene.h"
#include "Game/Tower/SkyTowerSelectUIScene.h"
#include "Game/Tower/SkyTowerUIScene.h"
#include "Game/Tower/TrialUIScene.h"
#include "engine/util/Number.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using ServerShared::LevelOpenID;
namespace F = ServerShared::FunctionName;

// These values are matched against the number in the link's parameter, so they are part of the
// link format and must not be renumbered. Unscoped enums let the switches compare them with an int
// directly. A tab with no entry, such as hero tab 3, falls to the default case and gets no check
// of its own.
enum HeroTab { TAB_SKILL = 1, TAB_TRAIN = 2, TAB_GEM = 4, TAB_SPECIAL_ARMOR = 5 };
enum ShopTab { TAB_GUILD = 3, TAB_ARENA = 4, TAB_HONOR = 5 };
enum ArmorMakeTab { TAB_FUSION = 0, TAB_ARMOR_MAKE = 1 };
constexpr int kEventGod = 1;
constexpr int kEventLuckyPlace = 3;
// An event's items are numbered from ten times its id: item 34 gives 34 / 10 = 3, the lucky place
// event.
constexpr int kEventItemsPerEvent = 10;
constexpr const char* kCommonTower = "0";
constexpr const char* kGiftCenterChargePanel = "1";

// Callers simply return on false and add no message of their own.
bool gate(const std::string& name) { return Utils::CheckFunctionOpenAndPrompt(name); }
bool gate(LevelOpenID id, const std::string& name) {
    return Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int>(id), name);
}
// The && stops at a failed level check, so the function check and whatever it shows are skipped in
// that case.
bool levelThenSwitch(LevelOpenID id, const std::string& name) {
    return LevelOpenConfig::CheckLevelOpenAndPrompt(id) && gate(name);
}

// A parameter that is not a number reads as 0, so no screen opens somewhere it does not exist.
int number(std::string_view param) { return engine::tryParseNumber<int>(param).value_or(0); }

void removeAllPopUps() { Tavrel::PopUpManager::instance().RemoveAllPopUp(); }

// Opens the hero screen on the main hero, after the check that belongs to the requested tab.
void goHero(const std::string& param) {
    auto main = HeroProxy::getInstance().getMainHero();
    int cid = main ? main->cid : 0;
    // Without a main hero the link ends silently, before any check is run.
    if (cid == 0) return;
    switch (number(param)) {
        case TAB_TRAIN:
            if (!gate(LevelOpenID::HERO_TRAIN, F::HERO_TRAIN)) return;
            break;
        case TAB_SKILL:
            // This tab needs both functions open; the second is not checked once the first has
            // failed.
            if (!gate(F::HERO_AWAKE) || !gate(F::HERO_SKILL)) return;
            break;
        case TAB_GEM:
            if (!gate(LevelOpenID::GEM, F::HERO_GEM)) return;
            break;
        case TAB_SPECIAL_ARMOR:
            if (!gate(LevelOpenID::HERO_SPECIAL_ARMOR, F::HERO_SPECIAL_ARMOR)) return;
            break;
        default:
            break;
    }
    // Open receives only the tab parameter, so the hero to show has to be set on the proxy
    // beforehand.
    HeroProxy::getInstance().setShowHero(cid);
    HeroUIScene::Open(param);
}

// The shop as a whole is checked first, then the single tab. Tabs without a case need only the
// shop check.
void goShop(const std::string& param) {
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
    // Reached only after every check has passed, so a refused link leaves the player's open
    // pop-ups in place.
    removeAllPopUps();
}

// TAB_FUSION is 0, the same value a missing or non-numeric parameter reads as, so a bare link
// takes the fusion check.
void goFusion(const std::string& param) {
    if (!gate(F::SMELT)) return;
    switch (number(param)) {
        case TAB_FUSION:
            if (!gate(F::ARMOR_FUSION)) return;
            break;
        case TAB_ARMOR_MAKE:
            if (!gate(LevelOpenID::ARMOR_MAKE_NORMAL, F::SMELT_MAKE_NORMAL)) return;
            break;
        default:
            break;
    }
    ArmorMakeUIScene::Open(param);
}

// Derives the event from the item number, confirms that it is open and has something active, then
// opens the dialog for that event.
void openEvent(const std::string& param) {
    if (!FunctionProxy::Instance().IsFunctionOpen(F::ACTIVITY_CENTER)) return;
    int item = number(param);
    // Numbers below 10 all belong to event 1, since dividing would give 0: item 7 gives event 1,
    // item 12 gives 12 / 10 = 1, and item 35 gives 3.
    int event = item < kEventItemsPerEvent ? kEventGod : item / kEventItemsPerEvent;
    auto& events = EventManager::Instance();
    if (!events.IsEventOpen(event)) {
        Prompt::autoAlert(Lang::get("Event not yet opened"));
        return;
    }
    // Only two events have a dialog to go to. Item 25 gives event 2, and even if that event is
    // open the link stops here without a message.
    if (event != kEventGod && event != kEventLuckyPlace) return;
    // An open event with no active items has nothing to show, so the player gets the same message
    // as for a closed one.
    if (events.ActiveItemCount(event) == 0) {
        Prompt::autoAlert(Lang::get("Event not yet opened"));
        return;
    }
    // The dialogs get the full item number, not the event id, so they can tell which item was
    // linked.
    if (event == kEventLuckyPlace)
        EventLuckyPlaceUIDialog::Open(std::to_string(item));
    else
        EventUIDialog::Open(std::to_string(item));
}

// Goes back through linkStart rather than opening the package centre directly, so the check in
// that case applies here too.
void chargeConfirmed() {
    removeAllPopUps();
    LinkUtils::linkStart(LinkType::OPEN_GIFT_CENTER, kGiftCenterChargePanel);
}

// Only asks for confirmation; the link continues in chargeConfirmed when the player presses OK.
void openCharge() {
    Prompt::OKCancel options;
    options.ok_click_callback = {&chargeConfirmed};
    Prompt::alertOKCancel(Lang::get("GOTO_CHARGE_TIPS"), std::move(options));
}

}  // namespace

namespace LinkUtils {

// Splits at the first bar: "12|3|x" gives type 12 and parameter "3", while "12" gives type 12 and
// an empty parameter. Empty text or a type that is not a number opens nothing.
void linkStart(std::string_view cmd) {
    if (cmd.empty()) return;
    std::size_t bar = cmd.find('|');
    std::string_view type = cmd.substr(0, bar);
    std::string_view param;
    if (bar != std::string_view::npos) {
        param = cmd.substr(bar + 1);
        // Drops everything from a second bar on; when there is none, find returns npos and substr
        // keeps the rest whole.
        param = param.substr(0, param.find('|'));
    }
    auto link = engine::tryParseNumber<int>(type);
    if (!link) return;
    linkStart(*link, param);
}

// A number that matches no case of the switch ends in its default and opens nothing.
void linkStart(int link, std::string_view param) { linkStart(static_cast<LinkType>(link), param); }

void linkStart(LinkType link, std::string_view given) {
    // An empty parameter becomes "0", so the cases below never see an empty string. The copy also
    // gives the helpers the std::string they take, independent of the caller's view.
    const std::string param = given.empty() ? "0" : std::string(given);
    switch (link) {
        case LinkType::GOTO_HERO:
            return goHero(param);
        case LinkType::GOTO_SHOP:
            return goShop(param);
        case LinkType::GOTO_ARENA:
            if (gate(LevelOpenID::AREAN, F::ARENA)) ArenaUIScene::Open(param);
            return;
        case LinkType::GOTO_DUNGEON:
            return DungeonUIScene::Open(param);
        case LinkType::GOTO_ADVENTURE:
            if (gate(LevelOpenID::ADVENTURE, F::ADVENTURE)) AdventureUIScene::Open(param);
            return;
        case LinkType::GOTO_TASK:
            if (gate(F::TASK)) TaskUIDialog::Open();
            return;
        case LinkType::GOTO_BAG:
            if (gate(F::BAG)) BagUIDialog::Open(param);
            return;
        case LinkType::GOTO_SUMMON:
            if (gate(F::SUMMON)) SummonNewUIScene::Open(param);
            return;
        // The link's own parameter is ignored here; the common tower is the one opened.
        case LinkType::GOTO_SKY_TOWER:
            if (gate(LevelOpenID::SKY_TOWER, F::SKY_TOWER)) SkyTowerUIScene::Open(kCommonTower);
            return;
        case LinkType::GOTO_TRIAL:
            if (gate(LevelOpenID::TRIAL, F::TRIAL)) TrialUIScene::Open();
            return;
        case LinkType::GOTO_HERO_ARCHIVE:
            return HeroArchiveUIScene::Open();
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
            // The function is checked before the level, the reverse of levelThenSwitch, which
            // decides which refusal comes first when both fail.
            if (!gate(F::ABYSS) || !LevelOpenConfig::CheckLevelOpenAndPrompt(LevelOpenID::ABYSS)) return;
            AbyssUIScene::Open(param);
            removeAllPopUps();
            return;
        case LinkType::GOTO_RANK:
            // Calls the check without the prompt, so a refused rank link adds no message here.
            if (Utils::CheckFunctionAndLevelOpen(static_cast<int>(LevelOpenID::RANK), F::RANK))
                RankUIScene::Open(param);
            return;
        case LinkType::GOTO_WISH:
            if (gate(LevelOpenID::DRESS, F::DRESS)) WishUIScene::Open();
            return;
        case LinkType::GOTO_GOD_AWAKE:
            if (!LevelOpenConfig::CheckLevelOpenAndPrompt(LevelOpenID::HERO_ADVANCE)) return;
            // The check and the screen both use the parsed number, so text that is not a number is
            // checked and opened as 0.
            if (!GodHeroConfig::IsOpen(number(param))) {
                Prompt::autoAlert(Lang::get("HERO_NOT_OPEN_ADVANCE"));
                return;
            }
            return HeroGodAwakeUIScene::Open(std::to_string(number(param)));
        case LinkType::GOTO_SKY_TOWER_SELECT:
            if (LevelOpenConfig::CheckLevelOpen(LevelOpenID::PROFESSION_TOWER)) SkyTowerSelectUIScene::Open();
            return;
        case LinkType::GOTO_OUTLAND_ADVENTURE:
            if (OutlandEntranceProxy::Instance().IsOutlandEntranceOpen()) WarcraftCityUIScene::Open();
            return;
        case LinkType::GOTO_FUSION:
            return goFusion(param);
        case LinkType::OPEN_NEWBIE:
            if (!ActivityCenterManager::haveNewActivityOrNewDay()) {
                Prompt::autoAlert(Lang::get("USER_IS_NOT_NEWBIE"));
                return;
            }
            return ActivityNewbieUIScene::Open();
        case LinkType::OPEN_GIFT_CENTER:
            if (gate(F::PACK)) PackageCenterUIScene::Open(std::to_string(number(param)));
            return;
        case LinkType::OPEN_ACTIVITY_HOLIDAY:
            if (!gate(F::ACTIVITY_HOLIDAY)) return;
            // The screen opens from the callback, not from this call. The tab is captured as a
            // string of its own because param is local and may be gone by the time the callback
            // runs.
            ActivityHolidayCommand::requestInfo(
                [tab = std::to_string(number(param))] { ActivityHolidayUIScene::Open(tab); });
            return;
        case LinkType::OPEN_ACTIVITY_HOLIDAY_COPY:
            if (!gate(F::ACTIVITY_HOLIDAY_COPY)) return;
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
        default:
            return;
    }
}

}  // namespace LinkUtils
