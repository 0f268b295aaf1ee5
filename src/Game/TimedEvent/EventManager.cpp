/*
 * Keeps the client's copy of the limited-time events: the server's tables, the player's purchases
 * and progress, and from these the answers on which events and items are open, how long they last
 * and which red dots are lit. On the usual path a Request method posts, its callback hands the
 * reply to an _Unpack method, and that replaces the stored data before it notifies the observers.
 * In the combined reply the tables are taken before the player's data. Features add their own
 * gates, switches, countdowns and dots through AddRule and SetSummonPlaces.
 */
#include "Game/TimedEvent/EventManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "Game/Common/GateUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskProxy.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/util/Number.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"

using ProtoMessage::MsgEventConfig;
using ProtoMessage::MsgEventItemConfig;
using ServerShared::EventId;
using ServerShared::ThingType;

namespace {
// The two constants exist for their initialisers, which register the login steps during static
// initialisation, before any login can run.
const bool kLoginStep = LoginStartup::add("EventManager.Initialize", [] { EventManager::Instance().Initialize(); });
const bool kAnimalsStep =
    LoginStartup::add("EventManager.RequestAnimalsInfo", [] { EventManager::Instance().RequestAnimalsInfo(); });

constexpr int32_t kDaySeconds = 86400;
constexpr int32_t kWeekSeconds = 7 * kDaySeconds;
constexpr const char* kCountDownColour = "#00FF00";
// The goddess's items are types 1 to 9; they keep their own listing rule.
constexpr int32_t kLastGodItem = 9;
// The wheel's 32 and the task's 34 also stand in the lucky place dialog and as cases in
// CheckEventItemFunctionOpen, so a changed number has to change in each place.
constexpr int32_t kGodTreasureHouse = 2, kGodTask = 4, kLuckyPlaceWheel = 32, kLuckyPlaceTask = 34;

int id(EventId event) { return static_cast<int>(event); }

// Replaces the map's contents from the list, keyed as given; a repeated key keeps its first place and its last
// value.
template <class Map, class List, class Key>
void refill(Map& map, const List& list, Key key) {
    // Rows absent from the new list disappear. GetBestConfig and FirstSummonDebrisConfig return
    // pointers into such maps, so a caller must not keep one across a new configuration reply.
    map.clear();
    for (const auto& row : list) map.set(key(row), row);
}

// The items of the configuration reply's rows that the client cannot show are left out of their item strings; the
// log names the list and the row.
template <class Map, class Row = typename Map::mapped_type>
void keepSoundItems(Map& map, const char* list, const char* field, std::string* (Row::*text)()) {
    // The accessor is a mutable_ getter of the row's message, so the string is edited in place and
    // later readers of the map see the shortened text.
    for (auto& [cfg, row] : map) {
        std::string* items = (row.*text)();
        if (!items->empty())
            *items = ThingFactory::SoundThingText(*items,
                                                  fmt::format("event config reply, {} cfg_id {} {}", list, cfg, field));
    }
}

// Why a daily shop's goods cannot be offered as the reply gives them, or none: nothing the client can show, a price
// below nothing, or a price in a money the game has none of.
template <class Row>
const char* unsellable(const Row& row) {
    // The first reason found is the one logged. A price of 0 passes, since just a negative one is
    // refused.
    if (row.thing_des().empty()) return "nothing to sell";
    if (row.money_cost() < 0) return "a price below nothing";
    if (!MoneyConfig::Get(row.money_type())) return "an unknown money";
    return nullptr;
}

// Goods that cannot be offered are left out, each named in the log; a limit or a level below none is none: no
// limit, no level asked.
template <class Map>
void keepSellableGoods(Map& map, const char* list) {
    // The keys are gathered first and erased after the loop, because erasing while the range loop
    // runs could invalidate its position in the map.
    std::vector<int32_t> left_out;
    for (auto& [cfg, row] : map) {
        if (const char* why = unsellable(row)) {
            engine::log::warn("event config reply, {} cfg_id {}: {}, left out", list, cfg, why);
            left_out.push_back(cfg);
            continue;
        }
        // A limit of -1 becomes 0 here, so readers of the map need to know a single value for "no
        // limit"; the level is treated alike.
        row.set_limit_count(std::max(row.limit_count(), 0));
        row.set_need_user_level(std::max(row.need_user_level(), 0));
    }
    for (int32_t cfg : left_out) map.erase(cfg);
}

// An event's tab that comes without its name or its picture cannot be shown or tapped: it is left out.
template <class Map>
void keepNamedTabs(Map& map) {
    std::vector<int32_t> unnamed;
    // Either gap is enough to drop the tab. The keys are collected first for the same reason as in
    // keepSellableGoods.
    for (const auto& [type, item] : map)
        if (item.name().empty() || item.icon_none().empty()) unnamed.push_back(type);
    for (int32_t type : unnamed) {
        engine::log::warn("event config reply, event_item_config_list event_type {}: no name or picture, left out",
                          type);
        map.erase(type);
    }
}

std::string countDown(int32_t left) {
    return Utils::GetDayCountDownText("ACTIVITY_TIME", left, Utils::DayRest::Units, kCountDownColour);
}

// COMPLETE means finished but not yet claimed; a task still in progress or already claimed does
// not count. Null entries in the list are passed over.
bool anyTaskComplete(ServerShared::TaskType type) {
    for (const auto& task : TaskProxy::getInstance().getTaskInfoShowByType(static_cast<int>(type), true, true))
        if (task && task->state == ServerShared::TaskState::COMPLETE) return true;
    return false;
}

bool holdsGoods(int32_t goods_id) { return Utils::getThingCount(ThingType::Goods, goods_id) > 0; }

// A function-local static is built on first use, so AddRule works even when it is called from
// another file's static initialiser that runs before this file's own.
std::map<EventId, EventManager::Rule>& featureRules() {
    static std::map<EventId, EventManager::Rule> rules;
    return rules;
}

EventManager::SummonPlaces& summonPlaces() {
    static EventManager::SummonPlaces places;
    return places;
}

// Place 0 means that no place is asked for, so it passes. Any other place counts as locked until a
// feature has registered an unlocked check through SetSummonPlaces.
bool placeUnlocked(int32_t place_id) {
    if (place_id == 0) return true;
    const auto& places = summonPlaces();
    return places.unlocked && places.unlocked(place_id);
}

// Place 0 gets no special treatment here, unlike in placeUnlocked: it is passed to the registered
// check like any other. Without a check, nothing counts as configured.
bool placeConfigured(int32_t place_id) {
    const auto& places = summonPlaces();
    return places.configured && places.configured(place_id);
}

// The registered part of an event's rule, or null.
template <class Part>
Part ruleOf(EventId event, Part EventManager::Rule::*part) {
    // Null means either that the event has no rule or that its rule leaves this part unset, and
    // the callers choose the default. A missing gate or switch counts as open, a missing red dot
    // as unlit, and a missing seconds_left keeps the time from the event's table row.
    const EventManager::Rule* rule = EventManager::RuleOf(event);
    return rule ? rule->*part : nullptr;
}

bool switchedOn(EventId event) {
    auto on = ruleOf(event, &EventManager::Rule::switched_on);
    return !on || on();
}

// Item types 11 to 99 belong to the event of their tens, 101 to 999 to that of their hundreds.
int OwnerOf(int32_t event_type) {
    // Type 34 gives 34 / 10 = 3 and type 515 gives 515 / 100 = 5. Types outside both ranges, such
    // as 9, 10 or 100, give 0, which _CheckEventId treats as no owner.
    if (event_type >= 11 && event_type <= 99) return event_type / 10;
    if (event_type >= 101 && event_type <= 999) return event_type / 100;
    return 0;
}

void SortById(std::vector<MsgEventItemConfig>& items) {
    // The sort is stable, so items with the same sort_id keep the order in which the caller
    // collected them.
    std::stable_sort(items.begin(), items.end(), [](const MsgEventItemConfig& a, const MsgEventItemConfig& b) {
        return a.sort_id() < b.sort_id();
    });
}
}  // namespace

