/*
 * Holds the player's god shards and answers whether a hero can advance or take a god-awake level.
 * The info reply, the push and the user sync meet in SyncData, while a sale ends in
 * OnGodDebrisSell; both finish in _OnUpdate, which signals the observers and then rechecks the red
 * dots. Replies about heroes go on to HeroProxy and leave the shard store as it is. The requests
 * keep no state of their own and look the proxy up when a reply arrives.
 */
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"

#include "BlendProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
using ServerShared::LevelOpenID;

// The && chain registers the steps in this order while the program's statics are built; a false
// from one add would leave out the steps after it.
const bool kSteps =
    LoginStartup::add("HeroGodAwakeProxy.Initialize", [] { HeroGodAwakeProxy::getInstance().Initialize(); }) &&
    LoginStartup::add("HeroGodAwakeCommand.initialize", [] { HeroGodAwakeCommand::initialize(); }) &&
    LoginStartup::add("HeroGodAwakeCommand.RequestGodDebrisInfo", [] { HeroGodAwakeCommand::RequestGodDebrisInfo(); });

bool levelOpen(LevelOpenID id) { return Utils::CheckLevelOpen(static_cast<int32_t>(id)); }

// A missing stack counts as 0, so callers need not tell "none held" from "no entry".
int countOf(const ThingPtr& stack) { return stack ? stack->count() : 0; }

HeroGodAwakeProxy& proxy() { return HeroGodAwakeProxy::getInstance(); }

void onGodDebrisChange(Tavrel::NetData& data) { HeroGodAwakeCommand::onGodDebrisChangePush(data.readString()); }

// The bag's shard tab, a shard's detail and the shard sale show the god shards from this store.
const GodShards kBagGodShards{{
    .held = +[] { return proxy().GetLstGodDebrisHave(); },
    .can_advance = +[](int hero_cfg_id) { return proxy().IfHaveHeroCanAdvance(hero_cfg_id); },
    .sell =
        +[](const std::vector<int>& ids) {
            // One id without shards refuses the whole sale and nothing is sent. True means only
            // that the request went out; the stacks leave the store when the success reply comes.
            if (!proxy().CheckGodDebrisHave(ids)) return false;
            HeroGodAwakeCommand::RequestGodDebrisSell(ids);
            return true;
        },
}};
}  // namespace

HeroGodAwakeProxy& HeroGodAwakeProxy::getInstance() {
    return engine::instanceUntilStartOver<HeroGodAwakeProxy>([] { return new HeroGodAwakeProxy; });
}

void HeroGodAwakeProxy::Initialize() {
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroGodAwakeProxy::_onHeroUpdate}, false);
    UserParts::setSyncReceiver(UserParts::SyncHolder::GodDebris,
                               {this, [this](const ProtoMessage::MsgUserSyncData& block) {
                                    // A sync block without god shards gives null, so SyncData
                                    // returns before the signal and the red dot recheck.
                                    SyncData(block.has_god_debris() ? &block.god_debris() : nullptr);
                                }});
}

void HeroGodAwakeProxy::_onHeroUpdate(const engine::Any& hero) {
    // Any other payload is ignored. One hero changed, so only its red dot is rechecked.
    if (hero.is<HeroRef>()) CheckRedDot(hero.get<HeroRef>().get());
}

void HeroGodAwakeProxy::SyncData(const ProtoMessage::MsgGodDebrisChangedResult* result) {
    if (!result) return;
    // Counts are applied before deletions, so an id in both lists ends up removed. The signal
    // comes last, so that observers see the finished state.
    _UnpackGodDebrisInfos(result->god_debris_infos());
    _RemoveGodDebris({result->deleted_god_debris_cfg_id().begin(), result->deleted_god_debris_cfg_id().end()});
    _OnUpdate();
}

void HeroGodAwakeProxy::_UnpackGodDebrisInfos(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgGodDebrisInfo>& infos) {
    for (const auto& info : infos) {
        // Counts in the message are totals, not differences: a stack of 30 that arrives with count
        // 12 becomes 12, and with count 0 its entry goes.
        if (info.count() < 1) {
            _dic___cfg_id___god_debris.erase(info.cfg_id());
        } else if (auto* stack = _dic___cfg_id___god_debris.find(info.cfg_id())) {
            (*stack)->count(info.count());
        } else {
            // A new stack is built from text of the form type:id:count, so id 7 with count 30 ends
            // in ":7:30". The store's key and the id in the text must be the same.
            _dic___cfg_id___god_debris.set(
                info.cfg_id(),
                ThingFactory::create(std::to_string(static_cast<int>(ThingType::GodDebris)) + ":" +
                                     std::to_string(info.cfg_id()) + ":" + std::to_string(info.count())));
        }
    }
}

