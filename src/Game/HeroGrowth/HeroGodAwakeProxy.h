#pragma once
// The player's god-shard stacks (one per god hero, keyed by the hero's config id) and the rules of the god
// awakening: the advance, once per hero, which spends the hero's god shards, then god-awake levels, each costing
// shards and gold and never passing the hero's awake count. Every change of the stacks fires GOD_DEBRIS_CHANGE on
// the global bus and rechecks the god-awake red dot of every hero.
//
//   if (HeroGodAwakeProxy::getInstance().IfHeroCanGodAwake(hero)) ...   // advance or next god-awake level
//
// The stacks change only through the info reply, the god-shard push (100041), the user sync block and a sale.

#include <cstdint>
#include <string>
#include <vector>

#include "DebrisProtocol.pb.h"
#include "Game/Hero/HeroEvent.h"
#include "Game/Item/ThingPtr.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"

class HeroInfo;

class HeroGodAwakeProxy : public engine::Object {
  public:
    static HeroGodAwakeProxy& getInstance();

    void Initialize();
    // None changes nothing.
    void SyncData(const ProtoMessage::MsgGodDebrisChangedResult* result);
    void OnGodDebrisSell(const std::vector<int>& ids);
    void OnHeroAdvanceSuccess(const ProtoMessage::MsgHeroInfoResult& result);
    void OnGodAwakeSuccess(const ProtoMessage::MsgHeroInfoResult& result);
    // After an advance, once the skins it may bring have arrived, with the advanced hero's config id.
    HeroEvent<int32_t> OnAdvanceSkinsLoaded;

    // The held god shards of a hero, or null when none are held.
    ThingPtr GetGodDebrisInfo(int hero_cid) const;
    // The held god-shard stacks with a count above 0, in the store's order.
    std::vector<ThingPtr> GetLstGodDebrisHave() const;
    // Every id has a stack of at least 1; an empty set passes.
    bool CheckGodDebrisHave(const std::vector<int>& ids) const;
    // Some held stack's hero can advance.
    bool IfHaveHeroCanAdvance() const;
    // The owned hero of this id has not advanced and its god shards are enough for the advance.
    bool IfHaveHeroCanAdvance(int god_debris_id) const;
    // The hero can take its next step now: the advance, or once advanced the next god-awake level.
    bool IfHeroCanGodAwake(const HeroInfo* hero) const;
    void CheckRedDot();
    void CheckRedDot(const HeroInfo* hero);

  private:
    void _UnpackGodDebrisInfos(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgGodDebrisInfo>& infos);
    void _RemoveGodDebris(const std::vector<int>& ids);
    void _OnUpdate();
    void _onHeroUpdate(const engine::Any& hero);

    engine::OrderedMap<int, ThingPtr> _dic___cfg_id___god_debris;
};

// The god-shard requests and push; replies go to HeroGodAwakeProxy. Success callbacks run after it applied them.
namespace HeroGodAwakeCommand {
using Done = engine::Callback<void()>;
void initialize();
void RequestGodDebrisInfo();
// Posts the ids joined by "|" in their order; on success the sold stacks go whole.
void RequestGodDebrisSell(const std::vector<int>& ids);
void RequestHeroAdvance(const std::string& hid, Done callback = {});
void RequestHeroGodAwake(const std::string& hid, Done callback = {});
// The push handler, reachable for tests: the payload is the Base64 text of one MsgGodDebrisChangedResult.
void onGodDebrisChangePush(const std::string& base64);
}  // namespace HeroGodAwakeCommand