// The limited summons marked as seen, the item type shown last and the notice still to come are the client's own
// marks, put back with the others when a run of screens starts each over.
[[maybe_unused]] static const bool kMarksHeld = engine::holdsMarks([] {
    // The marks are copied into the returned function, since a reference would point into the
    // instance that is being replaced. That function calls Instance() again, so it writes into the
    // manager that exists when it runs.
    const auto& now = EventManager::Instance();
    return [seen = now.event_summon_redpoint_has_show, shown = now.current_show_type, tips = now.need_show_tips] {
        auto& events = EventManager::Instance();
        events.event_summon_redpoint_has_show = seen;
        events.current_show_type = shown;
        events.need_show_tips = tips;
    };
});

// Two ranges count as summons, 51 to 59 and 510 to 521. The gift tab's own type is taken out
// because it has its own rules for dots and countdown, reached through IsSummonGiftType.
bool EventManager::IsSummonType(int32_t event_type) {
    return (event_type >= 51 && event_type <= 59 && event_type != EVENT_SUMMON_GIFT) ||
           (event_type >= 510 && event_type <= 521);
}

bool EventManager::IsSummonGiftType(int32_t event_type) {
    return event_type == EVENT_SUMMON_GIFT || (event_type >= 71 && event_type <= 75);
}

// A type without an entry falls back to Debris, the same value that _InitEventSummonRPShow stores
// for a new summon.
ThingType EventManager::SummonDebrisType(int32_t event_type) const {
    auto found = event_summon_debris_type.find(event_type);
    return found == event_summon_debris_type.end() ? ThingType::Debris : found->second;
}

// The two kinds of debris lead to different places of the same item. An unknown item and any other
// kind of thing both give 0.
int32_t EventManager::GetActivitySummonPlaceId(int32_t event_type, ThingType kind) const {
    const MsgEventItemConfig* item = ItemConfigMaps.find(event_type);
    if (!item) return 0;
    if (kind == ThingType::GodDebris) return item->activity_summon_place_id_ur();
    if (kind == ThingType::Debris) return item->activity_summon_place_id();
    return 0;
}

// Lists the event's items that can be shown now, lowest sort_id first. The event's own time gate
// is asked first, and a closed gate empties the list whatever the items say. The event's table row
// is not looked at here; IsEventOpen does that.
std::vector<MsgEventItemConfig> EventManager::GetEventItemActiveList(int event_id) {
    if (!IsTimeOpen(event_id)) return {};
    const int32_t now = Tavrel::TimeUtil::now();
    const bool god = event_id == id(EventId::EVENT_GOD);
    std::vector<MsgEventItemConfig> listed;
    for (const auto& [type, item] : ItemConfigMaps) {
        // Both ends are exclusive: an item that starts at 100 and ends at 200 is listed from 101
        // to 199.
        if (!item.is_open() || item.start_time() >= now || now >= item.end_time()) continue;
        if (god) {
            // OwnerOf gives 0 for types 1 to 9, so the goddess's items are matched by their range
            // instead. Their place is not checked.
            if (item.event_type() > kLastGodItem || !CheckEventItemFunctionOpen(item.event_type())) continue;
        } else {
            if (!_CheckEventId(event_id, item.event_type()) || !CheckEventItemFunctionOpen(item.event_type())) continue;
            if (!placeUnlocked(item.place_id())) continue;
        }
        listed.push_back(item);
    }
    SortById(listed);
    return listed;
}

