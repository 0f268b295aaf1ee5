#pragma once
// The player's hero-shard stacks by shard id (the config id of the hero it composes) and the bag's shard red dot.
// A stack is one shard item that stays the same object while its count
// changes; the store hands out its own items. Every change fires DEBRIS_CHANGE on its own bus, with no argument.

#include <functional>
#include <vector>

#include "Game/Item/ThingPtr.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Observer.h"

namespace ProtoMessage {
class MsgDebrisChangedResult;
}  // namespace ProtoMessage

// What the shards ask of, and tell, the heroes' feature, which registers it from its own folder: whether a hero
// is owned (its shards then compose nothing), whether it stands at its highest awakening or god awakening (the
// shard sale asks before selling others) and whether it has advanced (its god shards then lead nowhere), that the
// shards changed (at login too), and that a hero changed (the UPDATE_HERO_INFO argument); the awake buttons' dots
// follow both. Unregistered, no hero is owned.
struct DebrisHeroes {
    struct Hooks {
        bool (*owns)(int hero_cfg_id) = nullptr;
        bool (*awake_max)(int hero_cfg_id) = nullptr;
        bool (*god_awake_max)(int hero_cfg_id) = nullptr;
        bool (*advanced)(int hero_cfg_id) = nullptr;
        void (*shards_changed)() = nullptr;
        void (*hero_changed)(const engine::Any& hero) = nullptr;
    };
    explicit DebrisHeroes(Hooks hooks);
};

// The god shards (one stack per god hero, by the hero's config id), which the heroes' growth holds and registers
// from its own folder; the bag's shard tab, a shard's detail and the shard sale show them beside the hero shards.
// The store fires GOD_DEBRIS_CHANGE on the global bus. Unregistered, the player holds no god shards.
struct GodShards {
    struct Hooks {
        // The held stacks with a count above 0, in the store's order.
        std::vector<ThingPtr> (*held)() = nullptr;
        // The owned hero of this id has not advanced and its god shards are enough for the advance.
        bool (*can_advance)(int hero_cfg_id) = nullptr;
        // Sells the stacks whole; false, and nothing is sent, when one of them is not held.
        bool (*sell)(const std::vector<int>& ids) = nullptr;
    };
    explicit GodShards(Hooks hooks);
};
std::vector<ThingPtr> heldGodShards();
bool godShardHeroCanAdvance(int hero_cfg_id);
bool sellGodShards(const std::vector<int>& ids);

// The summon page of a hero's shards, which a shard's detail opens; the summons register it. Unregistered, the
// detail opens nothing.
struct ShardSummonPage {
    explicit ShardSummonPage(void (*open)(int hero_cid));
};
void openShardSummon(int hero_cid);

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
    // The bag's shard dot, and the heroes' awake dots.
    void CheckRedDot();

    // What the heroes' feature tells of a hero (DebrisHeroes); false while it registers nothing.
    static bool ownsHero(int hero_cfg_id);
    static bool heroAwakeMax(int hero_cfg_id);
    static bool heroGodAwakeMax(int hero_cfg_id);
    static bool heroAdvanced(int hero_cfg_id);

  private:
    void _OnUpdate();
    void onHeroUpdate(const engine::Any& hero);
    engine::OrderedMap<int, ThingPtr> _dic___cfg_id___debris;
};

// Loads the stacks, applies the shard push (100009) and sells shards; heroes are composed by the heroes' own
// request (HeroCommand::requestComposeHero).
namespace DebrisCommand {
void initialize();
void requestDebrisInfo();
// Joins the ids by "|" in their order; on success the stacks go at once.
void requestDebrisSell(const std::vector<int>& ids);
}  // namespace DebrisCommand
