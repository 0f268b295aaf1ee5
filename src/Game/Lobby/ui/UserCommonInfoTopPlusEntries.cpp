// The top bar's entries: the timed-event buttons, the feature buttons with their red points and
// countdowns, and what their taps open.

#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"

#include <algorithm>

#include "Game/Activity/ActivityControll.h"
#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Activity/LinkActivityProxy.h"
#include "Game/Activity/SignInProxy.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Guide/GuideScreens.h"
#include "Game/Guide/GuideUpdateProxy.h"
#include "Game/HeroPractice/HeroPracticeProxy.h"
#include "Game/HeroPractice/HeroPracticeScreens.h"
#include "Game/LifeActivity/LifeActivityScreens.h"
#include "Game/LifeActivity/UserBackProxy.h"
#include "Game/Lobby/TopBarNodes.h"
#include "Game/Summon/EggMachineManager.h"
#include "Game/Summon/LuckyCatManager.h"
#include "Game/Summon/SummonScreens.h"
#include "Game/Task/TaskProxy.h"
#include "Game/TimedEvent/TimedEventScreens.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "Game/TreviFountain/TreviFountainScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {
using ServerShared::EventId;
using Bar = UserCommonInfoTopPlusUITpl;
using namespace topbar;

constexpr const char* kEventName = "TextName";

void setImageFromFolder(engine::Node* entry, const char* folder, const std::string& name, long long owner) {
    if (!entry || name.empty()) return;
    auto image = entry->getComponent<engine::Image>();
    if (!image) return;
    if (auto sprite = Utils::loadSprite(folder + name, owner)) image->setSprite(sprite);
}

std::int64_t newbieRemainingSeconds() { return TaskProxy::getInstance().newbie_remaining_seconds(); }
}  // namespace

// Timed-event entries.

void UserCommonInfoTopPlusUITpl::_UpdateEventInfo(const engine::Any&) {
    SetInitActivityFalse();
    auto& events = EventManager::Instance();
    if (!Utils::CheckFunctionOpen(ServerShared::FunctionName::ACTIVITY_CENTER) || events.GetEventActiveCount() == 0)
        return;
    for (const auto& config : events.GetEventActiveList()) {
        auto id = static_cast<EventId>(config.cfg_id());
        if (id == EventId::EVENT_NOVICE_2) id = EventId::EVENT_NOVICE_1;
        auto found = _event_buttons.find(id);
        if (found == _event_buttons.end() || !found->second) continue;
        engine::Node* entry = found->second.get();
        setImageFromFolder(entry, kEventTabFolder, config.img_ad(), ownerKey());
        if (engine::Node* name = childNamed(entry, kEventName))
            if (auto text = name->getComponent<engine::Text>()) text->setText(Lang::get(config.name()));
        setWanted(entry, true);
    }
    setWanted(nodeOf(c_button_main_once_recharge),
              HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE) != nullptr);
    _UpdateEventRedDot();
    layOut();
}

void UserCommonInfoTopPlusUITpl::_UpdateEventRedDot(const engine::Any&) {
    auto& events = EventManager::Instance();
    for (const auto& [id, dot] : _event_redpoints)
        if (dot) dot->setActive(events.GetEventRedDot(id));
    if (!IsLeftButtonWanted(nodeOf(c_button_main_once_recharge)) || !_once_recharge_red) return;
    bool red = HotActivityProxy::getInstance().GetHotActivityRedDot(ActivityHotId::CHARGE_ONCE);
    _once_recharge_red->setActive(red || _once_recharge_red_first);
}

