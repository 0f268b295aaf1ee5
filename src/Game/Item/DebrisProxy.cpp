/*
 * Keeps the shard stacks in step with the server and turns them into the bag's red dot. The info
 * reply, the debris push and the user sync block all end in SyncData, while a successful sale ends
 * in onDebrisSell; both then notify listeners and work out the dot again. Facts about heroes and
 * god shards come through hook tables that other features fill by constructing the registrar
 * types, and a null hook reads as false, as an empty list or as nothing to do.
 */
#include "Game/Item/DebrisProxy.h"

#include "BlendProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

// While this level is closed, no stack counts as composable and the bag's dot stays off, whatever
// the counts are.
constexpr int kDebrisBagLevel = 11;

bool bagOpen() { return Utils::CheckLevelOpen(kDebrisBagLevel); }

// Runs during static initialisation. The && chain adds the steps in this order and stops at the
// first add that returns false.
const bool kSteps = LoginStartup::add("DebrisCommand.initialize", [] { DebrisCommand::initialize(); }) &&
                    LoginStartup::add("DebrisProxy.Initialize", [] { DebrisProxy::getInstance().Initialize(); }) &&
                    LoginStartup::add("DebrisCommand.requestDebrisInfo", [] { DebrisCommand::requestDebrisInfo(); }) &&
                    LoginStartup::add("DebrisProxy.CheckRedDot", [] { DebrisProxy::getInstance().CheckRedDot(); });

// A function-local static is built on first use, so a registrar in another source file can fill it
// during static initialisation, before this file's own globals are set up.
DebrisHeroes::Hooks& heroHooks() {
    static DebrisHeroes::Hooks hooks;
    return hooks;
}

GodShards::Hooks& godHooks() {
    static GodShards::Hooks hooks;
    return hooks;
}

// A failed result is dropped whole, so the stacks keep their last known counts and no listener is
// told.
void onDebrisChange(Tavrel::NetData& data) {
    ProtoMessage::MsgDebrisChangedResult result;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
    if (!Utils::resultSuccess(result.result_code())) return;
    DebrisProxy::getInstance().SyncData(&result);
}
}  // namespace

DebrisProxy& DebrisProxy::getInstance() {
    return engine::instanceUntilStartOver<DebrisProxy>([] { return new DebrisProxy; });
}

DebrisHeroes::DebrisHeroes(Hooks hooks) { heroHooks() = hooks; }

namespace {
// The constant null is in place before any dynamic initialisation runs, so a page registered early
// by another source file is not overwritten.
void (*shardSummon)(int) = nullptr;
}  // namespace

ShardSummonPage::ShardSummonPage(void (*open)(int)) { shardSummon = open; }

void openShardSummon(int hero_cid) {
    if (shardSummon) shardSummon(hero_cid);
}

bool DebrisProxy::ownsHero(int hero_cfg_id) { return heroHooks().owns && heroHooks().owns(hero_cfg_id); }

bool DebrisProxy::heroAwakeMax(int hero_cfg_id) { return heroHooks().awake_max && heroHooks().awake_max(hero_cfg_id); }

bool DebrisProxy::heroGodAwakeMax(int hero_cfg_id) {
    return heroHooks().god_awake_max && heroHooks().god_awake_max(hero_cfg_id);
}

bool DebrisProxy::heroAdvanced(int hero_cfg_id) { return heroHooks().advanced && heroHooks().advanced(hero_cfg_id); }

GodShards::GodShards(Hooks hooks) { godHooks() = hooks; }

std::vector<ThingPtr> heldGodShards() { return godHooks().held ? godHooks().held() : std::vector<ThingPtr>{}; }

bool godShardHeroCanAdvance(int hero_cfg_id) { return godHooks().can_advance && godHooks().can_advance(hero_cfg_id); }

bool sellGodShards(const std::vector<int>& ids) { return godHooks().sell && godHooks().sell(ids); }

void DebrisProxy::Initialize() {
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &DebrisProxy::onHeroUpdate}, false);
    // A sync block without debris passes null, which SyncData ignores without notifying anyone.
    UserParts::setSyncReceiver(UserParts::SyncHolder::Debris,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    SyncData(block.has_debris() ? &block.debris() : nullptr);
                                }});
}

