/*
 * Runs the lobby's top bar, which is docked below a slot of whichever screen shows it. The left
 * column works in two steps: checks only mark entries as wanted in _left_buttons, then layOut
 * walks _left_button_sort_list and gives the wanted ones consecutive places. OnAwake fills these
 * lists and the event maps, so it must precede every check. OnShow attaches the observers and runs
 * the first checks, and OnHide detaches the same pairs. A tick each second renews the countdowns
 * and lays out only if an entry came or went.
 */
#include "Game/Lobby/ui/UserCommonInfoTopPlusUITpl.h"

#include <algorithm>

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Lobby/LobbyEntries.h"
#include "Game/Lobby/MainIconConfig.h"
#include "Game/Lobby/TopBar.h"
#include "Game/Lobby/TopBarNodes.h"
#include "Game/Lobby/ui/SlidingAdUITpl.h"
#include "Game/Lobby/ui/UserCommonInfoTopUITpl.h"
#include "Game/Login/LoginScreens.h"
#include "Game/Login/NoticeSystemController.h"
#include "Game/Mail/MailScreens.h"
#include "Game/Player/User.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/AdsManager.h"
#include "platform/AppInfo.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKBridge.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {
const Tavrel::ScreenClass<UserCommonInfoTopPlusUITpl> kTopBar{"Main/TopInfo/UserCommonInfoTopPlusUITpl"};
// The comma expression is there for the AddCacheUI call, which runs while this file's statics are
// initialised; the bool only gives the call a place to stand.
const bool kCached = (Tavrel::UIManager::instance().AddCacheUI<UserCommonInfoTopPlusUITpl>(), true);

using ServerShared::EventId;
using Bar = UserCommonInfoTopPlusUITpl;
using namespace topbar;

constexpr float kFightIconStep = 15;
constexpr float kFightIconStart = 20;
constexpr const char* kCommunitySetting = "community.twitter";

// Every button below a node, at any depth, in child order.
void collectButtons(engine::Node* at, std::vector<engine::Node*>& out) {
    for (std::size_t i = 0; i < at->childCount(); ++i) {
        engine::Node* child = at->child(i);
        // A button's own children are searched as well, so a button nested in another is listed
        // right after its parent.
        if (child->getComponent<engine::Button>()) out.push_back(child);
        collectButtons(child, out);
    }
}

Observer& global() { return Observer::getInstance(); }

}  // namespace

// Asks the other features' entries again when a code one of them named fires, and the timed events' entries too:
// a reply that comes after the event list (the hot activities' times) decides whether some of them show.
struct Bar::CodeListener : engine::Object {
    CodeListener(UserCommonInfoTopPlusUITpl* bar, ObserverCode code) : bar(bar), code(code) {}
    void fire(const engine::Any&) {
        if (!bar) return;
        bar->_CheckFeatureEntries();
        bar->_UpdateEventInfo();
    }
    engine::Ref<UserCommonInfoTopPlusUITpl> bar;
    // Kept so that OnShow and OnHide can detach the listener from the code it was attached to.
    ObserverCode code;
};

// Constructor and destructor are defined here because the bar owns its CodeListeners through
// unique_ptr, and destroying them needs the complete type, which only this file has.
UserCommonInfoTopPlusUITpl::UserCommonInfoTopPlusUITpl() = default;
UserCommonInfoTopPlusUITpl::~UserCommonInfoTopPlusUITpl() = default;

// The frame.

UserCommonInfoTopPlusUITpl* UserCommonInfoTopPlusUITpl::Instance() {
    // Gives null when the bar is not loaded yet; callers that need it to exist use Load.
    auto& ui = Tavrel::UIManager::instance();
    if (!ui.isLoaded(Tavrel::screenClassName<UserCommonInfoTopPlusUITpl>())) return nullptr;
    return ui.GetUI<UserCommonInfoTopPlusUITpl>();
}

UserCommonInfoTopPlusUITpl* UserCommonInfoTopPlusUITpl::Load() {
    return Tavrel::UIManager::instance().LoadUI<UserCommonInfoTopPlusUITpl>();
}