// Keeps the gift tab without asking for a place; any other item stays if its
// activity_summon_place_id is configured. The result is sorted again, so the input may come in any
// order.
std::vector<MsgEventItemConfig> EventManager::GetActiveSummon(const std::vector<MsgEventItemConfig>& items) {
    std::vector<MsgEventItemConfig> summons;
    for (const auto& item : items) {
        if (item.event_type() == EVENT_SUMMON_GIFT || placeConfigured(item.activity_summon_place_id()))
            summons.push_back(item);
    }
    SortById(summons);
    return summons;
}

std::optional<MsgEventItemConfig> EventManager::GetFirstOpenSummonGiftConfig() {
    auto items = GetEventItemActiveList(EVENT_SUMMON_GIFT_ID);
    if (items.empty()) return std::nullopt;
    // The list is sorted, so the front is the open item with the lowest sort_id.
    return items.front();
}

// Looks at the summons open now and leaves out the event's other items, such as the gift tab. With
// none open the result is 0, which the countdowns turn into no time left.
int32_t EventManager::GetLatestEventSummonEndTime() {
    int32_t latest = 0;
    for (const auto& item : GetEventItemActiveList(static_cast<int>(ServerShared::EventId::EVENT_SUMMON)))
        if (IsSummonType(item.event_type())) latest = std::max(latest, item.end_time());
    return latest;
}

std::pair<std::string, int32_t> EventManager::GetEventItemCountDownText(int32_t event_type) {
    int32_t left = 0;
    if (const MsgEventItemConfig* item = ItemConfigMaps.find(event_type)) {
        // Gift tabs last as long as the last open summon and ignore their own end time. If two
        // summons end at 500 and 800, the gift tabs count down to 800.
        const int32_t end = IsSummonGiftType(event_type) ? GetLatestEventSummonEndTime() : item->end_time();
        left = std::max(end - Tavrel::TimeUtil::now(), 0);
    }
    // An unknown type also gives 0 seconds, and ShowEventItemTimeLeft answers that with the toast
    // and the closing of the dialog.
    return {countDown(left), left};
}

std::pair<std::string, int> EventManager::GetEventCountDownText(int event_id) {
    const int32_t now = Tavrel::TimeUtil::now();
    const MsgEventConfig* event = EventConfigMaps.find(event_id);
    // This is the default, taken from the table row. The novice events, the summon event and a
    // registered seconds_left replace it below, so those work even when the event has no row.
    int32_t left = event ? event->end_time() - now : 0;
    if (event_id == id(EventId::EVENT_NOVICE_1) || event_id == id(EventId::EVENT_NOVICE_2)) {
        left = Tavrel::TimeUtil::dateTimeParseUnixTimestamp(TaskProxy::getInstance().newbie_end_time()) - now;
        // The trial's last week is shown as its own countdown.
        if (left > kWeekSeconds) left -= kWeekSeconds;
    } else if (event_id == id(EventId::EVENT_SUMMON)) {
        left = GetLatestEventSummonEndTime() - now;
    } else if (auto own = ruleOf(static_cast<EventId>(event_id), &Rule::seconds_left)) {
        left = own();
    }
    // Callers can test for 0 alone, as a time already past never shows up as a negative number.
    left = std::max(left, 0);
    return {countDown(left), left};
}

std::string EventManager::GetEventItemName(int32_t event_type) {
    const MsgEventItemConfig* item = ItemConfigMaps.find(event_type);
    return item ? Lang::get(item->name()) : std::string();
}

// ---- the get-all request ----

void EventManager::RequestAll(bool force) {
    // _loaded is set when a reply arrives, not when the request goes out, so calls made before the
    // first reply each send their own request. With force, the data is fetched again later.
    if (_loaded && !force) return;
    GameService::HttpPost<ProtoMessage::MsgEventAllResult>(
        "lobby/out/event_get_all", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventAllResult& result) { Instance()._OnEventGetAll(result); }}, {}, false, false,
        false);
}

void EventManager::_OnEventGetAll(const ProtoMessage::MsgEventAllResult& result) {
    _loaded = true;
    // The tables come first, so listeners to the updates fired by the steps below already find the
    // new rows. A part missing from the reply is skipped and its old data stays.
    if (result.has_config_info()) _UnpackConfig(result.config_info());
    if (result.has_god_info()) _OnEventGodInfo(result.god_info());
    if (result.has_lucky_place_info()) _OnEventLuckyPlaceGetInfo(result.lucky_place_info());
    if (result.has_aurivel_info()) _UnpackAurivelInfo(result.aurivel_info().buy_str());
    if (result.has_summon_gift_info()) _UnpackSummonGiftInfo(result.summon_gift_info());
    // Sent last, when the tables and the player's data agree. The first goes to the manager's own
    // observers, the second to the game-wide ones.
    observer.update(UPDATE_INFO_ALL);
    Observer::getInstance().update(ObserverCode::EVENT_LIST_ARRIVED);
}

