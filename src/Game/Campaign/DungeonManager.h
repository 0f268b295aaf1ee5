#pragma once
// The player's campaign progress and the campaign's own requests: the boss challenge of the current stage, the
// fast fights (a fixed span of offline reward at once, for gold or free once a day with the monthly card) and the
// reload of the progress block. It also keeps the map the campaign screen shows and the price of the next fast
// fight. Boss results and fast-fight price changes are announced on the holder's own bus (`observer()`).
//
// Order matters to listeners of OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT: they run before the holder takes the new
// progress from the reply, so `cur_max_dungeon_id()` is still the stage that was fought.

#include <cstdint>
#include <string>

#include "DungeonProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/ResultCode.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}  // namespace ProtoMessage

class DungeonManager : public engine::Object {
  public:
    // Fired with the MsgLobbyStartBossFightResult.
    static constexpr int OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT = 3;
    // Fired with no argument whenever the fast-fight price is recomputed.
    static constexpr int OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE = 7;
    // Suffixes of the per-account device keys; the full key is the user id followed by the suffix.
    static constexpr const char* CUR_MAP_ID = "CUR_MAP_ID";
    static constexpr const char* LAST_MAX_DUNGEON_BOSS_TIME = "LAST_MAX_DUNGEON_BOSS_TIME";

    static DungeonManager& getInstance();

    Observer& observer() { return _observer; }

    // Takes the progress block of the user data.
    void OnUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    // Asks for the progress block again; a transport failure retries after a pause, without limit.
    void reloadDungeonData(engine::Callback<void()> completion = {});

    // Whether the stage is passed: ids of 0 and below always are, every id is once the campaign is complete,
    // else only stages strictly below the current one.
    bool IsUnlock(int dungeon_id) const;
    // Whether the current stage's boss was challenged since today's midnight (server time).
    bool ifHasFoughtMaxDungeonBossToday() const;

    void StartBossFight();
    // On the price table: checks gold, then the armour bag, then posts.
    void StartFastFight();
    // The monthly card's free daily one: checks only the armour bag.
    void StartFastFight__MonthVip();
    // Runs the continuation once the armor bag can take what that much fast-fight time would drop, asking first
    // when it cannot. Without a row for the current stage nothing runs.
    static void CheckFastFightArmorDrop(int seconds, engine::Callback<void()> continuation);

    int cur_max_dungeon_id() const { return _cur_max_dungeon_id; }
    void set_cur_max_dungeon_id(int id) { _cur_max_dungeon_id = id; }
    bool cur_max_dungeon_id_boss_win() const { return _cur_max_dungeon_id_boss_win; }
    void set_cur_max_dungeon_id_boss_win(bool win) { _cur_max_dungeon_id_boss_win = win; }
    int fast_fight_chance_count() const { return _fast_fight_chance_count; }
    void set_fast_fight_chance_count(int count) { _fast_fight_chance_count = count; }
    std::int64_t user_exp_before() const { return _user_exp_before; }
    void set_user_exp_before(std::int64_t exp) { _user_exp_before = exp; }
    // Gold price of the next fast fight on the price table; below 1 is free.
    int fast_fight_cost() const { return _fast_fight_cost; }
    void set_fast_fight_cost(int cost) { _fast_fight_cost = cost; }
    // True after a lost boss fight, false after a won one and after a paid-table fast fight.
    bool show_fast_fight_tips_guide() const { return _show_fast_fight_tips_guide; }
    void set_show_fast_fight_tips_guide(bool show) { _show_fast_fight_tips_guide = show; }

    // The offline-reward rates; the offline-reward dialog also writes them.
    ProtoMessage::MsgDungeonOfflineAward offline_award_per_min;

    // The map of the highest stage.
    int cur_max_map_id() const;
    // The map the campaign shows: the stored one (read once per process), never beyond the highest map.
    int cur_map_id();
    void set_cur_map_id(int map_id);
    bool IfHasEnteredMaxMap() { return cur_map_id() >= cur_max_map_id(); }
    // Moves the shown map forward to the highest map when that is the one entered; any other id changes nothing.
    void OnEnterMap(int map_id);

    // Recomputes the fast-fight price from the count and announces it.
    void refreshFastFightCost();

  private:
    void _OnDungeonInfo(const ProtoMessage::MsgCoreUserDungeonInfo& info);
    void _onBossFightResult(const ProtoMessage::MsgLobbyStartBossFightResult& result);
    void _reloadStageRates();
    bool _onBossFightFail(ServerShared::ResultCode code, const std::string& msg);
    void _postFastFight();
    void _onFastFightResult(const std::int32_t& count);
    void _postFastFightMonthVip();
    static std::string localKey(const char* suffix);

    Observer _observer;
    int _cur_max_dungeon_id = 0;
    bool _cur_max_dungeon_id_boss_win = false;
    int _fast_fight_chance_count = 0;
    std::int64_t _user_exp_before = 0;
    int _fast_fight_cost = 0;
    bool _show_fast_fight_tips_guide = false;
    int _cur_map_id = 0;
};
