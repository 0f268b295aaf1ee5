// The top bar's entries: the timed-event buttons, the feature buttons with their red points and
// countdowns, and what their taps open.

#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/TopBarNodes.h"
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

// Looked up by name below the entry; an entry without such a child gets its picture and no text.
constexpr const char* kEventName = "TextName";
// An entry's place for its event's picture, above the name; an entry without one wears the picture itself.
constexpr const char* kEventIcon = "Icon";

// Changes nothing if the entry is null, the name is empty, the entry has no Image or the sprite
// does not load, so the picture already there stays. Folder and name are joined as they are: the
// folder has to end in its own slash.
void setImageFromFolder(engine::Node* entry, const char* folder, const std::string& name, long long owner) {
    if (!entry || name.empty()) return;
    auto image = entry->getComponent<engine::Image>();
    if (!image) return;
    if (auto sprite = Utils::loadSprite(folder + name, owner)) image->setSprite(sprite);
}

// The once-recharge entry lies among the timed events' entries; its rule is the activities'.
constexpr std::string_view kOnceRecharge = "once_recharge";
}  // namespace

// Timed-event entries.

void UserCommonInfoTopPlusUITpl::_UpdateEventInfo(const engine::Any&) {
    // Starts from "no event runs" and then marks those in the list, so an event that has left the
    // list loses its entry without being looked for.
    SetInitActivityFalse();
    if (!Utils::CheckFunctionOpen(ServerShared::FunctionName::ACTIVITY_CENTER) || lobby::runningEvents() == 0) return;
    for (const auto& event : lobby::openEvents()) {
        // Both novice events share one button, and OnAwake files it under EVENT_NOVICE_1 alone.
        // Without this mapping the lookup below would find nothing for EVENT_NOVICE_2.
        auto id = event.id == EventId::EVENT_NOVICE_2 ? EventId::EVENT_NOVICE_1 : event.id;
        auto found = _event_buttons.find(id);
        // An open event that has no button on the bar is passed over.
        if (found == _event_buttons.end() || !found->second) continue;
        engine::Node* entry = found->second.get();
        engine::Node* icon = childNamed(entry, kEventIcon);
        setImageFromFolder(icon ? icon : entry, kEventTabFolder, event.picture, ownerKey());
        if (engine::Node* name = childNamed(entry, kEventName))
            if (auto text = name->getComponent<engine::Text>()) text->setText(event.name);
        setWanted(entry, true);
    }
    // Set apart from the loop because this entry is not in _event_buttons; SetInitActivityFalse
    // clears it by name too.
    setWanted(nodeOf(c_button_main_once_recharge), lobby::says(kOnceRecharge, &lobby::EntryRule::shown));
    // Has to follow the marks above: the red dot of the once-recharge entry is renewed only if
    // that entry is wanted by now.
    _UpdateEventRedDot();
    layOut();
}

void UserCommonInfoTopPlusUITpl::_UpdateEventRedDot(const engine::Any&) {
    for (const auto& [id, dot] : _event_redpoints)
        if (dot) dot->setActive(lobby::eventRed(id));
    if (!IsLeftButtonWanted(nodeOf(c_button_main_once_recharge)) || !_once_recharge_red) return;
    // While _once_recharge_red_first is set the dot is lit whatever the rule says. The first tap
    // on the entry clears the flag, and from then on the rule alone decides.
    _once_recharge_red->setActive(lobby::says(kOnceRecharge, &lobby::EntryRule::red) || _once_recharge_red_first);
}

// The log name is its own, main_sanctuary here, and does not follow the button's name; the same
// goes for main_valley, main_popular and others below.
void UserCommonInfoTopPlusUITpl::_OnClickButton_main_god() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_god();
    Tavrel::LogService::LogButtonClick("main_sanctuary");
    lobby::showEvent(EventId::EVENT_GOD);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_xiagu() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_xiagu();
    Tavrel::LogService::LogButtonClick("main_valley");
    lobby::showEvent(EventId::EVENT_LUCKY_PLACE);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_sevenday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_sevenday();
    // lobby::open takes the entry's name as spelled in featureEntryNames, which can differ from
    // the button's: the zhaohuan button opens "limit_summon".
    lobby::open("sevenday");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_zhaohuan() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_zhaohuan();
    lobby::open("limit_summon");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_lucky_cat() {
    // The gate stands before the generated handler here, so a refused tap does not reach that
    // either. The custom gift's handler has the two the other way round.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::LUCKY_CAT)) return;
    UserCommonInfoTopPlusUITplGen::_OnClickButton_lucky_cat();
    lobby::open("lucky_cat");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_hot() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_hot();
    lobby::open("hot_activity");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_aurivelsell() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_aurivelsell();
    Tavrel::LogService::LogButtonClick("main_aurivels_invitation");
    lobby::showEvent(EventId::EVENT_AURIVEL);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_kfhd() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_kfhd();
    lobby::open("kfhd");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_holiday() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_holiday();
    Tavrel::LogService::LogButtonClick("main_popular");
    LinkUtils::linkStart(LinkType::OPEN_ACTIVITY_HOLIDAY, "-1");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_holiday_copy() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_holiday_copy();
    // Logged under the same name as the holiday button, so the log does not tell the two apart;
    // only the link type differs.
    Tavrel::LogService::LogButtonClick("main_popular");
    LinkUtils::linkStart(LinkType::OPEN_ACTIVITY_HOLIDAY_COPY, "-1");
}