void EventManager::_UnpackConfig(const ProtoMessage::MsgEventConfigInfo& info) {
    refill(EventConfigMaps, info.event_config_list(), [](const auto& row) { return row.cfg_id(); });
    refill(ItemConfigMaps, info.event_item_config_list(), [](const auto& row) { return row.event_type(); });
    // Has to run before _InitEventSummonRPShow, which reads this map and would otherwise set up a
    // red dot for a tab that is about to be dropped.
    keepNamedTabs(ItemConfigMaps);
    refill(ShopDailyConfigMaps, info.god_shop_daily_config_list(), [](const auto& row) { return row.cfg_id(); });
    refill(GodTreasureHouseConfigMaps, info.god_treasure_house_config_list(),
           [](const auto& row) { return row.cfg_id(); });
    refill(GodGiftConfigMaps, info.god_gift_config_list(), [](const auto& row) { return row.cfg_id(); });
    // Needs the item table filled and filtered, as it goes through the items open now.
    _InitEventSummonRPShow();
    refill(LuckyPlaceShopDailyConfigMaps, info.lucky_place_shop_daily_config_list(),
           [](const auto& row) { return row.cfg_id(); });
    refill(LuckyPlaceWheelConfigMaps, info.lucky_place_wheel_config_list(),
           [](const auto& row) { return row.cfg_id(); });
    refill(LuckyPlaceGiftConfigMaps, info.lucky_place_gift_config_list(), [](const auto& row) { return row.cfg_id(); });
    refill(LuckyPlaceWheelGiftConfigMaps, info.lucky_place_wheel_gift_config_list(),
           [](const auto& row) { return row.cfg_id(); });
    using namespace ProtoMessage;
    // For both daily shops the item texts are cleaned before the goods are judged. A row whose
    // items were all left out then has an empty text, and keepSellableGoods drops it as having
    // nothing to sell.
    keepSoundItems(ShopDailyConfigMaps, "god_shop_daily_config_list", "thing_des",
                   &MsgEventGodShopDailyConfig::mutable_thing_des);
    keepSellableGoods(ShopDailyConfigMaps, "god_shop_daily_config_list");
    keepSoundItems(LuckyPlaceShopDailyConfigMaps, "lucky_place_shop_daily_config_list", "thing_des",
                   &MsgEventLuckyPlaceShopDailyConfig::mutable_thing_des);
    keepSellableGoods(LuckyPlaceShopDailyConfigMaps, "lucky_place_shop_daily_config_list");
    // The wheel and gift rows are cleaned but never dropped, so a row here can end up with an
    // empty item text.
    keepSoundItems(LuckyPlaceWheelConfigMaps, "lucky_place_wheel_config_list", "thing_des",
                   &MsgEventLuckyPlaceWheelConfig::mutable_thing_des);
    keepSoundItems(LuckyPlaceGiftConfigMaps, "lucky_place_gift_config_list", "thing_des",
                   &MsgEventLuckyPlaceGiftConfig::mutable_thing_des);
    keepSoundItems(LuckyPlaceWheelGiftConfigMaps, "lucky_place_wheel_gift_config_list", "reward_str",
                   &MsgEventLuckyPlaceWheelGiftConfig::mutable_reward_str);
    refill(AurivelConfigMaps, info.aurivel_config_list(), [](const auto& row) { return row.cfg_id(); });
    refill(LimitGiftConfigMaps, info.limit_gift_list(), [](const auto& row) { return row.gift_id(); });
    refill(DayGiftConfigMaps, info.day_gift_list(), [](const auto& row) { return row.gift_id(); });
    refill(_summon_debris_configs, info.debris_list(), [](const auto& row) { return row.id(); });
    refill(AnimalsConfigMaps, info.animals_config_list(), [](const auto& row) { return row.cfg_id(); });
}

// Reads "id:count" entries joined by "|": "3:1|5:2" gives 3 bought once and 5 twice. Entries such
// as "7", "a:1" or "4:-1" are skipped, and a repeated id keeps its last count. An id that is
// missing from the result has no recorded purchase.
std::map<int32_t, int32_t> EventManager::ParseBuyString(const std::string& text) {
    std::map<int32_t, int32_t> bought;
    for (std::string_view entry : Tavrel::splitViews(text, '|')) {
        auto pair = Tavrel::splitViews(entry, ':');
        if (pair.size() != 2) continue;  // the server sends whole entries; a broken one is skipped
        auto cfg = engine::tryParseNumber<int32_t>(pair[0]);
        auto count = engine::tryParseNumber<int32_t>(pair[1]);
        if (cfg && count && *count >= 0) bought[*cfg] = *count;
    }
    return bought;
}

void EventManager::_UnpackAurivelInfo(const std::string& buy_str) {
    AurivelMaps = ParseBuyString(buy_str);
    observer.update(UPDATE_AURIVEL_INFO);
}

// Both purchase maps and the refresh time are set before the update goes out, so a listener never
// sees new counts beside an old time.
void EventManager::_UnpackSummonGiftInfo(const ProtoMessage::MsgEventSummonGiftInfo& info) {
    dic_limit_gift_buy = ParseBuyString(info.limit_gift_buy_str());
    dic_day_gift_buy = ParseBuyString(info.day_gift_buy_str());
    next_refresh_day_gift_timestamp = info.next_refresh_day_gift_timestamp();
    observer.update(UPDATE_SUMMON_GIFT_INFO);
}

// ---- the lucky place's wheel ----

std::vector<ProtoMessage::MsgEventLuckyPlaceWheelConfig> EventManager::GetLuckyPlaceWheelList(int32_t level) const {
    std::vector<ProtoMessage::MsgEventLuckyPlaceWheelConfig> rows;
    for (const auto& [cfg, row] : LuckyPlaceWheelConfigMaps) {
        // No limits means every level. Otherwise the first two values are an inclusive range:
        // limits of 10 and 20 admit level 10 and level 20 but not 21. A list with a single value
        // admits no level.
        const auto& limits = row.user_level_limits();
        if (limits.empty() || (limits.size() >= 2 && limits[0] <= level && limits[1] >= level)) rows.push_back(row);
    }
    // Ordered by place on the wheel rather than by cfg_id; rows that share a position keep the
    // map's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.position() < b.position(); });
    return rows;
}

// Adds up the conditions of the gifts whose id is below the current one. With ids 1, 2 and 3,
// conditions 10, 20 and 30 and current id 3, the sum is 10 + 20 = 30.
int32_t EventManager::GetAlreadyCondition() const {
    int32_t passed = 0;
    for (const auto& [cfg, gift] : LuckyPlaceWheelGiftConfigMaps)
        if (gift.cfg_id() < LuckyPlaceWheelGiftId) passed += gift.condition();
    return passed;
}