void UserCommonInfoTopPlusUITpl::openEventIfActive(EventId id, void (*open)(const std::string&)) {
    if (EventManager::Instance().ActiveItemCount(static_cast<int>(id)) < 1) {
        Prompt::autoAlert(kNotOpened);
        return;
    }
    open({});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_god() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_god();
    Tavrel::LogService::LogButtonClick("main_sanctuary");
    openEventIfActive(EventId::EVENT_GOD, [](const std::string& item) { Tavrel::openScreen(EventGodScreen{item}); });
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_xiagu() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_xiagu();
    Tavrel::LogService::LogButtonClick("main_valley");
    openEventIfActive(EventId::EVENT_LUCKY_PLACE,
                      [](const std::string& item) { Tavrel::openScreen(EventLuckyPlaceScreen{item}); });
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_sevenday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_sevenday();
    Tavrel::LogService::LogButtonClick(std::max<std::int64_t>(newbieRemainingSeconds(), 0) >= kSevenDays
                                           ? "main_seven_day_trail2"
                                           : "main_seven_day_trail");
    Tavrel::openScreen(NewbieScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_zhaohuan() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_zhaohuan();
    Tavrel::LogService::LogButtonClick("main_limited_summon");
    Tavrel::openScreen(EventLimitSummonScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_lucky_cat() {
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::LUCKY_CAT)) return;
    UserCommonInfoTopPlusUITplGen::_OnClickButton_lucky_cat();
    Tavrel::openScreen(LuckyCatScreen{});
    Tavrel::LogService::LogButtonClick("main_fortune_cat");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_hot() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_hot();
    Tavrel::LogService::LogButtonClick("main_popular");
    Tavrel::openScreen(HotActivityScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_aurivelsell() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_aurivelsell();
    Tavrel::LogService::LogButtonClick("main_aurivels_invitation");
    Tavrel::openScreen(EventAurivelScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_kfhd() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_kfhd();
    Tavrel::LogService::LogButtonClick("main_newserver");
    Tavrel::openScreen(KFHDScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_holiday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_holiday();
    Tavrel::LogService::LogButtonClick("main_popular");
    LinkUtils::linkStart(LinkType::OPEN_ACTIVITY_HOLIDAY, "-1");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_holiday_copy() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_holiday_copy();
    Tavrel::LogService::LogButtonClick("main_popular");
    LinkUtils::linkStart(LinkType::OPEN_ACTIVITY_HOLIDAY_COPY, "-1");
}

// Feature entries.

void UserCommonInfoTopPlusUITpl::_CheckSignInButtonActive() {
    setWanted(nodeOf(c_button_sign_in), !Utils::CheckFunctionHide(ServerShared::FunctionName::ACTIVITY_SIGN_IN));
}

void UserCommonInfoTopPlusUITpl::_CheckSignInButtonRedPoint(const engine::Any&) {
    setRedPointVisible(nodeOf(c_button_sign_in), SignInProxy::getInstance().CanRecevie());
}

void UserCommonInfoTopPlusUITpl::_CheckTreviFoutainInButtonActive() {
    setWanted(nodeOf(c_button_trevi_fountain), TreviFountainProxy::getInstance().IsOpen());
}

void UserCommonInfoTopPlusUITpl::_CheckTreviFoutainInButtonRedPoint(const engine::Any&) {
    // The fountain's season arrives after the bar first shows, with the player's fountain info.
    if (setWanted(nodeOf(c_button_trevi_fountain), TreviFountainProxy::getInstance().IsOpen())) layOut();
    setRedPointVisible(nodeOf(c_button_trevi_fountain), TreviFountainProxy::getInstance().EventShowRedDot());
}

void UserCommonInfoTopPlusUITpl::_CheckFirstChargeButton() {
    auto& gifts = GiftDataManager::getInstance();
    std::int64_t left = GiftDataManager::GetFirstChargeLeftTime();
    bool bought = gifts.first_charge_bought;
    bool all_bought = gifts.GiftChargeGodnessRoadIsAllBought();
    bool first_charge = !bought && left > 0;
    setWanted(nodeOf(c_button_main_shouchong), first_charge);
    if (c_shouchong_effect) c_shouchong_effect->node()->setActive(first_charge);
    if (VersionProxy::Instance().IsReview()) {
        setWanted(nodeOf(c_button_main_shouchong), false);
        if (c_shouchong_effect) c_shouchong_effect->node()->setActive(false);
    }
    setWanted(nodeOf(c_button_main_godness_road), left > 0 && bought && !all_bought);
    layOut();
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TOP_INFO__FIRST_CHARGE, first_charge);
}

void UserCommonInfoTopPlusUITpl::_CheckGodnessRoadButton() {
    auto& gifts = GiftDataManager::getInstance();
    SetLeftButtonWanted(nodeOf(c_button_main_godness_road), gifts.first_charge_bought &&
                                                                !VersionProxy::Instance().IsReview() &&
                                                                !gifts.GiftChargeGodnessRoadIsAllBought());
}

void UserCommonInfoTopPlusUITpl::_CheckHeroSellButton(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_main_hero_sell_parent),
                        GiftDataManager::getInstance().IfHeroSellOpen() && !VersionProxy::Instance().IsReview());
}

void UserCommonInfoTopPlusUITpl::_CheckCunstomGiftButton(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_custom_gift_parent),
                        CustomGiftProxy::getInstance().getCustomGiftEarlyEndTime().has_value());
}

