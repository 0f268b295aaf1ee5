#include "Game/Lobby/LobbyLoginPopupManager.h"

#include "Game/Lobby/LobbyScreens.h"
#include "Game/Task/TaskProxy.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/SignInProxy.h"
#include "Game/Campaign/CampaignScreens.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Guide/GuideManager.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/Holiday/ActivityHolidayProxy.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Skin/HeroSkinGiftBagProxy.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/core/Clock.h"
#include "engine/core/NotBuiltYet.h"
#include "framework/core/Global.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "platform/GameSDKBridge.h"
#include "update/VersionProxy.h"

namespace {

const bool kLoginStep =
    LoginStartup::add("LobbyLoginPopupManager.initialize", [] { LobbyLoginPopupManager::Instance().initialize(); });

using Level = Tavrel::DialogExclusiveLevel;
using Manager = LobbyLoginPopupManager;

constexpr int kTemplateSummonActivity = 3;

// The stored days of the greetings that show once per server day.
constexpr const char* kLimitSummonShown = "event_limit_summon";
constexpr const char* kRebateShown = "activityfirst";
constexpr const char* kTemplateSummonShown = "activityutl";
constexpr const char* kHolidayFaceShown = "login_face";
constexpr const char* kDailyShown[] = {kLimitSummonShown, kRebateShown, kTemplateSummonShown, kHolidayFaceShown};
constexpr int kLinkActivityRunning = 1;

// Accepted or completed growth tasks; finished ones whose reward still shows do not count.
bool hasGrowUpTask() {
    return !TaskProxy::getInstance()
                .getTaskInfoShowByType(static_cast<int>(ServerShared::TaskType::GROW_UP), false, false)
                .empty();
}

bool isReview() { return VersionProxy::Instance().IsReview(); }

// The feature a greeting belongs to, as the player reads it while that feature is still to come.
std::string_view featureOf(std::string_view dialog) {
    static const std::map<std::string_view, std::string_view> features{
        {"HolidayLoginFaceUIDialog", "holiday event"},     {"SignInUIDialog", "sign-in"},
        {"EventSummonFaceUIDialog", "limited summon"},     {"EventBinglongUIDialog", "activity offer"},
        {"EventShouchongUIDialog", "first-charge rebate"}, {"EventSummonShowUIDialog", "link summon"},
        {"SevenDaysInUIDialog", "seven-day login"},        {"GrowUpTaskUIDialog", "growth tasks"},
        {"EventGoddessRoadUIDialog", "goddess road"},      {"EventFirstChargeUIDialog", "first charge"},
        {"HeroPracticeUIDialog", "hero practice"},         {"ActivityUserBackUIDialog", "returning-player activity"},
        {"EventAnimalsPreviewUIDialog", "animal offer"},
    };
    auto found = features.find(dialog);
    return found == features.end() ? dialog : found->second;
}
}  // namespace

void LobbyLoginPopupManager::initialize() {
    EventManager::Instance().observer.attach(EventManager::UPDATE_INFO_ALL, {this, &Manager::_OnInit}, false);
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::OBSERVER_GETGOOSINFO, {this, &Manager::ShowFirstCharge}, false);
    bus.attach(ObserverCode::SIGN_IN_SHOW_AFTER_LOBBY, {this, &Manager::_ShowSignIn}, false);
    bus.attach(ObserverCode::ACTIVITY_HOLIDAY_CONFIG, {this, &Manager::_OnActivityHolidayInit}, false);
    _start_check_timeout = false;
    _activity_holiday_timeout = false;
    _time = 0;
    _list.clear();
    _skipped.clear();
}

void LobbyLoginPopupManager::uninitialize() {
    EventManager::Instance().observer.detach(EventManager::UPDATE_INFO_ALL, {this, &Manager::_OnInit});
    auto& bus = Observer::getInstance();
    bus.detach(ObserverCode::OBSERVER_GETGOOSINFO, {this, &Manager::ShowFirstCharge});
    bus.detach(ObserverCode::SIGN_IN_SHOW_AFTER_LOBBY, {this, &Manager::_ShowSignIn});
    bus.detach(ObserverCode::ACTIVITY_HOLIDAY_CONFIG, {this, &Manager::_OnActivityHolidayInit});
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &Manager::OnUpdate});
    _list.clear();
}

void LobbyLoginPopupManager::AddToList(Data data) {
    for (const Data& held : _list)
        if (held.exclusive_level == data.exclusive_level) return;
    _list.push_back(std::move(data));
}

bool LobbyLoginPopupManager::guarded() const {
    return GuideManager::IsDuringNewbieGuide() || User::skip_guide >= 1 || User::in_create_guide;
}