bool EventManager::LuckyPlaceWheelGiftCanReceive() const {
    // A current id without a table row gives null and so false, and nothing can be claimed.
    const auto* gift = LuckyPlaceWheelGiftConfigMaps.find(LuckyPlaceWheelGiftId);
    return gift && GetAlreadyCondition() + LuckyPlaceWheelGiftProgress >= gift->condition();
}

// ---- the summon gifts ----

void EventManager::RequestSummonGiftInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventSummonGiftInfo>("lobby/out/event_summon_gift_get_info",
                                                                User::packHttpParam(),
                                                                {[](const ProtoMessage::MsgEventSummonGiftInfo& info) {
                                                                    // Unpacking already sends UPDATE_SUMMON_GIFT_INFO;
                                                                    // BUY_FREE_GIFT follows on every reply to this
                                                                    // request, whether or not a purchase led to it.
                                                                    Instance()._UnpackSummonGiftInfo(info);
                                                                    Instance().observer.update(BUY_FREE_GIFT);
                                                                }},
                                                                {}, true, false, false);
}

void EventManager::BuyFreeGift(int32_t gift_id) {
    // The reply to the purchase is not read. The counts are asked for again instead, so the gift
    // list and its dot change when that second reply arrives.
    GameService::HttpPost("lobby/out/event_summon_buy_free_gift", User::packHttpParam({{"gift_id", gift_id}}),
                          {[] { Instance().RequestSummonGiftInfo(); }}, {}, false, false, false);
}

void EventManager::_OnEventGodInfo(const ProtoMessage::MsgEventGodInfo& info) {
    _UnpackShopDailyInfo(info.god_shop_daily_info());
    _UnpackGodTreasureHouseInfo(info.god_treasure_house_info(), true);
    _UnpackGodGiftInfo(info.god_gift_info());
}

// ---- the goddess's treasure house ----

void EventManager::_UnpackGodTreasureHouseInfo(const ProtoMessage::MsgEventGodTreasureHouseInfo& info, bool notify) {
    // The raw reply and the parsed box map are both replaced before any update goes out. With
    // notify false the caller sends its own, more specific event afterwards, so screens get one
    // signal for one action.
    GodTreasureHouse = info;
    GodTreasureHouseMaps = ParseBuyString(info.box_str());
    if (notify) observer.update(UPDATE_GOD_TREASURE_HOUSE_INFO);
}

void EventManager::RequestEventGodTreasureHouseInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventGodTreasureHouseInfoResult>(
        "lobby/out/event_god_treasure_house_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventGodTreasureHouseInfoResult& result) {
            Instance()._UnpackGodTreasureHouseInfo(result.info(), true);
        }});
}

void EventManager::RequestEventGodTreasureHouseOpenBox(int32_t box_no) {
    GameService::HttpPost<ProtoMessage::MsgEventGodTreasureHouseOpenBoxResult>(
        "lobby/out/event_god_treasure_house_open_box", User::packHttpParam({{"box_no", box_no}}),
        {[](const ProtoMessage::MsgEventGodTreasureHouseOpenBoxResult& result) {
            EventManager& events = Instance();
            // The new state is stored quietly first, so a listener that opens the box on screen
            // already finds it marked in GodTreasureHouseMaps.
            events._UnpackGodTreasureHouseInfo(result.info(), false);
            events.observer.update(UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX, result.box_no());
        }},
        {}, true, false, false);
}

void EventManager::RequestEventGodTreasureHouseOpenBoxOneKey() {
    GameService::HttpPost<ProtoMessage::MsgEventGodTreasureHouseOpenBoxOneKeyResult>(
        "lobby/out/event_god_treasure_house_open_box_one_key", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventGodTreasureHouseOpenBoxOneKeyResult& result) {
            EventManager& events = Instance();
            events._UnpackGodTreasureHouseInfo(result.info(), false);
            // Copied into a plain vector, which is what listeners to this event receive; the event
            // for a single box carries one box number instead.
            std::vector<int32_t> boxes(result.box_no_list().begin(), result.box_no_list().end());
            events.observer.update(UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY, boxes);
        }},
        {}, true, false, false);
}

void EventManager::RequestEventGodTreasureHouseEnterNextLayer() {
    GameService::HttpPost<ProtoMessage::MsgEventGodTreasureHouseInfoResult>(
        "lobby/out/event_god_treasure_house_enter_next_layer", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventGodTreasureHouseInfoResult& result) {
            EventManager& events = Instance();
            // Quiet again, so that the change of layer reaches the screen as its own event and not
            // as a plain refresh.
            events._UnpackGodTreasureHouseInfo(result.info(), false);
            events.observer.update(UPDATE_GOD_TREASURE_HOUSE_OPEN_ENTER_NEXT_LAYER);
        }});
}

const ProtoMessage::MsgEventGodTreasureHouseConfig* EventManager::GetBestConfig() const {
    // Layer 0 stands in until the first treasure house reply has come. The first best row of the
    // layer wins, and null means that the layer has none.
    const int32_t layer = GodTreasureHouse ? GodTreasureHouse->layer() : 0;
    for (const auto& [cfg_id, row] : GodTreasureHouseConfigMaps)
        if (row.layer() == layer && row.is_best()) return &row;
    return nullptr;
}

// True when the table has at least one row for the layer, which tells a caller whether that layer
// can exist at all.
bool EventManager::ExistsGodTreasureHouseLayer(int32_t layer) const {
    for (const auto& [cfg_id, row] : GodTreasureHouseConfigMaps)
        if (row.layer() == layer) return true;
    return false;
}

// ---- the goddess's shop and gifts ----

void EventManager::RequestEventShopDailyInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventGodShopDailyInfoResult>(
        "lobby/out/event_shop_daily_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventGodShopDailyInfoResult& result) {
            Instance()._UnpackShopDailyInfo(result.info());
        }});
}