// Other features' entries.

std::vector<std::string_view> UserCommonInfoTopPlusUITpl::featureEntryNames() {
    // Those that take a place of their own in the left column first (OnAwake binds them), then those whose
    // place the bar decides.
    return {"sign_in",      "trevi_fountain", "link_login",   "link_summon",   "longhun",     "fanli",
            "user_back",    "hero_practice",  "egg_machine",  "update_notice", kOnceRecharge, "sevenday",
            "limit_summon", "lucky_cat",      "hot_activity", "kfhd",          "welfare",     "task",
            "grow_up_task", "fight_value",    "rank",         "friend",        "shop"};
}

// Asks the rule of each bound entry whether it shows, how it looks and whether it is red. An entry
// whose name has no rule, or whose rule has no "shown" test, is taken as not wanted.
void UserCommonInfoTopPlusUITpl::_CheckFeatureEntries(const engine::Any&) {
    bool changed = false;
    for (const FeatureEntry& entry : _feature_entries) {
        const lobby::EntryRule* rule = lobby::entryRule(entry.name);
        bool shown = rule && rule->shown && rule->shown();
        // The look is asked for only when the entry shows. An empty label or icon name means "no
        // change", so what the entry wore before stays.
        if (shown && rule->look) {
            lobby::Look look = rule->look();
            if (entry.label && !look.label.empty()) entry.label->setText(look.label);
            if (entry.icon && entry.icon_folder && !look.icon.empty())
                if (auto sprite = Utils::loadSprite(entry.icon_folder + look.icon, ownerKey()))
                    entry.icon->setSprite(sprite);
        }
        // setWanted has to be the left operand. Written as "changed || setWanted(...)", the first
        // flipped entry would stop the rest from being marked at all.
        changed = setWanted(entry.node.get(), shown) || changed;
        if (rule && rule->red) Utils::SetRedPointVisible(entry.node.get(), rule->red());
    }
    // The lucky cat's entry is a timed event's; its red point is the cat's own too.
    Utils::SetRedPointVisible(nodeOf(c_button_lucky_cat),
                              lobby::eventRed(EventId::LUCKY_CAT) || lobby::says("lucky_cat", &lobby::EntryRule::red));
    // This runs on money changes and on each code the entries named, so the column is laid out
    // again only if a flag flipped.
    if (changed) layOut();
}

// Chooses between two entries that share one time limit. With 3600 seconds left and nothing
// bought, the first-charge entry shows; once bought, the godness-road entry takes over until all
// of it is bought; with no time left neither shows.
void UserCommonInfoTopPlusUITpl::_CheckFirstChargeButton() {
    auto& gifts = GiftDataManager::getInstance();
    std::int64_t left = GiftDataManager::GetFirstChargeLeftTime();
    bool bought = gifts.first_charge_bought;
    bool all_bought = gifts.GiftChargeGodnessRoadIsAllBought();
    bool first_charge = !bought && left > 0;
    setWanted(nodeOf(c_button_main_shouchong), first_charge);
    if (c_shouchong_effect) c_shouchong_effect->node()->setActive(first_charge);
    // Comes after the lines that may switch the entry and its effect on, and takes both back in
    // review mode.
    if (VersionProxy::Instance().IsReview()) {
        setWanted(nodeOf(c_button_main_shouchong), false);
        if (c_shouchong_effect) c_shouchong_effect->node()->setActive(false);
    }
    setWanted(nodeOf(c_button_main_godness_road), left > 0 && bought && !all_bought);
    layOut();
    // A tap on the entry posts false to the same node; the next run of this check posts the state
    // anew.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TOP_INFO__FIRST_CHARGE, first_charge);
}

// The time left is not looked at here. _OnSecondUpdateSevenDay takes the entry away once the time
// has run out.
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
    // An end time exists only while there is a gift to show, so an empty optional hides the entry.
    // The tick below uses the same test.
    SetLeftButtonWanted(nodeOf(c_button_custom_gift_parent),
                        CustomGiftProxy::getInstance().getCustomGiftEarlyEndTime().has_value());
}

void UserCommonInfoTopPlusUITpl::_OnShouchongIsOpen(const engine::Any&) {
    SetLeftButtonWanted(nodeOf(c_button_main_shuangbei_parent),
                        ChargeManager::getInstance().IsHaveShouchongshuangbei());
}

// Countdowns.

bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateCustomGift() {
    auto end = CustomGiftProxy::getInstance().getCustomGiftEarlyEndTime();
    engine::Node* entry = nodeOf(c_button_custom_gift_parent);
    // Read before setWanted overwrites the flag; the return value compares the two to tell whether
    // the entry appeared or went.
    bool was = IsLeftButtonWanted(entry);
    setWanted(entry, end.has_value());
    if (end) c_text_custom_gift_countdown->setText(clock(static_cast<std::int64_t>(*end) - Tavrel::TimeUtil::now()));
    return was != end.has_value();
}