bool LobbyLoginPopupManager::isOpen(const char* dialog) {
    auto& ui = Tavrel::UIManager::instance();
    if (!ui.isLoaded(dialog)) return false;
    return Tavrel::PopUpManager::instance().IsShow(dynamic_cast<Tavrel::UIDialog*>(ui.GetUI(dialog)));
}

bool LobbyLoginPopupManager::shownToday(const char* key) {
    return Tavrel::TimeUtil::isSameDay(Tavrel::LocalData::getInstance().getInt(key), Tavrel::TimeUtil::now());
}

std::vector<LobbyLoginPopupManager::DailyGreetingMark>& LobbyLoginPopupManager::dailyGreetingMarks() {
    static std::vector<DailyGreetingMark> marks;
    return marks;
}

void LobbyLoginPopupManager::AddDailyGreetingMark(DailyGreetingMark mark) { dailyGreetingMarks().push_back(mark); }

void LobbyLoginPopupManager::MarkDailyGreetingsShown(int32_t when) {
    for (const char* key : kDailyShown) Tavrel::LocalData::getInstance().setInt(key, when);
    for (DailyGreetingMark mark : dailyGreetingMarks()) mark(when);
}

void LobbyLoginPopupManager::collect(const char* dialog, Level level, float alpha, const char* stored_key,
                                     const char* click_log) {
    AddToList({.dialog = dialog, .exclusive_level = Tavrel::ToInt(level), .alpha = alpha});
    if (stored_key) Tavrel::LocalData::getInstance().setInt(stored_key, Tavrel::TimeUtil::now());
    if (click_log) Tavrel::LogService::LogButtonClick(click_log);
}

void LobbyLoginPopupManager::_OnInit(const engine::Any&) {
    if (guarded() || _start_check_timeout) return;
    _OnFirstCharge();
    _OnGoddnessLoad();
    _GrowUpTask();
    _InitUserBack();
    _OnEvnetSummonShow();
    _showLinkActivity();
    _InitHeroPractice();
    _InitHeroSkinGiftBag();
    _InitBuyAnimals();
    _start_check_timeout = true;
    if (auto* pump = Tavrel::Global::Instance()) pump->registerUpdate({this, &Manager::OnUpdate});
}

void LobbyLoginPopupManager::ShowFirstCharge(const engine::Any&) { _OnFirstCharge(); }

void LobbyLoginPopupManager::_OnFirstCharge() {
    if (isOpen("EventFirstChargeUIDialog")) return;
    if (GiftDataManager::GetFirstChargeLeftTime() <= 0 || GiftDataManager::getInstance().first_charge_bought ||
        isReview())
        return;
    collect("EventFirstChargeUIDialog", Level::FIRST_CHARGE, kOfferAlpha, nullptr, "mianpush_firstcharge");
}

void LobbyLoginPopupManager::_OnGoddnessLoad() {
    if (isOpen("EventGoddessRoadUIDialog")) return;
    auto& gifts = GiftDataManager::getInstance();
    if (isReview() || GiftDataManager::GetFirstChargeLeftTime() <= 0 || !gifts.first_charge_bought ||
        gifts.GiftChargeGodnessRoadIsAllBought() || !GameSDKBridge::Instance().IsGetGoodsInfo)
        return;
    collect("EventGoddessRoadUIDialog", Level::GODDESS_LOAD, kDefaultAlpha, nullptr, "mainpush_pandora");
}

void LobbyLoginPopupManager::_GrowUpTask() {
    if (isOpen("GrowUpTaskUIDialog") || !hasGrowUpTask()) return;
    collect("GrowUpTaskUIDialog", Level::GROW_UP, kDefaultAlpha);
}

void LobbyLoginPopupManager::_InitUserBack() {
    if (isOpen("ActivityUserBackUIDialog")) return;
    if (Tavrel::LocalData::getInstance().getInt("user_back_login_pop") >= 1) return;
    if (!UserBackProxy::getInstance().IfActivityOpen()) return;
    collect("ActivityUserBackUIDialog", Level::USER_BACK, kDefaultAlpha);
}

void LobbyLoginPopupManager::_OnEvnetSummonShow() {
    if (isOpen("EventSummonFaceUIDialog")) return;
    if (!EventManager::Instance().IsEventOpen(static_cast<int>(ServerShared::EventId::EVENT_SUMMON))) return;
    if (shownToday(kLimitSummonShown)) return;
    collect("EventSummonFaceUIDialog", Level::EVENT_LIMIT_SUMMON, kOfferAlpha, kLimitSummonShown,
            "mainpush_diamondsummon");
}

