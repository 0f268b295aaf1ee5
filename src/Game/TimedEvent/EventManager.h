#pragma once
// The timed events: which are open, which items of each are active, their countdowns and their red dots.
// Every event and item configuration, and the player's state of several event features, come in one reply
// ("lobby/out/event_get_all"), asked for at login and again by an event screen that opens before it came.
// `observer` is the manager's own bus; UPDATE_INFO_ALL fires once a reply has been stored.
//
//   if (EventManager::Instance().IsEventOpen(static_cast<int>(ServerShared::EventId::LUCKY_CAT))) ...
//
// Until the first reply the maps are empty and every event is closed. A reply replaces the contents of the maps
// it carries lists for; the map objects stay, so a reader may keep a reference.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EventProtocol.pb.h"
#include "Game/Common/TimedEventIds.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"
#include "protocol/ServerShared.h"

class EventManager {
  public:
    // Codes of the manager's own bus.
    static constexpr int UPDATE_SHOP_DAILY_INFO = 1;
    static constexpr int UPDATE_GOD_TREASURE_HOUSE_INFO = 2;
    static constexpr int UPDATE_GOD_GIFT_INFO = 3;
    static constexpr int UPDATE_GOD_TASK = 4;
    // With the opened box's number (int32_t).
    static constexpr int UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX = 5;
    static constexpr int UPDATE_GOD_TREASURE_HOUSE_OPEN_ENTER_NEXT_LAYER = 6;
    static constexpr int UPDATE_INFO_ALL = 7;
    static constexpr int UPDATE_EVENT_ANIMALS_INFO = 9;
    // With the opened boxes' numbers in the reply's order (std::vector<int32_t>).
    static constexpr int UPDATE_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY = 8;
    static constexpr int UPDATE_LUCKY_PLACE_SHOP_DAILY_INFO = 31;
    static constexpr int UPDATE_LUCKY_PLACE_WHEEL_INFO = 32;
    static constexpr int UPDATE_LUCKY_PLACE_GIFT_INFO = 33;
    static constexpr int UPDATE_LUCKY_PLACE_TASK = 34;
    // After a spin, once UPDATE_LUCKY_PLACE_WHEEL_INFO has fired: the won wheel rows (std::vector<int32_t>).
    static constexpr int UPDATE_LUCKY_PLACE_WHEEL_PLAY = 35;
    static constexpr int UPDATE_AURIVEL_INFO = 41;
    static constexpr int BUY_FREE_GIFT = 66;
    static constexpr int UPDATE_SUMMON_GIFT_INFO = 68;
    // The summon-gift event, whose first open item stands in for a missing gift tab of the summon event.
    static constexpr int EVENT_SUMMON_GIFT_ID = 7;
    static constexpr int EVENT_SUMMON_GIFT = 57;
    // The kinds of summon gift an event sells.
    enum class GIFT_TYPE { NONE = 0, LIMIT = 1, DAY = 2 };

    // Server second of the next refresh of the summon events' daily gifts.
    int32_t next_refresh_day_gift_timestamp = 0;

    // Configuration by event id and by item type, in the order the server listed them.
    engine::OrderedMap<int, ProtoMessage::MsgEventConfig> EventConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventItemConfig> ItemConfigMaps;
    // The goddess event's rows and the player's state of it.
    engine::OrderedMap<int, ProtoMessage::MsgEventGodShopDailyConfig> ShopDailyConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventGodTreasureHouseConfig> GodTreasureHouseConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventGodGiftConfig> GodGiftConfigMaps;
    std::optional<ProtoMessage::MsgEventGodShopDailyInfo> ShopDaily;
    std::optional<ProtoMessage::MsgEventGodTreasureHouseInfo> GodTreasureHouse;
    std::optional<ProtoMessage::MsgEventGodGiftInfo> GodGift;
    std::map<int32_t, int32_t> ShopDailyBuyMaps, GodGiftBuyMaps, GodTreasureHouseMaps;
    // The lucky place's rows, what the player bought there and the wheel's record and gift progress.
    engine::OrderedMap<int, ProtoMessage::MsgEventLuckyPlaceShopDailyConfig> LuckyPlaceShopDailyConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventLuckyPlaceWheelConfig> LuckyPlaceWheelConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventLuckyPlaceGiftConfig> LuckyPlaceGiftConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventLuckyPlaceWheelGiftConfig> LuckyPlaceWheelGiftConfigMaps;
    std::map<int32_t, int32_t> LuckyPlaceShopDailyBuyMaps, LuckyPlaceGiftBuyMaps, LuckyPlaceWheelMaps;
    int32_t LuckyPlaceWheelGiftId = 0;
    int32_t LuckyPlaceWheelGiftProgress = 0;
    // The Aurivel hero offers and how many of each the player bought; the outland-animal offers.
    engine::OrderedMap<int, ProtoMessage::MsgEventAurivelConfig> AurivelConfigMaps;
    std::map<int32_t, int32_t> AurivelMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventAnimalsConfig> AnimalsConfigMaps;
    int32_t AnimalsBuyTime = 0;
    // The summon events' gifts by gift id, and how many of each the player has bought (absent: none).
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDayGiftConfig> DayGiftConfigMaps;
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonLimitGiftConfig> LimitGiftConfigMaps;
    std::map<int32_t, int32_t> dic_day_gift_buy;
    std::map<int32_t, int32_t> dic_limit_gift_buy;