// Whole days, the day unit, then the rest as a clock. kDay + 5 gives "1", the unit and clock(5);
// exactly 2 * kDay gives "2", the unit and "00:00:00". A rest below zero prints as "00:00:00" too.
std::string UserCommonInfoTopPlusUITpl::DayFormat(std::int64_t seconds) {
    std::int64_t rest = seconds % kDay;
    return std::to_string(seconds / kDay) + Lang::get("TIME_UNIT_DAY") + (rest > 0 ? clock(rest) : "00:00:00");
}

void UserCommonInfoTopPlusUITpl::OnAwake() {
    UserCommonInfoTopPlusUITplGen::OnAwake();
    if (engine::Node* strip = nodeOf(c_usercommoninfotopuitpl)) {
        // A component already on the node is used as it is, so waking does not put a second one
        // there.
        auto found = strip->getComponent<UserCommonInfoTopUITpl>();
        _user_info = found ? found.get() : strip->addComponent<UserCommonInfoTopUITpl>();
    }
    engine::Node* left = c_left_buttons->node();
    // Each direct child starts as wanted, so a child that no check ever marks stays wanted. Only
    // direct children are listed, and setWanted finds nothing else.
    for (std::size_t i = 0; i < left->childCount(); ++i) _left_buttons.emplace_back(left->child(i), true);
    const std::pair<EventId, engine::Node*> events[] = {
        {EventId::EVENT_GOD, nodeOf(c_button_main_god)},
        {EventId::EVENT_LUCKY_PLACE, nodeOf(c_button_main_xiagu)},
        {EventId::EVENT_NOVICE_1, nodeOf(c_button_main_sevenday)},
        {EventId::EVENT_SUMMON, nodeOf(c_button_main_zhaohuan)},
        {EventId::LUCKY_CAT, nodeOf(c_button_lucky_cat)},
        {EventId::EVENT_HOT_ACTIVITY, nodeOf(c_button_main_hot)},
        {EventId::EVENT_AURIVEL, nodeOf(c_button_main_aurivelsell)},
        {EventId::EVENT_KFHD, nodeOf(c_button_main_kfhd)},
        {EventId::EVENT_HOLIDAY, nodeOf(c_button_main_holiday)},
        {EventId::EVENT_HOLIDAY_COPY, nodeOf(c_button_main_holiday_copy)},
    };
    // The red points are looked up once here, and _UpdateEventRedDot then works from the map.
    // EVENT_NOVICE_2 has no row, as _UpdateEventInfo turns it into EVENT_NOVICE_1.
    for (const auto& [id, button] : events) {
        _event_buttons[id] = button;
        _event_redpoints[id] = Utils::GetRedPoint(button);
    }
    _once_recharge_red = Utils::GetRedPoint(nodeOf(c_button_main_once_recharge));
    auto imageOf = [](engine::Node* at) -> engine::Ref<engine::Image> {
        auto image = at ? at->getComponent<engine::Image>() : nullptr;
        return image ? engine::Ref<engine::Image>(image.get()) : engine::Ref<engine::Image>{};
    };
    // The indexes below rely on the order in featureEntryNames: its first ten names belong to
    // these ten nodes. Moving a name there without moving its row here would put one entry's rule
    // on another entry's button.
    auto names = featureEntryNames();
    // The node is the one the left column holds, often a "_parent" around the button. An icon may
    // sit deeper, as with longhun, whose picture is on the button inside.
    _feature_entries = {
        {.name = names[0], .node = nodeOf(c_button_sign_in)},
        {.name = names[1], .node = nodeOf(c_button_trevi_fountain)},
        {.name = names[2], .node = nodeOf(c_button_link_login_parent)},
        {.name = names[3], .node = nodeOf(c_button_link_summon_parent)},
        {.name = names[4],
         .node = nodeOf(c_button_main_longhun_parent),
         .icon = imageOf(nodeOf(c_button_main_longhun)),
         .icon_folder = kEventTabFolder},
        {.name = names[5], .node = nodeOf(c_button_main_fanli_parent)},
        {.name = names[6], .node = nodeOf(c_button_user_back)},
        {.name = names[7],
         .node = nodeOf(c_button_hero_practice),
         .icon = c_image_hero_practice,
         .icon_folder = kHeroPracticeFolder,
         .label = c_text_hero_practice},
        {.name = names[8], .node = nodeOf(c_button_egg_machine)},
        {.name = names[9], .node = nodeOf(c_button_main_update), .countdown = c_text_main_update_time},
    };
    // The entries' count-downs show a new time every second.
    for (const auto& clock : {c_text_custom_gift_countdown, c_text_godness_road_left_time,
                              c_text_first_charge_left_time, c_text_hero_sell_left_time})
        if (clock) clock->setTicking(true);
    for (const FeatureEntry& entry : _feature_entries)
        if (entry.countdown) entry.countdown->setTicking(true);
    // Needs _left_buttons and _event_buttons filled. Event entries stay unwanted from here until
    // _UpdateEventInfo finds their events open.
    SetInitActivityFalse();
    // The order of the config rows becomes the order of the column. A row that names no child is
    // dropped; a child without a row never enters the sort list, so _RefreshPosition neither
    // places nor hides it.
    for (const auto& [id, row] : MainIconSortConfig::ConfigMap()) {
        for (std::size_t i = 0; i < left->childCount(); ++i) {
            if (left->child(i)->name() != row->icon_name) continue;
            _left_button_sort_list.emplace_back(left->child(i));
            break;
        }
    }
    std::vector<engine::Node*> right;
    collectButtons(c_right_buttons->node(), right);
    // Buttons that are inactive at this point are left out for good, so unfolding the right column
    // does not bring them up.
    for (engine::Node* button : right)
        if (button->activeSelf()) _right_buttons.emplace_back(button, true);
    bool review = VersionProxy::Instance().IsReview();
    if (review) {
        for (auto& [button, allowed] : _right_buttons) {
            if (button.get() != nodeOf(c_button_rank) && button.get() != nodeOf(c_button_community)) continue;
            // Hiding the node alone would not last: _ShowRightIconActive switches on each allowed
            // button when the column opens, so the flag has to say no as well.
            allowed = false;
            button->setActive(false);
        }
        setWanted(nodeOf(c_button_main_shouchong), false);
        // The flag above takes effect with the next layOut; this hides the entry at once.
        c_button_main_shouchong->node()->setActive(false);
        if (c_shouchong_effect) c_shouchong_effect->node()->setActive(false);
        c_button_left_down->node()->setActive(false);
        c_button_left_up->node()->setActive(false);
    }
    c_button_main_welfare->node()->setActive(AdsManager::Instance().IsAdsOpen());
    if (engine::Node* banner = nodeOf(c_slidingaduitpl)) {
        auto found = banner->getComponent<SlidingAdUITpl>();
        _sliding_ad = found ? found.get() : banner->addComponent<SlidingAdUITpl>();
        banner->setActive(false);
    }
    if (NoticeSystemController::getInstance().GetAllNoticeSystemInfo().empty() || review) {
        c_button_gonggao->node()->setActive(false);
        // From here on _CheckGonggaoButton returns at once, so notices that arrive later do not
        // touch the button.
        _gonggao_gone = true;
    }
    // Lit at each wake of the bar, until a tap on the shop passes its gate.
    Utils::SetRedPointVisible(c_button_main_shop->node(), true);
    Tavrel::UIManager::instance().addBeforeUIDestroyed({this, &Bar::_beforeUIDestroyed});
}