void HeroGodAwakeProxy::_RemoveGodDebris(const std::vector<int>& ids) {
    for (int id : ids) _dic___cfg_id___god_debris.erase(id);
}

void HeroGodAwakeProxy::OnGodDebrisSell(const std::vector<int>& ids) {
    _RemoveGodDebris(ids);
    _OnUpdate();
}

// Runs once per message or sale, not per id, so a change of many stacks sends one signal.
void HeroGodAwakeProxy::_OnUpdate() {
    Observer::getInstance().update(ObserverCode::GOD_DEBRIS_CHANGE);
    CheckRedDot();
}

void HeroGodAwakeProxy::OnHeroAdvanceSuccess(const ProtoMessage::MsgHeroInfoResult& result) {
    // The first hero is read below, so an empty reply has to leave here.
    if (result.hero_infos_size() < 1) return;
    // The heroes are stored before the skins are requested, so listeners of OnAdvanceSkinsLoaded
    // find the hero already advanced. The id is copied out because the callback can outlive the
    // reply.
    HeroProxy::getInstance().SyncHeros(&result, false);
    const int32_t cid = result.hero_infos(0).cid();
    HeroSkinCommand::RequestHeroSkinInfo({this, [this, cid] { OnAdvanceSkinsLoaded(cid); }});
}

void HeroGodAwakeProxy::OnGodAwakeSuccess(const ProtoMessage::MsgHeroInfoResult& result) {
    if (result.hero_infos_size() > 0) HeroProxy::getInstance().SyncHeros(&result, false);
}

ThingPtr HeroGodAwakeProxy::GetGodDebrisInfo(int hero_cid) const {
    const auto* found = _dic___cfg_id___god_debris.find(hero_cid);
    return found ? *found : nullptr;
}

std::vector<ThingPtr> HeroGodAwakeProxy::GetLstGodDebrisHave() const {
    std::vector<ThingPtr> list;
    for (const auto& [id, stack] : _dic___cfg_id___god_debris)
        if (countOf(stack) > 0) list.push_back(stack);
    return list;
}

// Each id is checked by itself, so an id listed twice passes with a single shard.
bool HeroGodAwakeProxy::CheckGodDebrisHave(const std::vector<int>& ids) const {
    for (int id : ids)
        if (countOf(GetGodDebrisInfo(id)) < 1) return false;
    return true;
}

bool HeroGodAwakeProxy::IfHaveHeroCanAdvance() const {
    if (!levelOpen(LevelOpenID::DEBRIS_BAG)) return false;
    for (const auto& [id, stack] : _dic___cfg_id___god_debris)
        if (IfHaveHeroCanAdvance(id)) return true;
    return false;
}

// A shard stack's id is also its hero's config id, so one number finds the shard row, the hero and
// the stack. Having enough shards is not sufficient: the hero must be owned and both features
// open.
bool HeroGodAwakeProxy::IfHaveHeroCanAdvance(int god_debris_id) const {
    if (!levelOpen(LevelOpenID::DEBRIS_BAG) || !levelOpen(LevelOpenID::HERO_ADVANCE)) return false;
    if (!GodHeroConfig::IsOpen(god_debris_id)) return false;
    engine::Ptr<GodDebrisConfig> row = GodDebrisConfig::Get(god_debris_id);
    if (!row) return false;
    HeroRef hero = HeroProxy::getInstance().getHero(static_cast<int32_t>(god_debris_id));
    if (!hero || hero->if_advance) return false;
    ThingPtr stack = GetGodDebrisInfo(god_debris_id);
    // With a position_count of 30, a stack of 29 fails and one of 30 passes.
    return stack && stack->count() >= row->position_count;
}

