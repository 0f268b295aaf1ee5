#pragma once
// The summon requests. Every reply that carries place states goes to SummonProxy::UpdateSummonPlaceInfo; the
// items a pull wins do not come in its reply but in the give-things push, which opens the reward screen.
//
// A summon spends gold only when `gold_count` is above 0; with `alert` the player confirms the gold first
// ("SUMMON_GOLD_CONFIRM"). A relic summon that would overflow the relic bag (the room the relics install with
// SetRelicRoom) is refused here with "RELIC_COUNT_MAX", and an activity summon at a closed place with
// "ACTIVITY_SUMMON_TIME_END"; nothing is sent then. Custom-gift offers are held back from the send until the reward
// screen hides or the summon fails.
//
//   SummonRecord::SetPlaceId(place_id);
//   SummonRecord::RecordHero();
//   SummonCommand::RequestSummon(place_id, 10, gold, true, is_need_up, 0);

#include <cstdint>

#include "SummonProtocol.pb.h"
#include "engine/core/Callback.h"

class SummonCommand {
  public:
    using Action = engine::Callback<void()>;

    static constexpr const char* PATH_CONFIG = "lobby/out/get_summon_config";
    static constexpr const char* PATH_INFO = "lobby/out/get_summon_info";
    static constexpr const char* PATH_WISH_SET = "lobby/out/summon_wish_set";
    static constexpr const char* PATH_SUMMON = "lobby/out/summon_request";
    static constexpr const char* PATH_RECEIVE_GIFT = "lobby/out/summon_receive_gift";

    // Loads the configuration, then the place states.
    static void RequestSummonConfig();
    static void RequestSummonInfo();
    // Sets the wished weight row of a place (the wishing fountain's big bonus).
    static void RequestWishSet(int32_t place_id, int32_t cfg_id);
    static void RequestSummon(int32_t place_id, int32_t summon_count, int32_t gold_count, bool alert, bool isneedup,
                              int32_t discount_goods_id, Action success_action = {}, Action fail_action = {});
    // A summon at an activity place; refused with a toast when the place is closed.
    static void RequestActivitySummon(int32_t place_id, int32_t summon_count, int32_t gold_count, bool alert,
                                      bool isneedup, int32_t discount_goods_id);
    static void ReceiveGift(int32_t place_id);
    // Reports a paid pull to analytics when `isneedup`; only the five hero places have events.
    static void SendSummonEvent(int32_t place_id, int32_t count, bool isneedup);

    // What the features that count summons hear, registered from their own folders at start-up (the holidays',
    // Game/Holiday/HolidaySummons.cpp): `placesLoaded` once the place states came after the configuration, and
    // `summoned` once a summon's reply came, before its place states are applied. Without a listener nobody
    // hears.
    struct Listener {
        void (*placesLoaded)() = nullptr;
        void (*summoned)(int32_t place_id, int32_t summon_count) = nullptr;
    };
    static bool AddListener(Listener listener);
    // How many more relics the relic bag takes, installed by the relics (Game/Relic/RelicProxy.cpp). While none
    // is, a relic summon goes to the server unchecked and a full bag is the server's refusal.
    using RelicRoom = int (*)();
    static bool SetRelicRoom(RelicRoom room);
};