void UserCommonInfoTopPlusUITpl::OnDestroyed() {
    // Target and method have to match the pair registered in OnAwake.
    Tavrel::UIManager::instance().removeBeforeUIDestroyed({this, &Bar::_beforeUIDestroyed});
    UserCommonInfoTopPlusUITplGen::OnDestroyed();
}

void UserCommonInfoTopPlusUITpl::OnShow() {
    UserCommonInfoTopPlusUITplGen::OnShow();
    _ShowRightIconActive();
    _CheckFeatureEntries();
    // Drops listeners left by an earlier show that had no hide after it. They are detached before
    // the list is cleared, because clearing frees the objects the observer would still call.
    for (const auto& listener : _entry_listeners)
        global().detach(listener->code, {listener.get(), &CodeListener::fire});
    _entry_listeners.clear();
    for (ObserverCode code : lobby::entryCodes()) {
        // Each code gets its own listener object. The list may move its pointers as it grows, but
        // the listeners themselves stay where they are, so the address attached below remains
        // good.
        _entry_listeners.push_back(std::make_unique<CodeListener>(this, code));
        global().attach(code, {_entry_listeners.back().get(), &CodeListener::fire}, false);
    }
    global().attach(ObserverCode::TASK_UPDATE, {this, &Bar::_onTaskUpdate});
    global().attach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &Bar::_updateFightValue});
    // Removed before it is added, so a repeated show leaves one registration and not two. The two
    // gift signals below are handled the same way.
    HeroProxy::getInstance().OnHeroSync.remove({this, &Bar::heroSync});
    HeroProxy::getInstance().OnHeroSync.add({this, &Bar::heroSync});
    auto& gifts = GiftDataManager::getInstance();
    _CheckFirstChargeButton();
    gifts.FistChargeChange.remove({this, &Bar::firstChargeChanged});
    gifts.FistChargeChange.add({this, &Bar::firstChargeChanged});
    _CheckGodnessRoadButton();
    gifts.ChargeChange.remove({this, &Bar::chargeChanged});
    gifts.ChargeChange.add({this, &Bar::chargeChanged});
    gifts.observer.attach(GiftDataManager::HERO_SELL_CHANGE, {this, &Bar::_CheckHeroSellButton});
    CustomGiftProxy::getInstance().observer.attach(CustomGiftProxy::OBSERVER_CODE_GIFT_UPDATE,
                                                   {this, &Bar::_CheckCunstomGiftButton});
    global().attach(ObserverCode::EVENT_LIST_ARRIVED, {this, &Bar::_UpdateEventInfo});
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &Bar::_CheckFeatureEntries}, false);
    // Run once by hand so that texts and flags are right at once, without waiting for the first
    // tick.
    OnSecondUpdate();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &Bar::OnSecondUpdate});
    _CheckGonggaoButton();
    // A single slot, not a list: the assignment replaces whatever handler was there.
    NoticeSystemController::getInstance().NoticeChange = {this, &Bar::noticesChanged};
    ChargeManager::getInstance().observer.attach(ObserverCode::CHARGE_PRODUCTS_INFO, {this, &Bar::_OnShouchongIsOpen});
    // The second handler on TASK_UPDATE, beside _onTaskUpdate above; OnHide has to detach both.
    global().attach(ObserverCode::TASK_UPDATE, {this, &Bar::_UpdateEventRedDot}, false);
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &Bar::_UpdateEventRedDot},
                                                false);
    global().attach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &Bar::_UpdateEventRedDot}, false);
    // Called after NoticeChange is assigned, so that a change it brings can reach noticesChanged.
    NoticeSystemController::getInstance().OnGetAllNoticeSystemInfo();
    // Laid out here in any case, since some of the checks above do so only if a flag flipped.
    _ShowLeftFoderButton();
    _RefreshPosition();
}

