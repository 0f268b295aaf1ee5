#pragma once
// The player's hero-shard stacks by shard id (the config id of the hero it composes), the bag's shard red dot
// and the awake button's dot of each hero. A stack is one shard item that stays the same object while its count
// changes; the store hands out its own items. Every change fires DEBRIS_CHANGE on its own bus, with no argument.

#include <functional>
#include <vector>

#include "DebrisProtocol.pb.h"
#include "Game/Item/Thing.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

class HeroInfo;

class DebrisProxy : public engine::Object {
  public:
    static DebrisProxy& getInstance();

    Observer observer;

    void Initialize();
    // None changes nothing.
    void SyncData(const ProtoMessage::MsgDebrisChangedResult* result);
    void SyncData(const ProtoMessage::MsgDebrisChangedResult& result) { SyncData(&result); }
    // Removes the sold stacks whole.
    void onDebrisSell(const std::vector<int>& ids);

    ThingPtr getDebrisInfo(int id) const;
    std::vector<ThingPtr> getLstDebrisHave() const;
    bool checkDebrisHave(const std::vector<int>& ids) const;
    bool ifHaveDebrisCanCompose(int id) const;
    bool ifHaveDebrisCanCompose() const;
    // The main hero awakens by the count of other heroes of the quality it needs; the others by their shards.
    bool ifHeroCanAwake(const HeroInfo* hero) const;
    void CheckRedDot();
    void CheckRedDot(const HeroInfo* hero);
    void CheckMainHeroAwakeRedDot();

    static bool ownsHero(int hero_cfg_id);

  private:
    void _OnUpdate();
    void onHeroUpdate(const engine::Any& hero);
    void postAwakeDot(const HeroInfo& hero);
    engine::OrderedMap<int, ThingPtr> _dic___cfg_id___debris;
};

// Loads the stacks, applies the shard push (100009), composes heroes and sells shards.
namespace DebrisCommand {
void initialize();
void requestDebrisInfo();
// The reply carries the composed hero, whose full data is then asked for; the shards spent arrive by push.
void requestComposeHero(int hero_cfg_id, std::function<void(const ProtoMessage::MsgHeroInfoResult&)> done = {});
// Joins the ids by "|" in their order; on success the stacks go at once.
void requestDebrisSell(const std::vector<int>& ids);
}  // namespace DebrisCommand