void UserCommonInfoTopPlusUITpl::_ShowLinkLoginBtn(const engine::Any&) {
    auto& link = LinkActivityProxy::getInstance();
    if (!link.logininfo) {
        setWanted(nodeOf(c_button_link_login_parent), false);
        return;
    }
    SetLeftButtonWanted(nodeOf(c_button_link_login_parent),
                        link.logininfo->state() == LinkActivityProxy::kLoginRunning &&
                            link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_LOGIN) > 0);
}

void UserCommonInfoTopPlusUITpl::_ShowLinkSummonBtn(const engine::Any&) {
    auto& link = LinkActivityProxy::getInstance();
    if (!link.summoninfo) {
        setWanted(nodeOf(c_button_link_summon_parent), false);
        return;
    }
    SetLeftButtonWanted(nodeOf(c_button_link_summon_parent),
                        link.summoninfo->state() == LinkActivityProxy::kLoginRunning &&
                            link.GetShowTime(LinkActivityProxy::LinkActivityType::ACTIVITY_SUMMON) > 0);
}

void UserCommonInfoTopPlusUITpl::_OnCheckActivityIsOpen(const engine::Any&) {
    auto& activities = ActivityControll::Instance();
    bool open = activities.CheckActivityIsOpen();
    if (open && activities.GetActivityTplGlobalConfig())
        setImageFromFolder(nodeOf(c_button_main_longhun), kEventTabFolder,
                           activities.GetActivityTplGlobalConfig()->img_icon(), ownerKey());
    SetLeftButtonWanted(nodeOf(c_button_main_longhun_parent), open);
}

void UserCommonInfoTopPlusUITpl::_OnFanliIsOpen(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_main_fanli_parent),
                        ActivityControll::Instance().CheckActivityFirstChargeBackOpen());
}

void UserCommonInfoTopPlusUITpl::_OnShouchongIsOpen(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_main_shuangbei_parent),
                        ChargeManager::getInstance().IsHaveShouchongshuangbei());
}

void UserCommonInfoTopPlusUITpl::_CheckUserBackButton(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_user_back), UserBackProxy::getInstance().IfActivityOpen());
}

void UserCommonInfoTopPlusUITpl::_CheckHeroPracticeButtonState(const engine::Any&) {
    auto& practice = HeroPracticeProxy::getInstance();
    bool open = practice.CheckActivityOpen();
    if (open) {
        c_text_hero_practice->setText(Lang::get(practice.EntranceName()));
        std::string icon = practice.EntranceIcon();
        if (auto sprite = icon.empty() ? nullptr : Utils::loadSprite(kHeroPracticeFolder + icon, ownerKey()))
            c_image_hero_practice->setSprite(sprite);
    }
    SetLeftButtonWanted(nodeOf(c_button_hero_practice), open);
}

void UserCommonInfoTopPlusUITpl::_CheckHeroPracticeRedDot(const engine::Any&) {
    setRedPointVisible(nodeOf(c_button_hero_practice), HeroPracticeProxy::getInstance().CheckRedDot());
}

void UserCommonInfoTopPlusUITpl::_CheckEggMachineButtonState(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_egg_machine), EggMachineManager::getInstance().IsOpen());
}

void UserCommonInfoTopPlusUITpl::_CheckEggMachineRedDot(const engine::Any&) {
    setRedPointVisible(nodeOf(c_button_egg_machine), EggMachineManager::getInstance().CanHandle());
}

void UserCommonInfoTopPlusUITpl::_CheckLuckyCatRedDot(const engine::Any&) {
    bool red =
        EventManager::Instance().GetEventRedDot(EventId::LUCKY_CAT) || LuckyCatManager::getInstance().CheckRedDot();
    setRedPointVisible(nodeOf(c_button_lucky_cat), red);
}

void UserCommonInfoTopPlusUITpl::_OnGuideUpdateShow(const engine::Any&) {
    bool open = GuideUpdateProxy::getInstance().MaxVersionEndTime().has_value() &&
                Utils::CheckFunctionOpen(ServerShared::FunctionName::UPDATE_GUIDE);
    SetLeftButtonWanted(nodeOf(c_button_main_update), open);
}

// Countdowns.

bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateCustomGift() {
    auto end = CustomGiftProxy::getInstance().getCustomGiftEarlyEndTime();
    engine::Node* entry = nodeOf(c_button_custom_gift_parent);
    bool was = IsLeftButtonWanted(entry);
    setWanted(entry, end.has_value());
    if (end) c_text_custom_gift_countdown->setText(clock(static_cast<std::int64_t>(*end) - Tavrel::TimeUtil::now()));
    return was != end.has_value();
}

bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateSevenDay() {
    std::int64_t left = std::max<std::int64_t>(GiftDataManager::GetFirstChargeLeftTime(), 0);
    if (left > 0) {
        if (!IsShow()) return false;
        std::string text = DayFormat(left);
        c_text_godness_road_left_time->setText(text);
        c_text_first_charge_left_time->setText(text);
        return false;
    }
    bool road = setWanted(nodeOf(c_button_main_godness_road), false);
    bool first = setWanted(nodeOf(c_button_main_shouchong), false);
    return road || first;
}

bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateHeroSell() {
    auto& gifts = GiftDataManager::getInstance();
    bool open = gifts.IfHeroSellOpen();
    bool changed = setWanted(nodeOf(c_button_main_hero_sell_parent), open);
    if (open) c_text_hero_sell_left_time->setText(DayFormat(gifts.GetHeroSellLeftTime()));
    return changed;
}

void UserCommonInfoTopPlusUITpl::_OnGuideUpdateTime() {
    auto end = GuideUpdateProxy::getInstance().MaxVersionEndTime();
    if (!end) return;
    std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(*end) - Tavrel::TimeUtil::now(), 0);
    c_text_main_update_time->setText(clock(left % kDay));
}

// Feature clicks.

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_once_recharge() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_once_recharge();
    Tavrel::LogService::LogButtonClick("main_singlerecharge");
    _once_recharge_red_first = false;
    if (!HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::CHARGE_ONCE)) {
        Prompt::autoAlert(kNotOpened);
        _UpdateEventInfo();
        return;
    }
    Tavrel::openScreen(HotActivityScreen{std::to_string(static_cast<int>(ActivityHotId::CHARGE_ONCE))});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_sign_in() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_sign_in();
    Tavrel::LogService::LogButtonClick("main_monthlysign");
    Tavrel::openScreen(SignInScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_trevi_fountain() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_trevi_fountain();
    Tavrel::openScreen(TreviFountainScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shouchong() {
    postSound("btn_modular");
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TOP_INFO__FIRST_CHARGE, false);
    Tavrel::openScreen(FirstChargeScreen{});
    Tavrel::LogService::LogButtonClick("main_gift_first_charge");
    GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_firstpay", "1");
    setRedPointVisible(nodeOf(c_button_main_shouchong), false);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_godness_road() {
    if (VersionProxy::Instance().IsReview()) return;
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_godness_road();
    postSound("btn_modular");
    Tavrel::LogService::LogButtonClick("main_gift");
    Tavrel::openScreen(GoddessRoadScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_hero_sell() {
    postSound("btn_modular");
    Tavrel::LogService::LogButtonClick("main_gift_hero_sell");
    Tavrel::openScreen(HeroSellScreen{});
    setRedPointVisible(nodeOf(c_button_main_hero_sell_parent), false);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_custom_gift() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_custom_gift();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::CUSTOM_GIFT)) return;
    Tavrel::LogService::LogButtonClick("main_gift");
    Tavrel::openScreen(CustomGiftScreen{"0"});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_link_login() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_link_login();
    Tavrel::LogService::LogButtonClick("linkage_activity");
    Tavrel::openScreen(SevenDaysInScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_link_summon() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_link_summon();
    Tavrel::LogService::LogButtonClick("linkage_activity");
    Tavrel::openScreen(EventSummonScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_longhun() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_longhun();
    Tavrel::LogService::LogButtonClick("main_longhun");
    Tavrel::openScreen(ActivityScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shuangbei() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_shuangbei();
    Tavrel::LogService::LogButtonClick("main_diamond_double");
    Tavrel::openScreen(PackageCenterScreen{"1"});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_fanli() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_fanli();
    Tavrel::LogService::LogButtonClick("main_diamond_rebate");
    Tavrel::openScreen(PackageCenterScreen{"1"});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_user_back() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_user_back();
    Tavrel::openScreen(UserBackScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_hero_practice() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_hero_practice();
    Tavrel::LogService::LogButtonClick("main_practice");
    Tavrel::openScreen(HeroPracticeScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_egg_machine() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_egg_machine();
    Tavrel::LogService::LogButtonClick("egg_machine");
    Tavrel::openScreen(EggMachineScreen{});
    Tavrel::LogService::LogButtonClick("main_gachamachine");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_update() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_update();
    Tavrel::openScreen(UpdateNoticeScreen{});
}