void UserCommonInfoTopPlusUITpl::OnHide() {
    UserCommonInfoTopPlusUITplGen::OnHide();
    global().detach(ObserverCode::TASK_UPDATE, {this, &Bar::_onTaskUpdate});
    global().detach(ObserverCode::UPDATE_HERO_ATTRIBUTE, {this, &Bar::_updateFightValue});
    HeroProxy::getInstance().OnHeroSync.remove({this, &Bar::heroSync});
    auto& gifts = GiftDataManager::getInstance();
    gifts.FistChargeChange.remove({this, &Bar::firstChargeChanged});
    gifts.ChargeChange.remove({this, &Bar::chargeChanged});
    gifts.observer.detach(GiftDataManager::HERO_SELL_CHANGE, {this, &Bar::_CheckHeroSellButton});
    CustomGiftProxy::getInstance().observer.detach(CustomGiftProxy::OBSERVER_CODE_GIFT_UPDATE,
                                                   {this, &Bar::_CheckCunstomGiftButton});
    global().detach(ObserverCode::EVENT_LIST_ARRIVED, {this, &Bar::_UpdateEventInfo});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &Bar::_CheckFeatureEntries});
    // Detach first, then clear: the observer must not keep addresses of freed listeners.
    for (const auto& listener : _entry_listeners)
        global().detach(listener->code, {listener.get(), &CodeListener::fire});
    _entry_listeners.clear();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &Bar::OnSecondUpdate});
    auto& notices = NoticeSystemController::getInstance();
    // Another object may have taken the slot since; its handler must not be wiped.
    if (notices.NoticeChange.ownedBy(this)) notices.NoticeChange = {};
    ChargeManager::getInstance().observer.detach(ObserverCode::CHARGE_PRODUCTS_INFO, {this, &Bar::_OnShouchongIsOpen});
    global().detach(ObserverCode::TASK_UPDATE, {this, &Bar::_UpdateEventRedDot});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &Bar::_UpdateEventRedDot});
    global().detach(ObserverCode::ACTIVITY_HOLIDAY_INFO, {this, &Bar::_UpdateEventRedDot});
}