    // Per summon item type: the fragment kind of its chosen tab (Debris or GodDebris; absent counts as Debris),
    // and whether its tab has been opened.
    std::map<int32_t, ServerShared::ThingType> event_summon_debris_type;
    std::map<int32_t, bool> event_summon_redpoint_has_show;
    // The item type last shown in the limited summon scene; 0 for none.
    int32_t current_show_type = 0;
    // The notice before the first switch to a god-fragment tab is still to be shown.
    bool need_show_tips = true;

    static EventManager& Instance() {
        return engine::instanceUntilStartOver<EventManager>([] { return new EventManager; });
    }
    // Asks for everything again; the login calls it once the user data is loaded.
    void Initialize() { RequestAll(true); }
    // Asks for every event configuration when none has come yet, or when forced.
    void RequestAll(bool force = false);
    bool loaded() const { return _loaded; }
    // Stores a get-all reply and fires UPDATE_INFO_ALL.
    void _OnEventGetAll(const ProtoMessage::MsgEventAllResult& result);
    // "id:count|id:count" as the map id to count; a repeated id keeps its last count.
    static std::map<int32_t, int32_t> ParseBuyString(const std::string& text);

    // Whether the event counts as open for the player now: its player-side gate, its switch, its time window
    // (strictly between start and end), its summon place and its function switch.
    bool IsEventOpen(int event_id);
    bool IsEventOpen(const ProtoMessage::MsgEventConfig& config);
    // The player-side gate: the goddess and the lucky place from the seventh day after the account's creation,
    // the newbie events while the newbie trial runs, the server-opening event while one of its tabs does.
    bool IsTimeOpen(int event_id);
    bool IsFunctionOpen(int event_id);
    static bool CheckEventItemFunctionOpen(int32_t event_type);
    // Whether the item type belongs to the event: 11 to 99 to their tens, 101 to 999 to their hundreds.
    static bool _CheckEventId(int event_id, int32_t event_type);

    // Summon items are 51 to 59 without 57, and 510 to 521; their gift tabs are 57 and 71 to 75.
    static bool IsSummonType(int32_t event_type);
    static bool IsSummonGiftType(int32_t event_type);
    // The fragment kind remembered for the item type; Debris when none is.
    ServerShared::ThingType SummonDebrisType(int32_t event_type) const;
    // The item's summon place for a fragment kind: the god place for GodDebris, the ordinary one for Debris,
    // else 0; 0 when the item type is not configured.
    int32_t GetActivitySummonPlaceId(int32_t event_type, ServerShared::ThingType kind) const;
    // The items of an event that are switched on, running now, owned by it, not switched off by function and,
    // except for the goddess's, whose summon place is unlocked; by sort_id (ties keep the server's order).
    // Empty while the event's player-side gate is closed.
    std::vector<ProtoMessage::MsgEventItemConfig> GetEventItemActiveList(int event_id);
    // Of the items, the summon-gift item and those whose summon place is configured, by sort_id.
    static std::vector<ProtoMessage::MsgEventItemConfig> GetActiveSummon(
        const std::vector<ProtoMessage::MsgEventItemConfig>& items);
    // The first open item of the summon-gift event, or none.
    std::optional<ProtoMessage::MsgEventItemConfig> GetFirstOpenSummonGiftConfig();
    // The latest end among the open summon items; 0 for none.
    int32_t GetLatestEventSummonEndTime();
    // "ACTIVITY_TIME" with the whole days and the rest of the day, and the seconds left (never below 0). The
    // gift tabs count to the latest summon item's end.
    std::pair<std::string, int32_t> GetEventItemCountDownText(int32_t event_type);
    // Whether the tab of an item type has something waiting: a goddess or lucky key, a finished task, an unseen
    // summon event, a free summon gift.
    bool GetEventItemRedDot(int32_t event_type);
    // The open events, by sort_id (ties keep the server's order).
    std::vector<ProtoMessage::MsgEventConfig> GetEventActiveList();
    // The events running now by gate, switch and time alone; the top bar shows no event button while it is 0.
    int GetEventActiveCount();
    int ActiveItemCount(int event_id) { return static_cast<int>(GetEventItemActiveList(event_id).size()); }
    bool GetEventRedDot(ServerShared::EventId id);