void LobbyLoginPopupManager::_showLinkActivity() {
    auto& link = LinkActivityProxy::getInstance();
    if (link.logininfo && link.logininfo->state() == kLinkActivityRunning)
        collect("SevenDaysInUIDialog", Level::SEVEN_DAY_IN, kOfferAlpha, nullptr, "mainpush_vidove_signup");
    if (link.summoninfo && link.summoninfo->state() == kLinkActivityRunning)
        collect("EventSummonShowUIDialog", Level::EVENT_SUMMON, kOfferAlpha, nullptr, "mainpush_vidove_summon");
    auto& activities = ActivityControll::Instance();
    if (activities.CheckActivityFirstChargeBackOpen() && !shownToday(kRebateShown))
        collect("EventShouchongUIDialog", Level::SHOU_CHONG, kOfferAlpha, kRebateShown, "mainpush_diamondrebate");
    if (!activities.CheckActivityIsOpen() || shownToday(kTemplateSummonShown)) return;
    auto configs = activities.GetActivityTplConfig();
    bool summon = std::any_of(configs.begin(), configs.end(),
                              [](const auto& c) { return c.activity_type() == kTemplateSummonActivity; });
    if (summon)
        collect("EventBinglongUIDialog", Level::BING_LONG, kOfferAlpha, kTemplateSummonShown, "mainpush_longhunsummon");
}

void LobbyLoginPopupManager::_InitHeroPractice() {
    if (isOpen("HeroPracticeUIDialog")) return;
    auto& practice = HeroPracticeProxy::getInstance();
    if (!practice.CheckActivityOpen() || practice.ScreenFigureName().empty()) return;
    collect("HeroPracticeUIDialog", Level::HERO_PRACTICE, kDefaultAlpha);
}

void LobbyLoginPopupManager::_InitHeroSkinGiftBag() {
    if (isOpen("HeroSkinGiftBagPreviewUIDialog")) return;
    if (!LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::HERO_SKIN)) return;
    if (!HeroSkinGiftBagProxy::getInstance().ShowLoginFace()) return;
    collect("HeroSkinGiftBagPreviewUIDialog", Level::SKIN_GIFTBAG, kDefaultAlpha);
}

void LobbyLoginPopupManager::_InitBuyAnimals() {
    if (isOpen("EventAnimalsPreviewUIDialog") || !EventManager::Instance().ShowAnimalOffer()) return;
    collect("EventAnimalsPreviewUIDialog", Level::EVENT_ANIMALS, kDefaultAlpha);
}

void LobbyLoginPopupManager::_ShowSignIn(const engine::Any&) {
    if (!SignInProxy::getInstance().CheckShowSignInAfterEnter()) return;
    collect("SignInUIDialog", Level::SIGN_IN, kOfferAlpha);
}

void LobbyLoginPopupManager::_OnActivityHolidayInit(const engine::Any&) {
    if (guarded() || _activity_holiday_timeout) return;
    _OnLoginFace();
    _activity_holiday_timeout = true;
}

void LobbyLoginPopupManager::_OnLoginFace() {
    if (isOpen("HolidayLoginFaceUIDialog")) return;
    if (!ActivityHolidayProxy::getInstance().LoginFaceNow() || shownToday(kHolidayFaceShown)) return;
    collect("HolidayLoginFaceUIDialog", Level::LOGI_FACE, kOfferAlpha, kHolidayFaceShown);
}

void LobbyLoginPopupManager::OnUpdate() {
    _time += static_cast<float>(engine::Clock::instance().deltaTime());
    if (_time < kCollectSeconds) return;
    DoPopupWindow();
    uninitialize();
}

void LobbyLoginPopupManager::DoPopupWindow() {
    std::stable_sort(_list.begin(), _list.end(),
                     [](const Data& a, const Data& b) { return a.exclusive_level > b.exclusive_level; });
    auto& ui = Tavrel::UIManager::instance();
    for (const Data& entry : _list) {
        CustomGiftProxy::setCanNotify(true, true);
        // A greeting of a feature still to come is left out: the log names it, and the player, who asked for
        // nothing, sees no toast over the lobby.
        if (ui.GetUITypeByName(entry.dialog).empty()) {
            NotBuiltYet(featureOf(entry.dialog));
            _skipped.emplace_back(featureOf(entry.dialog));
            continue;
        }
        Tavrel::ScenePopUpManager::Create(
            entry.dialog,
            {.param = entry.user_data, .show_mask = true, .click_mask_close = true, .mask_alpha = entry.alpha},
            entry.exclusive_level)
            .Limit(DungeonScreen::kClass)
            .Limit(LobbyScreen::kClass)
            .Show();
    }
}