// The bar hangs below a screen's slot and would go down with that screen. If the screen about to
// be destroyed is found among the bar's ancestors, the bar is parked in the hidden layer and
// hidden, ready to be docked again. Destroying an unrelated screen changes nothing.
void UserCommonInfoTopPlusUITpl::_beforeUIDestroyed(Tavrel::UITemplate* ui) {
    // When the bar itself is the one being destroyed, there is nothing to rescue.
    if (!ui || ui == this) return;
    for (engine::Node* at = node()->parent(); at; at = at->parent()) {
        if (at != ui->node()) continue;
        Tavrel::HiddenLayer::park(node());
        SetVisible(false);
        return;
    }
}

engine::Image* UserCommonInfoTopPlusUITpl::GetCoinIcon() const {
    return _user_info ? _user_info->GetCoinIcon() : nullptr;
}

engine::Image* UserCommonInfoTopPlusUITpl::GetAvatar() const { return _user_info ? _user_info->GetAvatar() : nullptr; }

// Moves the one bar to the new slot; docking it elsewhere takes it away from the slot before.
void UserCommonInfoTopPlusUITpl::Show(engine::Node* slot) {
    node()->setParent(slot, false);
    SetVisible(true);
}

void UserCommonInfoTopPlusUITpl::OnSecondUpdate() {
    // Each step is called before the "||", so none is skipped when an earlier one reports a
    // change, and the column is laid out at most once per tick.
    bool changed = _OnSecondUpdateCustomGift();
    changed = _OnSecondUpdateSevenDay() || changed;
    changed = _OnSecondUpdateHeroSell() || changed;
    featureCountdowns();
    if (changed) layOut();
}

// Left column.

bool UserCommonInfoTopPlusUITpl::IsLeftButtonWanted(engine::Node* entry) const {
    // A node that is not in the list counts as not wanted.
    for (const auto& [button, wanted] : _left_buttons)
        if (button.get() == entry) return wanted;
    return false;
}

// Only records the wish and moves nothing, so callers can mark several entries and lay out once.
// The result is true if the flag flipped, and false if it already had that value or the node is
// not in the list.
bool UserCommonInfoTopPlusUITpl::setWanted(engine::Node* entry, bool wanted) {
    bool changed = false;
    for (auto& [button, flag] : _left_buttons) {
        if (button.get() != entry) continue;
        changed = flag != wanted;
        flag = wanted;
    }
    return changed;
}

// For a single change: marks and lays out in one go, even if the flag stays the same.
void UserCommonInfoTopPlusUITpl::SetLeftButtonWanted(engine::Node* entry, bool wanted) {
    setWanted(entry, wanted);
    layOut();
}

// Clears flags only; the nodes follow at the next layOut. The once-recharge entry is named
// separately because it is not in _event_buttons.
void UserCommonInfoTopPlusUITpl::SetInitActivityFalse() {
    for (const auto& [id, button] : _event_buttons) setWanted(button.get(), false);
    setWanted(nodeOf(c_button_main_once_recharge), false);
}

void UserCommonInfoTopPlusUITpl::layOut() {
    _ShowLeftFoderButton();
    _RefreshPosition();
}

// Shows one of the two arrows, matching the fold state, and neither in review mode.
void UserCommonInfoTopPlusUITpl::_ShowLeftFoderButton() {
    bool review = VersionProxy::Instance().IsReview();
    c_button_left_down->node()->setActive(!review && !_is_left_button_folder_open);
    c_button_left_up->node()->setActive(!review && _is_left_button_folder_open);
}

