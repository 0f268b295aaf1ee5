#pragma once
// The player's hero-shard stacks by shard id (the config id of the hero it composes), and the bag's shard red
// dot. A stack is one shard item that stays the same object while its count changes; the store hands out its
// own items. Every change fires DEBRIS_CHANGE on its own bus, with no argument.

#include <functional>
#include <vector>

#include "DebrisProtocol.pb.h"
#include "Game/Item/Thing.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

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
    void CheckRedDot();

    static bool ownsHero(int hero_cfg_id);

  private:
    void _OnUpdate();
    engine::OrderedMap<int, ThingPtr> _dic___cfg_id___debris;
};

// Loads the stacks, applies the shard push (100009), composes heroes and sells shards.
namespace DebrisCommand {
void initialize();
void requestDebrisInfo();
// The reply carries the composed hero; the shards spent arrive by push.
void requestComposeHero(int hero_cfg_id, std::function<void()> done = {});
// Joins the ids by "|" in their order; on success the stacks go at once.
void requestDebrisSell(const std::vector<int>& ids);
}  // namespace DebrisCommand