void EventManager::RequestEventGodShopDailyBuy(int32_t cfg_id) {
    // The reply carries the whole shop state, so the purchase goes through the same unpacking as a
    // plain refresh and no count is raised locally.
    GameService::HttpPost<ProtoMessage::MsgEventGodShopDailyInfoResult>(
        "lobby/out/event_shop_daily_buy", User::packHttpParam({{"cfg_id", cfg_id}}),
        {[](const ProtoMessage::MsgEventGodShopDailyInfoResult& result) {
            Instance()._UnpackShopDailyInfo(result.info());
        }});
}

void EventManager::RequestEventGodGiftInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventGodGiftInfoResult>(
        "lobby/out/event_god_gift_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventGodGiftInfoResult& result) { Instance()._UnpackGodGiftInfo(result.info()); }});
}

void EventManager::_UnpackShopDailyInfo(const ProtoMessage::MsgEventGodShopDailyInfo& info) {
    // The message and the counts parsed from it are replaced together, before the update, so that
    // they always describe the same reply.
    ShopDaily = info;
    ShopDailyBuyMaps = ParseBuyString(info.buy_str());
    observer.update(UPDATE_SHOP_DAILY_INFO);
}

void EventManager::_UnpackGodGiftInfo(const ProtoMessage::MsgEventGodGiftInfo& info) {
    GodGift = info;
    GodGiftBuyMaps = ParseBuyString(info.buy_str());
    observer.update(UPDATE_GOD_GIFT_INFO);
}

// Each of the three parts replaces its own data and sends its own update, so a page can listen for
// its part alone.
void EventManager::_OnEventLuckyPlaceGetInfo(const ProtoMessage::MsgEventLuckyPlaceInfo& info) {
    _UnpackLuckyPlaceShopDailyInfo(info.shop_daily_buy_str());
    _UnpackLuckyPlaceWheelInfo(info.wheel_record_str(), info.wheel_gift_id(), info.wheel_gift_progress());
    _UnpackLuckyPlaceGiftInfo(info.gift_buy_str());
}

// ---- the hero and animal offers ----

void EventManager::RequestAurivelInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventAurivelInfo>(
        "lobby/out/event_aurivel_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventAurivelInfo& info) { Instance()._UnpackAurivelInfo(info.buy_str()); }}, {},
        true, false, false);
}

void EventManager::RequestAnimalsInfo() {
    GameService::HttpPost<ProtoMessage::MsgEventAnimalsInfo>(
        "lobby/out/event_animals_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventAnimalsInfo& info) { Instance().AnimalsBuyTime = info.buy_time(); }});
}

void EventManager::BuyAnimals() {
    GameService::HttpPost("lobby/out/event_buy_animals", User::packHttpParam(), {[] {
                              EventManager& events = Instance();
                              // The client's clock stands in for the purchase time, as no reply is
                              // read. For the red dot it matters that the value is no longer 0.
                              events.AnimalsBuyTime = Tavrel::TimeUtil::now();
                              events.observer.update(UPDATE_EVENT_ANIMALS_INFO);
                          }});
}

bool EventManager::IfAnimalRedDot() {
    // A purchase time of 0 means not bought. It is also the cheapest test, so after a purchase the
    // entrance and the event are not asked.
    return AnimalsBuyTime == 0 && OutlandEntranceProxy::Instance().IsOutlandEntranceOpen() &&
           IsEventOpen(static_cast<int>(ServerShared::EventId::EVENT_ANIMALS));
}

bool EventManager::ShowAnimalOffer() {
    // The offer's settings are read from row 1 of the animals table. Without that row, or with
    // pop_up other than 1, nothing pops up even while the red dot is lit.
    const auto* offer = AnimalsConfigMaps.find(1);
    return offer && offer->pop_up() == 1 && IfAnimalRedDot();
}

// ---- the lucky place ----

void EventManager::_UnpackLuckyPlaceShopDailyInfo(const std::string& buy_str) {
    LuckyPlaceShopDailyBuyMaps = ParseBuyString(buy_str);
    observer.update(UPDATE_LUCKY_PLACE_SHOP_DAILY_INFO);
}

void EventManager::_UnpackLuckyPlaceWheelInfo(const std::string& record, int32_t gift_id, int32_t progress) {
    LuckyPlaceWheelMaps = ParseBuyString(record);
    // The gift id and progress are set before the update because the wheel's red dot reads them
    // through LuckyPlaceWheelGiftCanReceive as soon as it is told.
    LuckyPlaceWheelGiftId = gift_id;
    LuckyPlaceWheelGiftProgress = progress;
    observer.update(UPDATE_LUCKY_PLACE_WHEEL_INFO);
}

void EventManager::_UnpackLuckyPlaceGiftInfo(const std::string& buy_str) {
    LuckyPlaceGiftBuyMaps = ParseBuyString(buy_str);
    observer.update(UPDATE_LUCKY_PLACE_GIFT_INFO);
}

void EventManager::RequestEventLuckyPlaceShopDailyBuy(int32_t cfg_id) {
    GameService::HttpPost<ProtoMessage::MsgEventLuckyPlaceShopDailyInfoResult>(
        "lobby/out/event_lucky_place_shop_daily_buy", User::packHttpParam({{"cfg_id", cfg_id}}),
        {[](const ProtoMessage::MsgEventLuckyPlaceShopDailyInfoResult& result) {
            Instance()._UnpackLuckyPlaceShopDailyInfo(result.shop_daily_buy_str());
        }});
}

void EventManager::RequestEventLuckyPlaceWheelPlay(int32_t request_count) {
    GameService::HttpPost<ProtoMessage::MsgEventLuckyPlaceWheePlayResult>(
        "lobby/out/event_lucky_place_wheel_play", User::packHttpParam({{"request_count", request_count}}),
        {[](const ProtoMessage::MsgEventLuckyPlaceWheePlayResult& result) {
            EventManager& events = Instance();
            // Two updates follow one play: first the wheel info with the new record, then the play
            // event with the rows won. Listeners to the second therefore see the state after the
            // play.
            events._UnpackLuckyPlaceWheelInfo(result.wheel_record_str(), result.wheel_gift_id(),
                                              result.wheel_gift_progress());
            // The ids keep the order of the reply, and a row won twice can appear twice.
            std::vector<int32_t> won(result.cfg_id_list().begin(), result.cfg_id_list().end());
            events.observer.update(UPDATE_LUCKY_PLACE_WHEEL_PLAY, won);
        }});
}

void EventManager::RequestEventLuckyPlaceWheelGiftReceive() {
    GameService::HttpPost<ProtoMessage::MsgEventLuckyPlaceWheelInfoResult>(
        "lobby/out/event_lucky_place_wheel_gift_receive", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventLuckyPlaceWheelInfoResult& result) {
            Instance()._UnpackLuckyPlaceWheelInfo(result.wheel_record_str(), result.wheel_gift_id(),
                                                  result.wheel_gift_progress());
        }});
}