// Places are counted from 1 and only wanted entries use one up. With A and C wanted and B not, A
// gets place 1 and C place 2, so no gap is left.
void UserCommonInfoTopPlusUITpl::_RefreshPosition() {
    int slot = 1;
    for (const auto& entry : _left_button_sort_list) {
        if (!entry) continue;
        if (!IsLeftButtonWanted(entry.get())) {
            entry->setActive(false);
            continue;
        }
        // A place without a config row leaves the entry where it stands, but it still counts.
        if (auto position = MainIconPositionConfig::Get(slot))
            entry->setAnchoredPosition({float(position->icon_position_x), float(position->icon_position_y)});
        // Entries past kShownWhenFolded are hidden while the column is folded, yet they were
        // placed above like the others, so they come up in order when it unfolds.
        entry->setActive(slot <= kShownWhenFolded || _is_left_button_folder_open);
        ++slot;
    }
}

// Lights the unfold arrow if an entry that folding hides has a red point. It counts as
// _RefreshPosition does, over the same list and only wanted entries, so both agree on which ones
// lie past the limit.
void UserCommonInfoTopPlusUITpl::_RefreshLeftDownRed() {
    int wanted = 0;
    bool red = false;
    for (const auto& entry : _left_button_sort_list) {
        if (!entry || !IsLeftButtonWanted(entry.get())) continue;
        // The count goes up before the test: the first wanted entry is 1, and the first one hidden
        // is kShownWhenFolded + 1. Red points on entries that stay in view are ignored, as the
        // player sees them anyway.
        if (++wanted > kShownWhenFolded && Utils::RedPointVisible(entry.get())) red = true;
    }
    Utils::SetRedPointVisible(c_button_left_down->node(), red);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_left_down() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_left_down();
    _is_left_button_folder_open = true;
    layOut();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_left_up() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_left_up();
    _is_left_button_folder_open = false;
    // Renewed at the moment of folding, when the entries past the limit go out of sight.
    _RefreshLeftDownRed();
    layOut();
}

// Right column and single buttons.

void UserCommonInfoTopPlusUITpl::_ShowRightIconActive() {
    c_button_right_down->node()->setActive(!_is_right_icon_open);
    c_button_right_up->node()->setActive(_is_right_icon_open);
    // An open column shows only what OnAwake allowed, so buttons barred in review mode stay
    // hidden; a closed one hides them all.
    for (const auto& [button, allowed] : _right_buttons)
        if (button) button->setActive(_is_right_icon_open && allowed);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_right_down() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_right_down();
    _is_right_icon_open = true;
    _ShowRightIconActive();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_right_up() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_right_up();
    _is_right_icon_open = false;
    _ShowRightIconActive();
}

void UserCommonInfoTopPlusUITpl::_updateFightValue(const engine::Any&) {
    std::string text = std::to_string(HeroProxy::getInstance().getFightValueInBattle());
    c_text_fight_value->setText(text);
    // The icon moves right with the length of the number: a five-digit value gives 15 * 5 + 20 =
    // 95, a six-digit one 110.
    c_image_fight_value->node()->setAnchoredPosition({kFightIconStep * float(text.size()) + kFightIconStart, 0});
}

void UserCommonInfoTopPlusUITpl::_onTaskUpdate(const engine::Any&) {
    bool any = lobby::says("grow_up_task", &lobby::EntryRule::shown);
    c_button_grow_up_task->node()->setActive(any);
    // With no task left to show, a dialog still open on them is closed. The isLoaded test comes
    // first so that the dialog is not asked for unless it exists.
    if (!any && Tavrel::UIManager::instance().isLoaded("GrowUpTaskUIDialog"))
        if (auto* open = dynamic_cast<Tavrel::UIDialog*>(Tavrel::UIManager::instance().GetUI("GrowUpTaskUIDialog")))
            Tavrel::PopUpManager::instance().RemovePopUp(open);
    Utils::SetRedPointVisible(c_button_grow_up_task->node(), lobby::says("grow_up_task", &lobby::EntryRule::red));
}

// Once the notice list is found empty the button goes away for as long as this bar lives, since
// nothing here resets _gonggao_gone. Otherwise the red point tells whether there is a new notice.
void UserCommonInfoTopPlusUITpl::_CheckGonggaoButton() {
    if (_gonggao_gone) return;
    if (NoticeSystemController::getInstance().GetAllNoticeSystemInfo().empty()) {
        c_button_gonggao->node()->setActive(false);
        _gonggao_gone = true;
        return;
    }
    Utils::SetRedPointVisible(c_button_gonggao->node(), NoticeSystemInfoProxy::Instance().GetNewNoticeSystemInfo());
}