// Both entries count down the same time. While some is left, only the texts change and the result
// is false, as the flags belong to the checks above. At zero both entries are taken away, and the
// result is true just on the tick that finds one still wanted; later ticks find nothing to change.
bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateSevenDay() {
    std::int64_t left = std::max<std::int64_t>(GiftDataManager::GetFirstChargeLeftTime(), 0);
    if (left > 0) {
        // Texts are not rewritten while the bar is hidden.
        if (!IsShow()) return false;
        std::string text = DayFormat(left);
        c_text_godness_road_left_time->setText(text);
        c_text_first_charge_left_time->setText(text);
        return false;
    }
    // Both results are stored before they are combined, since "||" between the calls would skip
    // the second entry whenever the first one flipped.
    bool road = setWanted(nodeOf(c_button_main_godness_road), false);
    bool first = setWanted(nodeOf(c_button_main_shouchong), false);
    return road || first;
}

bool UserCommonInfoTopPlusUITpl::_OnSecondUpdateHeroSell() {
    auto& gifts = GiftDataManager::getInstance();
    bool open = gifts.IfHeroSellOpen();
    bool changed = setWanted(nodeOf(c_button_main_hero_sell_parent), open);
    // The text is left alone once the sale is closed, because the entry goes away with it.
    if (open) c_text_hero_sell_left_time->setText(DayFormat(gifts.GetHeroSellLeftTime()));
    return changed;
}

// Writes texts only and flips no flag, so it has nothing to report to OnSecondUpdate. An entry
// takes part if it has a countdown text and its rule gives an end time.
void UserCommonInfoTopPlusUITpl::featureCountdowns() {
    for (const FeatureEntry& entry : _feature_entries) {
        const lobby::EntryRule* rule = lobby::entryRule(entry.name);
        if (!entry.countdown || !rule || !rule->ends) continue;
        auto end = rule->ends();
        if (!end) continue;
        // An end that has passed counts as 0, so the text stands still until the rule hides the
        // entry.
        std::int64_t left = std::max<std::int64_t>(*end - Tavrel::TimeUtil::now(), 0);
        // Whole days are dropped, unlike in DayFormat: with 2 * kDay + 5 seconds left the text is
        // clock(5).
        entry.countdown->setText(clock(left % kDay));
    }
}

// Feature clicks.

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_once_recharge() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_once_recharge();
    // Cleared by any tap, even one that finds the offer closed.
    _once_recharge_red_first = false;
    // The offer may have ended since the entry was last checked. Then the player gets a prompt,
    // and the events' entries are asked again instead of a screen being opened.
    if (!lobby::says(kOnceRecharge, &lobby::EntryRule::shown)) {
        Prompt::autoAlert(kNotOpened);
        _UpdateEventInfo();
        return;
    }
    lobby::open(kOnceRecharge);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_sign_in() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_sign_in();
    lobby::open("sign_in");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_trevi_fountain() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_trevi_fountain();
    lobby::open("trevi_fountain");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shouchong() {
    postSound("btn_modular");
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TOP_INFO__FIRST_CHARGE, false);
    Tavrel::openScreen(FirstChargeScreen{});
    Tavrel::LogService::LogButtonClick("main_gift_first_charge");
    GameSDKManager::getInstance().ReportGameEvent("custom_recharge_check", "check_firstpay", "1");
    // Two marks are put out on a tap: the red-dot node, by the event above, and the entry's own
    // point here.
    Utils::SetRedPointVisible(nodeOf(c_button_main_shouchong), false);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_godness_road() {
    // In review mode the tap does nothing at all, not even the generated handler's part.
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
    // The point is set on the parent node, which is what the left column knows as the entry; the
    // tapped button is a separate node.
    Utils::SetRedPointVisible(nodeOf(c_button_main_hero_sell_parent), false);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_custom_gift() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_custom_gift();
    // The generated handler has already run; the gate decides about the log entry and the screen.
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::CUSTOM_GIFT)) return;
    Tavrel::LogService::LogButtonClick("main_gift");
    Tavrel::openScreen(CustomGiftScreen{"0"});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_link_login() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_link_login();
    lobby::open("link_login");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_link_summon() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_link_summon();
    lobby::open("link_summon");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_longhun() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_longhun();
    lobby::open("longhun");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shuangbei() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_shuangbei();
    // Its entry is marked by _OnShouchongIsOpen, not by a rule, so the tap logs and opens the
    // screen itself instead of going through lobby::open.
    Tavrel::LogService::LogButtonClick("main_diamond_double");
    Tavrel::openScreen(PackageCenterScreen{"1"});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_fanli() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_fanli();
    lobby::open("fanli");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_user_back() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_user_back();
    lobby::open("user_back");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_hero_practice() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_hero_practice();
    lobby::open("hero_practice");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_egg_machine() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_egg_machine();
    lobby::open("egg_machine");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_update() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_main_update();
    // Bound in OnAwake under the name "update_notice", with c_text_main_update_time as its
    // countdown.
    lobby::open("update_notice");
}