void EventManager::RequestEventLuckyPlaceGiftInfo() {
    // The server spells this path "lucy".
    GameService::HttpPost<ProtoMessage::MsgEventLuckyPlaceGiftInfoResult>(
        "lobby/out/event_lucy_place_gift_get_info", User::packHttpParam(),
        {[](const ProtoMessage::MsgEventLuckyPlaceGiftInfoResult& result) {
            Instance()._UnpackLuckyPlaceGiftInfo(result.gift_buy_str());
        }},
        {}, true, false, false);
}

// ---- opening ----

bool EventManager::IsTimeOpen(int event_id) {
    switch (static_cast<EventId>(event_id)) {
        case EventId::EVENT_GOD:
        case EventId::EVENT_LUCKY_PLACE:
            // From midnight of the seventh day after the account's creation day.
            return Tavrel::TimeUtil::now() >=
                   Tavrel::TimeUtil::dateTimeParseUnixTimestamp(User::create_day) + kWeekSeconds;
        case EventId::EVENT_NOVICE_1:
        case EventId::EVENT_NOVICE_2:
            // The novice events follow the task store's newbie period instead of a date worked out
            // here.
            return TaskProxy::getInstance().is_during_newbie();
        default: {
            auto gate = ruleOf(static_cast<EventId>(event_id), &Rule::gate);
            return !gate || gate();
        }
    }
}

// Asks whether the feature behind an event is unlocked. Events without a case of their own depend
// on their registered switch, and without one they count as open.
bool EventManager::IsFunctionOpen(int event_id) {
    switch (static_cast<EventId>(event_id)) {
        case EventId::EVENT_GOD:
            return Utils::CheckFunctionOpen("slsy");
        case EventId::EVENT_LUCKY_PLACE:
            return Utils::CheckFunctionOpen("xyxg");
        case EventId::EVENT_SUMMON:
            return Utils::CheckFunctionOpen("xdzh");
        case EventId::EVENT_HOT_ACTIVITY:
            // Three tests must pass: the function is open, the configured delay since
            // entry_open_time has gone by, and the registered switch is on. With an opening at
            // 1000 and a delay of 500, it opens at 1501.
            return Utils::CheckFunctionOpen("hot_activity") &&
                   User::entry_open_time + Tavrel::CommonGlobalConfig::Instance().ACTIVITY_HOT_OPEN_TIME <
                       Tavrel::TimeUtil::now() &&
                   switchedOn(EventId::EVENT_HOT_ACTIVITY);
        case EventId::EVENT_KFHD:
            // Either of the two functions is enough to open this event.
            return Utils::CheckFunctionOpen("qmkh") || Utils::CheckFunctionOpen("tsjl");
        case EventId::EVENT_HOLIDAY_COPY:
            return Utils::CheckFunctionOpen("hot_activity_copy");
        case EventId::LUCKY_CAT:
            return Utils::CheckFunctionOpen("lucky_cat");
        default:
            return switchedOn(static_cast<EventId>(event_id));
    }
}

// Types 1 to 4 and 31 to 34 each have their own function switch. Any other type passes here and is
// limited by the remaining checks in GetEventItemActiveList.
bool EventManager::CheckEventItemFunctionOpen(int32_t event_type) {
    switch (event_type) {
        case 1:
            return Utils::CheckFunctionOpen("slsy_shop_daily");
        case 2:
            return Utils::CheckFunctionOpen("slsy_treasure_house");
        case 3:
            return Utils::CheckFunctionOpen("slsy_gift");
        case 4:
            return Utils::CheckFunctionOpen("slsy_task");
        case 31:
            return Utils::CheckFunctionOpen("xyxg_shop_daily");
        case 32:
            return Utils::CheckFunctionOpen("xyxg_wheel");
        case 33:
            return Utils::CheckFunctionOpen("xyxg_gift");
        case 34:
            return Utils::CheckFunctionOpen("xyxg_task");
        default:
            return true;
    }
}

bool EventManager::_CheckEventId(int event_id, int32_t event_type) {
    // The test for 0 matters because OwnerOf returns 0 for types without an owner; event 0 would
    // otherwise claim them all.
    return OwnerOf(event_type) == event_id && event_id != 0;
}

bool EventManager::IsEventOpen(int event_id) {
    const MsgEventConfig* config = EventConfigMaps.find(event_id);
    // An event without a table row counts as closed, whatever its rule says.
    return config && IsEventOpen(*config);
}

bool EventManager::IsEventOpen(const MsgEventConfig& config) {
    const int32_t now = Tavrel::TimeUtil::now();
    // The start and end are exclusive, as for items. The function check comes last, so it is
    // skipped for events that are out of date or whose place is locked.
    return IsTimeOpen(config.cfg_id()) && config.is_open() && config.start_time() < now && now < config.end_time() &&
           placeUnlocked(config.place_id()) && IsFunctionOpen(config.cfg_id());
}

