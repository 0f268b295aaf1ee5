#pragma once
// The world boss: a ladder of bosses, each unlocked by a campaign stage and fought as a battle the server plays
// and the client replays. The player may start a few battles a day: the VIP row's allowance, one more while the
// month card runs, less the battles made.
//
// WorldBossProxy keeps what the server last said (battles made today, the highest boss beaten) and the battle
// asked for last; WorldBossCommand builds the two requests. Every count or battle reply fires
// WORLD_BOSS_CHANGE_NUM on the proxy's own bus and sets the fight button's red dot.
//
//   WorldBossCommand::RequestWorldBossBattle(boss_id);          // the reply opens the boss fight
//   WorldBossProxy::getInstance().observer.attach(ObserverCode::WORLD_BOSS_CHANGE_NUM, {this, &X::refresh});

#include <cstdint>
#include <vector>

#include "BattleProtocol.pb.h"
#include "CommonProtocol.pb.h"
#include "WorldBossProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/HttpForm.h"

namespace Tavrel {
class NetData;
}

class WorldBossProxy : public engine::Object {
  public:
    static WorldBossProxy& getInstance();
    static WorldBossProxy& Instance() { return getInstance(); }

    int32_t world_challenge_num = 0;  // battles started today, as last reported
    int32_t max_boss_id = 0;          // the highest boss beaten, as last reported
    bool isskip = false;              // the battle asked for last may be left at any round
    int32_t now_boss_id = 0;          // the boss of the battle asked for last
    Observer observer;

    void RequestWorldBossNumInfo(Tavrel::HttpForm form);
    void RequestWorldBossBattle(Tavrel::HttpForm form, int32_t boss_id);

    // Battles left today; 0 or below when none. Not clamped: callers compare it with 1 and 0.
    int32_t GetResidueChangeNum() const;
    // The highest boss whose stage is cleared; 0 while none is.
    int32_t GetShowWorldBossIndex() const;
    // Whether the fight button carries a red dot: the mode is open by level and a battle is left.
    bool RedPoint() const;
    void RefreshRed() const;

    // The replies, reachable for tests.
    void onNumInfo(const ProtoMessage::MsgWorldBossNumInfoResult& result);
    void onBattle(const ProtoMessage::MsgWorldBossBattleResult& result);
    // Whether the replay of the battle asked for last may be left at this round.
    bool canReturn(int round) const;

  private:
    void _ShowBossFight(const ProtoMessage::MsgLobbyBattleReport& report,
                        const std::vector<ProtoMessage::MsgThing>& rewards);
};

class WorldBossCommand {
  public:
    // Once after login: the count request now and at every day change, the red dot on a VIP level change, and
    // the server's count reset push.
    static void initialize();
    static void RequestWorldBossNumINfo();
    static void RequestWorldBossBattle(int32_t boss_id);
    // The main lineup as twelve slots by position joined by "|", an empty slot as an empty field.
    static std::string teamOfLineup();
    // The count reset push: the Base64 text of a result code.
    static void DevClearCount(Tavrel::NetData& data);
};