    // What the feature that holds an event's state says of it, registered from that feature's folder at
    // start-up (the server-opening event's gate, countdown and dot are the life activities', the hot activities'
    // switch and dot the activities', the holiday's dot the holiday's):
    //
    //   const bool kHot = EventManager::AddRule(EventId::EVENT_HOT_ACTIVITY, {.red = [] { return ...; }});
    //
    // A part left unset, and every part of an event that nobody registers, keeps the events' own answer: the
    // gate and the switch are open, the countdown runs to the event's end, there is no red dot and a tap opens
    // nothing. A later rule for the same event replaces the earlier.
    struct Rule {
        bool (*gate)() = nullptr;             // the player-side gate (IsTimeOpen)
        bool (*switched_on)() = nullptr;      // the event's function switch (IsFunctionOpen)
        int32_t (*seconds_left)() = nullptr;  // the countdown, when the event ends on its own time
        bool (*red)() = nullptr;              // GetEventRedDot
        void (*show)() = nullptr;             // opens the event's screen (Game/TimedEvent/EventOpen.h)
    };
    static bool AddRule(ServerShared::EventId id, Rule rule);
    // The rule registered for the event, or null.
    static const Rule* RuleOf(ServerShared::EventId id);

    // The summon places that events and their items wait for (`place_id`) and summon at
    // (`activity_summon_place_id`), as the summon holds them; the summon installs them at start-up
    // (Game/Summon/SummonLobby.cpp). While none are, place 0 is unlocked and every other place is locked and not
    // configured.
    struct SummonPlaces {
        bool (*unlocked)(int32_t place_id) = nullptr;
        bool (*configured)(int32_t place_id) = nullptr;
    };
    static bool SetSummonPlaces(SummonPlaces places);
    bool _GetSummonRedDot();
    // Whether a free daily summon gift is still to be had; it changes nothing.
    bool UpdateGiftTabRedDot();
    // Records each open summon type not yet recorded as unseen, with the ordinary fragment kind.
    void _InitEventSummonRPShow();
    // The wheel rows a player of the level sees (no level limits, or the level within both), by position;
    // rows of one position keep their order.
    std::vector<ProtoMessage::MsgEventLuckyPlaceWheelConfig> GetLuckyPlaceWheelList(int32_t level) const;
    // The spin-gift conditions already passed: the sum over the gifts below the current one. The gift bar adds
    // them to the progress.
    int32_t GetAlreadyCondition() const;
    // Whether the current spin gift exists and the spins reach its condition.
    bool LuckyPlaceWheelGiftCanReceive() const;

    // The Aurivel hero offers: the purchases, asked for again after one is paid (UPDATE_AURIVEL_INFO).
    void RequestAurivelInfo();
    int32_t GetAurivelBuyCount(int32_t cfg_id) const { return countIn(AurivelMaps, cfg_id); }
    // The outland-animal offer: asked for at login; a paid purchase is confirmed to the server, which marks it
    // bought now (UPDATE_EVENT_ANIMALS_INFO).
    void RequestAnimalsInfo();
    void BuyAnimals();
    // The offer is not bought, the outland entrance is open and the animal event runs.
    bool IfAnimalRedDot();
    // Whether the animal offer should greet the player: its pop-up is on and its red dot is.
    bool ShowAnimalOffer();

    // The event's config, or null when it is not configured.
    const ProtoMessage::MsgEventConfig* GetEvent(int event_id) { return EventConfigMaps.find(event_id); }
    // "ACTIVITY_TIME" with the whole days and the rest of the day, and the seconds left until the event ends
    // (never below 0); the newbie, summon and server-opening events count to their own ends.
    std::pair<std::string, int> GetEventCountDownText(int event_id);
    // The item's localised name; empty when the type is not configured.
    std::string GetEventItemName(int32_t event_type);
    // The shard offers of the event summon places, by offer id in the order the server sent them.
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig>& SummonDebrisConfigMaps() {
        return _summon_debris_configs;
    }
    // The first shard offer of a summon place, or null.
    const ProtoMessage::MsgEventSummonDebrisConfig* FirstSummonDebrisConfig(int32_t summon_place_id);

