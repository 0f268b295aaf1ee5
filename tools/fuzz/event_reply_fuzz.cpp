// The timed events' replies: the get-all reply that brings every event's configuration and the player's state,
// and the replies of the goddess, lucky place, hero-offer, animal-offer and summon-gift requests. Each goes out
// as the event screens send it and comes back over the client's HTTP road; then the readers the lobby and the
// event screens call (what is open, items, countdowns, red dots, wheel rows) run over whatever it stored.
#include "Game/TimedEvent/EventManager.h"
#include "ReplyRoad.h"

namespace {

using ServerShared::EventId;

void readAll(EventManager& events) {
    (void)events.GetEventActiveCount();
    for (const auto& config : events.GetEventActiveList()) {
        (void)events.GetEventCountDownText(config.cfg_id());
        (void)events.GetEventRedDot(static_cast<EventId>(config.cfg_id()));
        for (const auto& item : events.GetEventItemActiveList(config.cfg_id())) {
            (void)events.GetEventItemCountDownText(item.event_type());
            (void)events.GetEventItemRedDot(item.event_type());
            (void)events.GetEventItemName(item.event_type());
            for (auto kind : {ServerShared::ThingType::Debris, ServerShared::ThingType::GodDebris})
                if (int32_t place = events.GetActivitySummonPlaceId(item.event_type(), kind))
                    (void)events.FirstSummonDebrisConfig(place);
        }
    }
    for (EventId id : {EventId::EVENT_GOD, EventId::EVENT_LUCKY_PLACE, EventId::EVENT_SUMMON, EventId::EVENT_AURIVEL,
                       EventId::EVENT_NOVICE_1, EventId::EVENT_NOVICE_2, EventId::EVENT_KFHD, EventId::LUCKY_CAT,
                       EventId::EVENT_ANIMALS})
        (void)events.IsEventOpen(static_cast<int>(id));
    (void)events.GetFirstOpenSummonGiftConfig();
    (void)events.GetLatestEventSummonEndTime();
    (void)events.UpdateGiftTabRedDot();
    (void)events.GetLuckyPlaceWheelList(12);
    (void)events.LuckyPlaceWheelGiftCanReceive();
    (void)events.GetBestConfig();
    (void)events.ShowAnimalOffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    EventManager& events = EventManager::Instance();
    static const std::vector<fuzz::Request> requests = {
        {"get all", [&] { events.RequestAll(true); }},
        {"summon gifts", [&] { events.RequestSummonGiftInfo(); }},
        {"free summon gift", [&] { events.BuyFreeGift(1); }},
        {"treasure house", [&] { events.RequestEventGodTreasureHouseInfo(); }},
        {"open a box", [&] { events.RequestEventGodTreasureHouseOpenBox(3); }},
        {"open every box", [&] { events.RequestEventGodTreasureHouseOpenBoxOneKey(); }},
        {"next layer", [&] { events.RequestEventGodTreasureHouseEnterNextLayer(); }},
        {"goddess shop", [&] { events.RequestEventShopDailyInfo(); }},
        {"goddess shop buy", [&] { events.RequestEventGodShopDailyBuy(1); }},
        {"goddess gifts", [&] { events.RequestEventGodGiftInfo(); }},
        {"hero offers", [&] { events.RequestAurivelInfo(); }},
        {"animal offer", [&] { events.RequestAnimalsInfo(); }},
        {"buy the animal", [&] { events.BuyAnimals(); }},
        {"lucky shop buy", [&] { events.RequestEventLuckyPlaceShopDailyBuy(1); }},
        {"spin ten", [&] { events.RequestEventLuckyPlaceWheelPlay(10); }},
        {"spin gift", [&] { events.RequestEventLuckyPlaceWheelGiftReceive(); }},
        {"lucky gifts", [&] { events.RequestEventLuckyPlaceGiftInfo(); }},
    };
    road.play(requests, data, size, [&] { readAll(events); });
    return 0;
}