void DebrisProxy::SyncData(const ProtoMessage::MsgDebrisChangedResult* result) {
    if (!result) return;
    for (const auto& info : result->debris_infos()) {
        // Counts are totals, not increments: a stack of 5 that receives 3 now holds 3. A total
        // below 1 removes the entry, even if it was never held.
        if (info.count() < 1) {
            _dic___cfg_id___debris.erase(info.cfg_id());
        } else if (auto* stack = _dic___cfg_id___debris.find(info.cfg_id())) {
            (*stack)->count(info.count());
        } else {
            ProtoMessage::MsgThing msg;
            msg.set_thing_type(static_cast<int>(ThingType::Debris));
            msg.set_thing_id(info.cfg_id());
            msg.set_count(info.count());
            _dic___cfg_id___debris.set(info.cfg_id(), ThingFactory::create(msg));
        }
    }
    // Deletions come after the updates, so an id named in both lists ends up removed.
    for (int id : result->deleted_debris_cfg_id()) _dic___cfg_id___debris.erase(id);
    _OnUpdate();
}

void DebrisProxy::onDebrisSell(const std::vector<int>& ids) {
    for (int id : ids) _dic___cfg_id___debris.erase(id);
    _OnUpdate();
}

// Callers finish changing the map first, so listeners read the final stacks. They hear of the
// change before the dot is posted.
void DebrisProxy::_OnUpdate() {
    observer.update(static_cast<int>(ObserverCode::DEBRIS_CHANGE));
    CheckRedDot();
}

ThingPtr DebrisProxy::getDebrisInfo(int id) const {
    const auto* found = _dic___cfg_id___debris.find(id);
    return found ? *found : nullptr;
}

std::vector<ThingPtr> DebrisProxy::getLstDebrisHave() const {
    std::vector<ThingPtr> list;
    for (const auto& [id, stack] : _dic___cfg_id___debris)
        if (stack->count() > 0) list.push_back(stack);
    return list;
}

// Each id needs at least one shard. An empty list gives true, and a repeated id is simply tested
// again, so {7, 7} passes with a single shard of 7.
bool DebrisProxy::checkDebrisHave(const std::vector<int>& ids) const {
    for (int id : ids) {
        auto stack = getDebrisInfo(id);
        if (!stack || stack->count() < 1) return false;
    }
    return true;
}

// Needs the level open, a config row, a hero not yet owned and enough shards. With a
// position_count of 50, 49 shards give false and 50 give true.
bool DebrisProxy::ifHaveDebrisCanCompose(int id) const {
    if (!bagOpen()) return false;
    auto row = DebrisConfig::Get(id);
    if (!row) return false;
    if (ownsHero(id)) return false;
    auto stack = getDebrisInfo(id);
    return stack && stack->count() >= row->position_count;
}

// One composable stack is enough. God shards are kept elsewhere and do not count here.
bool DebrisProxy::ifHaveDebrisCanCompose() const {
    if (!bagOpen()) return false;
    for (const auto& [id, stack] : _dic___cfg_id___debris)
        if (ifHaveDebrisCanCompose(id)) return true;
    return false;
}

void DebrisProxy::CheckRedDot() {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::BAG_DEBRIS, ifHaveDebrisCanCompose());
    if (heroHooks().shards_changed) heroHooks().shards_changed();
}

void DebrisProxy::onHeroUpdate(const engine::Any& hero) {
    // An owned hero's shards compose nothing, so a new hero can take the bag's dot away.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::BAG_DEBRIS, ifHaveDebrisCanCompose());
    // Only the hero hook runs here, not shards_changed, because the stacks themselves are
    // unchanged.
    if (heroHooks().hero_changed) heroHooks().hero_changed(hero);
}

namespace DebrisCommand {

void initialize() {
    // The flag lasts as long as the process, while the proxy may be replaced on a start over. That
    // works because onDebrisChange looks the proxy up on every push instead of keeping a pointer
    // to it.
    static bool init = false;
    if (init) return;
    init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_DEBRIS_CHANGE,
                                          &onDebrisChange);
}

void requestDebrisInfo() {
    GameService::HttpPost<ProtoMessage::MsgDebrisChangedResult>(
        "lobby/out/get_debris_info", UserSession::packHttpParam({}),
        {&DebrisProxy::getInstance(),
         [](const ProtoMessage::MsgDebrisChangedResult& result) { DebrisProxy::getInstance().SyncData(&result); }},
        {}, false);
}

void requestDebrisSell(const std::vector<int>& ids) {
    std::string joined;
    // The separator goes before every id but the first, so 3 and 5 become "3|5".
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "|" : "") + std::to_string(ids[i]);
    // The ids are captured by value because the caller's vector may be gone when the reply
    // arrives. The stacks are removed only then, not when the request is sent.
    GameService::HttpPost(
        "lobby/out/debris_sell", UserSession::packHttpParam({{"debris_ids", joined}}),
        engine::Callback<void()>(&DebrisProxy::getInstance(), [ids] { DebrisProxy::getInstance().onDebrisSell(ids); }));
}

}  // namespace DebrisCommand