    // The goddess's daily shop and gifts: what the player bought, asked for by their tabs on show. A reply
    // replaces the counts whole (UPDATE_SHOP_DAILY_INFO, UPDATE_GOD_GIFT_INFO); a refusal leaves them.
    void RequestEventShopDailyInfo();
    void RequestEventGodShopDailyBuy(int32_t cfg_id);
    void RequestEventGodGiftInfo();
    int32_t GetShopDailyBuyCount(int32_t cfg_id) const { return countIn(ShopDailyBuyMaps, cfg_id); }
    int32_t GetGodGiftBuyCount(int32_t cfg_id) const { return countIn(GodGiftBuyMaps, cfg_id); }
    void _UnpackShopDailyInfo(const ProtoMessage::MsgEventGodShopDailyInfo& info);
    void _UnpackGodGiftInfo(const ProtoMessage::MsgEventGodGiftInfo& info);

    // The goddess's treasure house: a layer of 36 boxes, numbered from 1, opened with goddess keys. The info
    // reply fires UPDATE_GOD_TREASURE_HOUSE_INFO; the others replace the state silently and fire their own code.
    static constexpr int kTreasureHouseBoxes = 36;
    void RequestEventGodTreasureHouseInfo();
    void RequestEventGodTreasureHouseOpenBox(int32_t box_no);
    void RequestEventGodTreasureHouseOpenBoxOneKey();
    void RequestEventGodTreasureHouseEnterNextLayer();
    void _UnpackGodTreasureHouseInfo(const ProtoMessage::MsgEventGodTreasureHouseInfo& info, bool notify);
    // The row found in the box; 0 while it is closed.
    int32_t GetGodTreasureHouseCfgId(int32_t box_no) const { return countIn(GodTreasureHouseMaps, box_no); }
    // The current layer's best prize (the first in the server's order); null when it has none.
    const ProtoMessage::MsgEventGodTreasureHouseConfig* GetBestConfig() const;
    bool ExistsGodTreasureHouseLayer(int32_t layer) const;

    // The lucky place: a daily-shop purchase, a spin of 1 or 10 keys, the spin gift and the gift purchases. Each
    // reply replaces the counts it carries and fires its code; a refusal changes nothing.
    void RequestEventLuckyPlaceShopDailyBuy(int32_t cfg_id);
    void RequestEventLuckyPlaceWheelPlay(int32_t request_count);
    void RequestEventLuckyPlaceWheelGiftReceive();
    void RequestEventLuckyPlaceGiftInfo();
    int32_t GetLuckyPlaceShopDailyBuyCount(int32_t cfg_id) const { return countIn(LuckyPlaceShopDailyBuyMaps, cfg_id); }
    int32_t GetLuckyPlaceGiftBuyCount(int32_t cfg_id) const { return countIn(LuckyPlaceGiftBuyMaps, cfg_id); }
    int32_t GetLuckyPlaceWheelCfgId(int32_t key) const { return countIn(LuckyPlaceWheelMaps, key); }
    void _UnpackLuckyPlaceShopDailyInfo(const std::string& buy_str);
    void _UnpackLuckyPlaceWheelInfo(const std::string& record, int32_t gift_id, int32_t progress);
    void _UnpackLuckyPlaceGiftInfo(const std::string& buy_str);

    // Asks for the summon events' gift info again; the gift panels redraw from it.
    // On the reply the buy records are replaced (UPDATE_SUMMON_GIFT_INFO), then BUY_FREE_GIFT fires.
    void RequestSummonGiftInfo();
    // Claims a free daily summon gift; once the server takes it, the gift info is asked for again.
    void BuyFreeGift(int32_t gift_id);

    Observer observer;

  private:
    static int32_t countIn(const std::map<int32_t, int32_t>& counts, int32_t cfg_id) {
        auto found = counts.find(cfg_id);
        return found == counts.end() ? 0 : found->second;
    }
    void _UnpackConfig(const ProtoMessage::MsgEventConfigInfo& info);
    void _UnpackAurivelInfo(const std::string& buy_str);
    void _UnpackSummonGiftInfo(const ProtoMessage::MsgEventSummonGiftInfo& info);
    void _OnEventLuckyPlaceGetInfo(const ProtoMessage::MsgEventLuckyPlaceInfo& info);
    void _OnEventGodInfo(const ProtoMessage::MsgEventGodInfo& info);

    bool _loaded = false;
    engine::OrderedMap<int, ProtoMessage::MsgEventSummonDebrisConfig> _summon_debris_configs;
};