// Handed to the notice request as its callback by the Gonggao tap; it also stores the time at
// which the list was opened.
void UserCommonInfoTopPlusUITpl::PopGongGao() {
    Tavrel::openScreen(NoticeListScreen{});
    Tavrel::LocalData::getInstance().setInt("notice_time", Tavrel::TimeUtil::now());
}

void UserCommonInfoTopPlusUITpl::GetNoticeSystemInfoFail() { Prompt::autoAlert(Lang::get("NO_GONG_GAO")); }

void UserCommonInfoTopPlusUITpl::_OnClickButton_rank() {
    postSound("btn_modular");
    // The level gate comes before the function gate and the first refusal ends the tap, so the
    // player gets one prompt at most and nothing is reported.
    if (!LevelOpenConfig::CheckLevelOpenAndPrompt(ServerShared::LevelOpenID::RANK)) return;
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::RANK)) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "open_rank", "1");
    lobby::open("rank");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_friend() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::FRIEND)) return;
    GameSDKManager::getInstance().ReportGameEvent("custom_social", "open_friend", "1");
    lobby::open("friend");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_task() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::TASK)) return;
    lobby::open("task");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_bag() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::BAG)) return;
    Tavrel::openScreen(BagScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_mail() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::MAIL)) return;
    Tavrel::openScreen(MailScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_shop() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::SHOP)) return;
    Tavrel::LogService::LogButtonClick("main_shop");
    lobby::open("shop");
    // Reached only if the gate let the tap through, so a refused tap leaves the red point lit.
    Utils::SetRedPointVisible(c_button_main_shop->node(), false);
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_gift() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PACK)) return;
    Tavrel::LogService::LogButtonClick("main_normal_gift");
    Tavrel::openScreen(PackageCenterScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_privilege() {
    postSound("btn_modular");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::PRIVILEGE_CENTER)) return;
    Tavrel::LogService::LogButtonClick("main_privilege");
    Tavrel::openScreen(PrivilegeCenterScreen{});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_main_welfare() {
    postSound("btn_modular");
    // Logged before the gate, so refused taps are counted too; the shop, gift and privilege
    // buttons log only those let through.
    Tavrel::LogService::LogButtonClick("main_bonus");
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::WELFARE_CENTER)) return;
    lobby::open("welfare");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_grow_up_task() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_grow_up_task();
    lobby::open("grow_up_task");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_fight_value() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_fight_value();
    lobby::open("fight_value");
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_Gonggao() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_Gonggao();
    Tavrel::LogService::LogButtonClick("announcement");
    auto& notices = NoticeSystemController::getInstance();
    // The failure handler is set before the request goes out, so it is in place however soon the
    // answer comes.
    notices.notice_system_call_back = {this, &Bar::GetNoticeSystemInfoFail};
    notices.OnGetAllNoticeSystemInfo({this, &Bar::PopGongGao});
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_usercenter() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_usercenter();
    Tavrel::LogService::LogButtonClick("passportbutton");
    // Set before the profile request, so the flag already holds when the request runs.
    GameSDKBridge::Instance().IsExitGame = true;
    GameSDKBridge::Instance().RequestSDKUserProfile();
}

void UserCommonInfoTopPlusUITpl::_OnClickButton_community() {
    UserCommonInfoTopPlusUITplGen::_OnClickButton_community();
    Tavrel::LogService::LogButtonClick("twitter");
    // The page's address is a setting of the build; a build without one says so.
    std::string url = engine::Settings::instance().getString(kCommunitySetting, "");
    if (url.empty()) return Prompt::autoAlert(Lang::get("COMMUNITY_NO_PAGE"));
    platform::openUrl(url);
}

// Loads the bar if need be and moves it below the slot; a null slot is ignored.
void TopBar::dock(engine::Node* slot) {
    if (!slot) return;
    if (auto* bar = UserCommonInfoTopPlusUITpl::Load()) bar->Show(slot);
}

// Does not load anything: the result is null until the bar has been loaded.
engine::Node* TopBar::node() {
    auto* bar = UserCommonInfoTopPlusUITpl::Instance();
    return bar ? bar->node() : nullptr;
}