// Asks for HERO_ADVANCE only, while the check by shard id also needs DEBRIS_BAG. The main hero is
// refused, and so is a hero without awake_info, which is read further down.
bool HeroGodAwakeProxy::IfHeroCanGodAwake(const HeroInfo* hero) const {
    if (!levelOpen(LevelOpenID::HERO_ADVANCE) || !hero || !hero->awake_info || hero->is_main_hero) return false;
    ThingPtr stack = GetGodDebrisInfo(hero->cid);
    if (!stack) return false;
    const HeroAwakeInfo& awake = *hero->awake_info;
    // Stands before the advance branch, so a hero at its maximum is refused whether or not it has
    // advanced.
    if (awake.god_awake() >= awake.god_awake_max()) return false;
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero->cid);
    engine::Ptr<GodDebrisConfig> row = GodDebrisConfig::Get(hero->cid);
    if (!god || !god->is_open || !row) return false;
    // Before the advance only shards count; gold and the awake count matter for the levels after
    // it.
    if (!hero->if_advance) return stack->count() >= row->position_count;
    // The row of the level to be reached holds its price. At god-awake level 2 the row for 3 is
    // read, and the hero's awake count must be at least 3; a missing row means no further step.
    engine::Ptr<HeroGodAwakeConfig> next =
        HeroGodAwakeConfigManager::getInstance().getConfig(god->quality_level, awake.god_awake() + 1);
    return next && User::coin >= next->coin_need && awake.god_awake() < awake.awake() &&
           stack->count() >= next->stone_need;
}

void HeroGodAwakeProxy::CheckRedDot() {
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) CheckRedDot(hero.get());
}

void HeroGodAwakeProxy::CheckRedDot(const HeroInfo* hero) {
    if (!hero) return;
    // The result is posted when false too, which clears a dot that no longer applies. The hero's
    // config id as text keeps the dots of different heroes apart.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_GOD_AWAKE_BUTTON, IfHeroCanGodAwake(hero), {},
                                                std::to_string(hero->cid));
}

namespace HeroGodAwakeCommand {

void initialize() {
    // Lets repeated calls register the push only once. That is enough because the handler is a
    // free function that fetches the current proxy on each push.
    static bool init = false;
    if (init) return;
    init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_GOD_DEBRIS_CHANGE,
                                          &onGodDebrisChange);
}

void onGodDebrisChangePush(const std::string& base64) {
    ProtoMessage::MsgGodDebrisChangedResult result;
    Tavrel::NetUtil::parseFromHttpStr(base64, result);
    // A push with a failed result code changes no stack and sends no signal.
    if (!Utils::resultSuccess(result.result_code())) return;
    proxy().SyncData(&result);
}

void RequestGodDebrisInfo() {
    GameService::HttpPost<ProtoMessage::MsgGodDebrisChangedResult>(
        "lobby/out/get_god_debris_info", User::packHttpParam({}),
        {&proxy(), [](const ProtoMessage::MsgGodDebrisChangedResult& result) { proxy().SyncData(&result); }}, {},
        false);
}

void RequestGodDebrisSell(const std::vector<int>& ids) {
    std::string joined;
    // Ids 7 and 9 become "7|9"; the first gets no separator.
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "|" : "") + std::to_string(ids[i]);
    // The success callback receives no data, so the ids are captured by value to know later which
    // stacks to remove.
    GameService::HttpPost("lobby/out/god_debris_sell", User::packHttpParam({{"debris_ids", joined}}),
                          engine::Callback<void()>(&proxy(), [ids] { proxy().OnGodDebrisSell(ids); }), {}, true, false,
                          true);
}

void RequestHeroAdvance(const std::string& hid, Done callback) {
    GameService::HttpPost<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_advance",
                                                           User::packHttpParam({{"hid", hid}}),
                                                           {&proxy(),
                                                            [callback](const ProtoMessage::MsgHeroInfoResult& result) {
                                                                proxy().OnHeroAdvanceSuccess(result);
                                                                // Does not wait for the skin reply that
                                                                // OnHeroAdvanceSuccess asks for; code that needs the
                                                                // new skins listens to OnAdvanceSkinsLoaded.
                                                                if (callback) callback();
                                                            }},
                                                           {}, false);
}

// Unlike the other requests here, this one passes a failure handler, so the guide hears when the
// call fails. The success callback does not run then.
void RequestHeroGodAwake(const std::string& hid, Done callback) {
    GameService::HttpPost<ProtoMessage::MsgHeroInfoResult>("lobby/out/hero_god_awake",
                                                           User::packHttpParam({{"hid", hid}}),
                                                           {&proxy(),
                                                            [callback](const ProtoMessage::MsgHeroInfoResult& result) {
                                                                proxy().OnGodAwakeSuccess(result);
                                                                if (callback) callback();
                                                            }},
                                                           {&GuideSignals::onHttpFail}, false);
}

}  // namespace HeroGodAwakeCommand

namespace {
// Lets the general item checks count god shards by reading this store; a hero without a stack
// counts as 0.
const Utils::ThingCount kGodDebris{ServerShared::ThingType::GodDebris, [](int32_t id) -> int64_t {
                                       ThingPtr stack = HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(id);
                                       return stack ? stack->count() : 0;
                                   }};
}  // namespace