std::vector<MsgEventConfig> EventManager::GetEventActiveList() {
    std::vector<MsgEventConfig> open;
    for (const auto& [cfg_id, config] : EventConfigMaps)
        if (IsEventOpen(config)) open.push_back(config);
    std::stable_sort(open.begin(), open.end(),
                     [](const MsgEventConfig& a, const MsgEventConfig& b) { return a.sort_id() < b.sort_id(); });
    return open;
}

// Counts by time and the is_open flag alone. A running event whose place is locked or whose
// function is closed is counted here but left out of GetEventActiveList, so the two numbers can
// differ.
int EventManager::GetEventActiveCount() {
    const int32_t now = Tavrel::TimeUtil::now();
    int running = 0;
    for (const auto& [cfg_id, config] : EventConfigMaps)
        if (IsTimeOpen(config.cfg_id()) && config.is_open() && config.start_time() < now && now < config.end_time())
            ++running;
    return running;
}

// ---- red dots ----

void EventManager::_InitEventSummonRPShow() {
    for (const auto& item : GetActiveSummon(GetEventItemActiveList(id(EventId::EVENT_SUMMON)))) {
        const int32_t type = item.event_type();
        // Types that already have a mark are skipped, so a new configuration reply does not light
        // the dot of a summon the player has already seen.
        if (!IsSummonType(type) || event_summon_redpoint_has_show.contains(type)) continue;
        event_summon_redpoint_has_show[type] = false;
        event_summon_debris_type[type] = ThingType::Debris;
    }
}

bool EventManager::GetEventItemRedDot(int32_t event_type) {
    // The gift tabs share one answer, so the type plays no part beyond this test.
    if (IsSummonGiftType(event_type)) return UpdateGiftTabRedDot();
    if (IsSummonType(event_type)) {
        auto seen = event_summon_redpoint_has_show.find(event_type);
        // A summon is red until its mark turns true. A type without a mark, one that was never set
        // up, shows no dot.
        return seen != event_summon_redpoint_has_show.end() && !seen->second;
    }
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    switch (event_type) {
        case kGodTreasureHouse:
            return holdsGoods(global.GOODS_GOD_KEY);
        case kGodTask:
            return anyTaskComplete(ServerShared::TaskType::EVENT_GOD);
        case kLuckyPlaceWheel:
            // Either reason lights the wheel: goods to play with, or a wheel gift that can be
            // claimed.
            return holdsGoods(global.GOODS_LUCKY_PLACE_ID) || LuckyPlaceWheelGiftCanReceive();
        case kLuckyPlaceTask:
            return anyTaskComplete(ServerShared::TaskType::EVENT_LUCKY_PLACE);
        default:
            return false;
    }
}

bool EventManager::_GetSummonRedDot() {
    for (const auto& [type, seen] : event_summon_redpoint_has_show)
        if (GetEventItemRedDot(type)) return true;
    return false;
}

bool EventManager::UpdateGiftTabRedDot() {
    for (const auto& [gift_id, gift] : DayGiftConfigMaps) {
        // Gifts with a charge id are passed over, so the dot speaks just for those that
        // BuyFreeGift can fetch.
        if (gift.charge_cfg_id() != 0) continue;
        auto bought = dic_day_gift_buy.find(gift_id);
        // No purchase record lights the dot without a look at buy_count. Otherwise one must be
        // left: with a buy_count of 2 and 1 bought, 2 - 1 = 1 still counts, and at 2 bought it
        // does not.
        if (bought == dic_day_gift_buy.end() || gift.buy_count() - bought->second >= 1) return true;
    }
    return false;
}

bool EventManager::GetEventRedDot(EventId event) {
    switch (event) {
        case EventId::EVENT_GOD:
            return GetEventItemRedDot(kGodTreasureHouse) || GetEventItemRedDot(kGodTask);
        case EventId::EVENT_LUCKY_PLACE:
            return GetEventItemRedDot(kLuckyPlaceWheel) || GetEventItemRedDot(kLuckyPlaceTask) ||
                   LuckyPlaceWheelGiftCanReceive();
        case EventId::EVENT_NOVICE_1:
        case EventId::EVENT_NOVICE_2:
            return TaskProxy::getInstance().hasRewardOrBundleShow_newbie();
        case EventId::EVENT_SUMMON:
            return _GetSummonRedDot();
        default: {
            // Events handled by other features answer through their rule; without one, the event
            // has no red dot.
            auto red = ruleOf(event, &Rule::red);
            return red && red();
        }
    }
}

bool EventManager::AddRule(EventId id, Rule rule) {
    // A second registration for the same event replaces the whole earlier rule, parts left unset
    // included. The constant true lets a caller register from a static initialiser.
    featureRules()[id] = rule;
    return true;
}

const EventManager::Rule* EventManager::RuleOf(EventId id) {
    auto found = featureRules().find(id);
    // The rules sit in a std::map, so this pointer stays valid while others are added; a new rule
    // for the same event changes what it points to.
    return found == featureRules().end() ? nullptr : &found->second;
}

bool EventManager::SetSummonPlaces(SummonPlaces places) {
    // There is one set of place checks for the whole game, so the last registration wins.
    summonPlaces() = places;
    return true;
}

const ProtoMessage::MsgEventSummonDebrisConfig* EventManager::FirstSummonDebrisConfig(int32_t summon_place_id) {
    // Several offers may share a place; the first in the map's order is returned, and null if
    // there is none. The pointer is good until the next configuration reply refills the map.
    for (const auto& [id, offer] : _summon_debris_configs)
        if (offer.summon_place_id() == summon_place_id) return &offer;
    return nullptr;
}
