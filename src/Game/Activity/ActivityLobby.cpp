// What the activities put in the lobby: the linked events', the rebate's, the template summon's and the
// sign-in's greetings after a login, and their entries in the top bar.

#include <algorithm>

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/SignInProxy.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"

namespace {
using Greetings = LobbyLoginPopupManager;
using Level = Tavrel::DialogExclusiveLevel;

// Has to equal ActivityTplType::SUMMON, the type that GetActivityTplConfig filters by level.
constexpr int kTemplateSummonActivity = 3;

// A template because the login and summon infos are of different types. Before a reply has filled
// the optional, the answer is false.
template <class Info>
bool running(const std::optional<Info>& info) {
    return info && info->state() == LinkActivityProxy::kLoginRunning;
}

// The greetings and entries register themselves through the initialisers of these constants. Their
// conditions sit in lambdas, so the proxies are looked up when a condition is asked and not while
// the program is still starting.
const bool kSevenDaysIn = Greetings::AddGreeting({
    .dialog = "SevenDaysInUIDialog",
    .level = Level::SEVEN_DAY_IN,
    .due = [] { return running(LinkActivityProxy::getInstance().logininfo); },
    .alpha = Greetings::kOfferAlpha,
    .click_log = "mainpush_vidove_signup",
});

// Goes by the state alone, whereas the matching top bar entry also wants show time left.
const bool kLinkSummon = Greetings::AddGreeting({
    .dialog = "EventSummonShowUIDialog",
    .level = Level::EVENT_SUMMON,
    .due = [] { return running(LinkActivityProxy::getInstance().summoninfo); },
    .alpha = Greetings::kOfferAlpha,
    .click_log = "mainpush_vidove_summon",
});

// Shares its condition with the rebate's top bar entry, so a rebate already taken in the current
// window silences the greeting and hides the entry.
const bool kRebate = Greetings::AddGreeting({
    .dialog = "EventShouchongUIDialog",
    .level = Level::SHOU_CHONG,
    .due = [] { return ActivityControll::Instance().CheckActivityFirstChargeBackOpen(); },
    .alpha = Greetings::kOfferAlpha,
    .daily_key = "activityfirst",
    .click_log = "mainpush_diamondrebate",
});

const bool kTemplateSummon = Greetings::AddGreeting({
    .dialog = "EventBinglongUIDialog",
    .level = Level::BING_LONG,
    .due =
        [] {
            auto& activities = ActivityControll::Instance();
            // The window is tested first: the activity list may still hold entries when the window
            // is absent or past.
            if (!activities.CheckActivityIsOpen()) return false;
            // The list comes back by value and already without summons above the player's level,
            // so a player who cannot use the summon is not greeted. It is kept in a local because
            // begin and end must come from the same copy.
            auto configs = activities.GetActivityTplConfig();
            return std::any_of(configs.begin(), configs.end(),
                               [](const auto& c) { return c.activity_type() == kTemplateSummonActivity; });
        },
    .alpha = Greetings::kOfferAlpha,
    .daily_key = "activityutl",
    .click_log = "mainpush_longhunsummon",
});

// Whether it is due is left wholly to SignInProxy. Unlike the other greetings here, it also names
// an observer code under again and sets at_event_list to false.
const bool kSignIn = Greetings::AddGreeting({
    .dialog = "SignInUIDialog",
    .level = Level::SIGN_IN,
    .due = [] { return SignInProxy::getInstance().CheckShowSignInAfterEnter(); },
    .alpha = Greetings::kOfferAlpha,
    .at_event_list = false,
    .again = ObserverCode::SIGN_IN_SHOW_AFTER_LOBBY,
});
// The top bar's entries.

void logTap(const char* name) { Tavrel::LogService::LogButtonClick(name); }

// The test for a filled optional must come first, as the state is read through it. A running state
// is not enough: with a show time of 0 the entry stays hidden. The type is passed separately and
// has to match the info, or the time of the other activity would decide.
bool linkShows(const auto& info, LinkActivityProxy::LinkActivityType type) {
    return info && info->state() == LinkActivityProxy::kLoginRunning &&
           LinkActivityProxy::getInstance().GetShowTime(type) > 0;
}

// Shown unless the function is hidden, which is a different question from whether it is open. The
// dot asks SignInProxy whether something can be received.
const lobby::Entry kSignInEntry{
    "sign_in",
    {.shown = [] { return !Utils::CheckFunctionHide(ServerShared::FunctionName::ACTIVITY_SIGN_IN); },
     .red = [] { return SignInProxy::getInstance().CanRecevie(); },
     .open =
         [] {
             logTap("main_monthlysign");
             Tavrel::openScreen(SignInScreen{});
         },
     .codes = {ObserverCode::SIGN_IN_UPDATE_RED_POINT}}};

const lobby::Entry kLinkLoginEntry{"link_login",
                                   {.shown =
                                        [] {
                                            return linkShows(LinkActivityProxy::getInstance().logininfo,
                                                             LinkActivityProxy::LinkActivityType::ACTIVITY_LOGIN);
                                        },
                                    .open =
                                        [] {
                                            // Both linked entries log under this name, so the log
                                            // alone does not tell their taps apart.
                                            logTap("linkage_activity");
                                            Tavrel::openScreen(SevenDaysInScreen{});
                                        },
                                    .codes = {ObserverCode::LINK_ACTIVYTY_LOGIN_CHANGE}}};

const lobby::Entry kLinkSummonEntry{"link_summon",
                                    {.shown =
                                         [] {
                                             return linkShows(LinkActivityProxy::getInstance().summoninfo,
                                                              LinkActivityProxy::LinkActivityType::ACTIVITY_SUMMON);
                                         },
                                     .open =
                                         [] {
                                             // The tap is logged before the screen opens, as in
                                             // the other entries that log.
                                             logTap("linkage_activity");
                                             Tavrel::openScreen(EventSummonScreen{});
                                         },
                                     .codes = {ObserverCode::LINK_ACTIVYTY_SUMMON_CHANGE}}};

// ActivityControll fires this entry's code twice in a refresh, after the window is stored and
// again after the progress, so the window and icon are already current the first time.
const lobby::Entry kTemplateEntry{"longhun",
                                  {.shown = [] { return ActivityControll::Instance().CheckActivityIsOpen(); },
                                   .look =
                                       [] {
                                           const auto& config =
                                               ActivityControll::Instance().GetActivityTplGlobalConfig();
                                           // Without a window the icon is an empty string, since
                                           // there is no configuration to read it from.
                                           return lobby::Look{.icon = config ? config->img_icon() : ""};
                                       },
                                   .open =
                                       [] {
                                           logTap("main_longhun");
                                           Tavrel::openScreen(ActivityScreen{});
                                       },
                                   .codes = {ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO}}};

// Its code is fired once a rebate reply is stored, so a condition read on that signal sees the new
// last rebate time.
const lobby::Entry kRebateEntry{
    "fanli",
    {.shown = [] { return ActivityControll::Instance().CheckActivityFirstChargeBackOpen(); },
     .open =
         [] {
             logTap("main_diamond_rebate");
             Tavrel::openScreen(PackageCenterScreen{"1"});
         },
     .codes = {ObserverCode::UPDATE_ACTIVITY_FIRSTCHANGE_INFO}}};

// Being shown hangs on an open-time configuration for this one activity, while the dot is asked
// separately from HotActivityProxy.
const lobby::Entry kOnceRechargeEntry{
    "once_recharge",
    {.shown =
         [] {
             return HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE) !=
                    nullptr;
         },
     .red = [] { return HotActivityProxy::getInstance().GetHotActivityRedDot(ActivityHotId::CHARGE_ONCE); },
     .open =
         [] {
             logTap("main_singlerecharge");
             // The screen takes its target as text, so the id is turned into a number and then a
             // string; the general hot activity entry passes none and names no activity.
             Tavrel::openScreen(HotActivityScreen{std::to_string(static_cast<int>(ActivityHotId::CHARGE_ONCE))});
         },
     .codes = {ObserverCode::UPDATE_HOT_ACTIVITY_CONFIG}}};

// Sets no condition or dot of its own; those of the hot activities stand in the event rule at the
// end.
const lobby::Entry kHotEntry{"hot_activity", {.open = [] {
                                 logTap("main_popular");
                                 Tavrel::openScreen(HotActivityScreen{});
                             }}};

// Opens the centre without naming a tab, and logs no tap here.
const lobby::Entry kWelfareEntry{"welfare", {.open = [] { Tavrel::openScreen(WelfareCenterScreen{}); }}};

// The hot activities' event is switched on while one of them runs.
const bool kHotEvent = EventManager::AddRule(
    ServerShared::EventId::EVENT_HOT_ACTIVITY,
    {.switched_on = [] { return !HotActivityConfigManager::getInstance().GetAllActiveHotActivityList().empty(); },
     .red = [] { return HotActivityProxy::getInstance().CheckRedDot(); },
     .show = [] { Tavrel::openScreen(HotActivityScreen{}); }});
}  // namespace
