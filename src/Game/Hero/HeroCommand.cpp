/*
 * Sends the hero requests over HTTP and feeds their replies, the server pushes and the hero part
 * of user sync blocks into the one HeroProxy store. initialize connects the pushes and asks for
 * the first roster. Most roster replies pass through syncReply, while awakening, awake experience,
 * attributes and talents have store methods of their own. Level-ups take two stages:
 * RequestHeroLevelUp checks and may ask the player, then _RequestHeroLevelUp sends under a static
 * flag that holds back a second request until the first is answered.
 */
#include "Game/Hero/HeroCommand.h"

#include "BlendProtocol.pb.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "engine/core/Log.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/TransportRetry.h"

using ProtoMessage::MsgHeroAttributeResult;
using ProtoMessage::MsgHeroInfoResult;
using ProtoMessage::MsgHeroTalentInfo;
using ServerShared::ResultCode;

namespace {

HeroProxy& store() { return HeroProxy::getInstance(); }

// Shared by the roster replies and the roster push. It passes false as the second argument; only
// reloadHeroData passes true.
void syncReply(const MsgHeroInfoResult& reply) { store().SyncHeros(&reply, false); }

bool levelUpFailed(ResultCode code, const std::string& msg) {
    // A failed level-up must not block the next one; the guide and standard failure handling still run.
    HeroCommand::level_up_sync_data_success = true;
    return GuideSignals::onHttpFail(code, msg);
}

// The player holds `need` of a money or goods kind; when short, the how-to-get dialog opens.
bool checkMoneyEnough(ServerShared::MoneyType type, int64_t need) {
    return Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int32_t>(type), need, true);
}

bool checkGoodsEnough(int32_t goods_id, int64_t need) {
    return Utils::checkThingEnough(ServerShared::ThingType::Goods, goods_id, need, true);
}
}  // namespace

void HeroCommand::initialize() {
    // A second run would register both pushes and attach the level observer again, so only the
    // first call has an effect.
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_HERO_CHANGE,
                                          {[](Tavrel::NetData& data) { onHeroChangePush(data.readString()); }});
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_HERO_ATTRIBUTE_CHANGE,
                                          {[](Tavrel::NetData& data) { onHeroAttributePush(data.readString()); }});
    // The heroes a sync block carries (a skin worn, a level gained) change the roster like a hero reply.
    UserParts::setSyncReceiver(UserParts::SyncHolder::Heroes, {[](const ProtoMessage::MsgUserSyncData& block) {
                                   // A block without heroes is passed on as null, which keeps it
                                   // distinct from a block that carries an empty hero message.
                                   store().SyncHeros(block.has_heros() ? &block.heros() : nullptr, false);
                               }});
    // Asks for the roster once at start; the observer attached next asks again whenever the
    // player's level changes.
    requestHeroInfoInBattle();
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {&HeroCommand::requestHeroInfoInBattle}, false);
}

void HeroCommand::onHeroChangePush(const std::string& base64) {
    MsgHeroInfoResult message;
    Tavrel::NetUtil::parseFromHttpStr(base64, message);
    // Only a message with a successful result code reaches the store; a failed one leaves the
    // roster as it is.
    if (!Utils::resultSuccess(message.result_code())) return;
    syncReply(message);
}

void HeroCommand::onHeroAttributePush(const std::string& base64) {
    MsgHeroAttributeResult message;
    Tavrel::NetUtil::parseFromHttpStr(base64, message);
    if (!Utils::resultSuccess(message.result_code())) return;
    store().SyncHeroAttribute(&message);
}

// The unused argument gives this the signature an observer handler needs, so the level-change
// event can call it directly.
void HeroCommand::requestHeroInfoInBattle(const engine::Any&) {
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/get_hero_info_in_battle", User::packHttpParam(), {&syncReply},
                                             {}, false, false, false);
}

void HeroCommand::reloadHeroData(Action callback) {
    auto done = [callback](const MsgHeroInfoResult& reply) {
        // The store takes the reply before the callback runs, so the callback can read the
        // reloaded heroes. The awake, level-up and talent requests do it the other way round.
        store().SyncHeros(&reply, true);
        callback();
    };
    auto failed = [callback](ResultCode code, const std::string&) {
        // Hands over a closure that repeats this whole call with the same callback, so a retry
        // that succeeds still reaches the caller who asked first.
        Tavrel::retryAfterTransportFailure(code, {&store(), [callback] { reloadHeroData(callback); }});
        return false;
    };
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/reload_hero_data", User::packHttpParam(), {&store(), done},
                                             {&store(), failed}, !User::in_create_guide, true, true);
}

void HeroCommand::requestAddHeroToBattle(const std::string& hid) {
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/add_hero_to_battle", User::packHttpParam({{"hid", hid}}),
                                             {&syncReply}, {&GuideSignals::onHttpFail}, true, true, true);
}

void HeroCommand::requestRemoveHeroFromBattle(const std::string& hid) {
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/remove_hero_from_battle", User::packHttpParam({{"hid", hid}}),
                                             {&syncReply}, {}, true, true, true);
}

void HeroCommand::requestHeroInfo(const std::string& hid) {
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/get_hero_info", User::packHttpParam({{"hid", hid}}),
                                             {&syncReply}, {&GuideSignals::onHttpFail}, false, false, false);
}

void HeroCommand::requestHeroAttribute(const std::string& hid) {
    GameService::HttpPost<MsgHeroAttributeResult>(
        "lobby/out/get_hero_attribute", User::packHttpParam({{"hid", hid}}),
        {[](const MsgHeroAttributeResult& reply) { store().SyncHeroAttribute(&reply); }}, {}, false, false, false);
}

void HeroCommand::requestOtherHeroAttribute(const std::string& uid_other, const std::string& hid_other,
                                            AttributeCallback done) {
    // Returns before anything is sent, so done is not called for the player's own uid.
    if (uid_other == User::uid) return;
    GameService::HttpPost<MsgHeroAttributeResult>(
        "lobby/out/get_other_user_hero_attribute_info",
        User::packHttpParam({{"uid_other", uid_other}, {"hid_other", hid_other}}), std::move(done));
}

void HeroCommand::addHeroAwakeExp(const std::string& hid, int32_t gift_id) {
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/add_hero_awake_exp",
                                             User::packHttpParam({{"hid", hid}, {"gift_id", std::to_string(gift_id)}}),
                                             {[](const MsgHeroInfoResult& reply) { store().onAddHeroAwakeExp(reply); }},
                                             {&GuideSignals::onHttpFail}, false, false, false);
}

void HeroCommand::requestHeroAwake(const std::string& hid, Action callback) {
    auto done = [callback](const MsgHeroInfoResult& reply) {
        // Runs before the store handles the reply: a callback that reads the hero from the store
        // does not see this awakening yet, and one that needs the new values must not rely on the
        // store here.
        callback();
        store().onAwakeSuccess(reply);
    };
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/hero_awake_request", User::packHttpParam({{"hid", hid}}),
                                             {&store(), done}, {&GuideSignals::onHttpFail}, true, true, true);
}

// Runs the checks from cheap to costly for the player: ownership, level cap, level rows,
// experience, then material. Each refusal ends the call without sending a request and without
// calling the callback.
void HeroCommand::RequestHeroLevelUp(const std::string& hid, int32_t level_add, Action callback) {
    HeroRef hero = store().getHero(hid);
    if (!hero) return Utils::alertCode(ResultCode::HERO_UNHAVE);
    // The cap comes from the awake row of the hero's quality level and present awake count, so
    // awakening is what moves the cap.
    engine::Ptr<HeroAwakeConfig> awake =
        HeroAwakeConfigManager::getInstance().getConfig(hero->quality_level(), hero->awake_info->awake());
    if (!awake) return Utils::alertCode(ResultCode::HERO_LEVEL_MAX);
    int32_t bonus = 0;
    // Only an advanced hero gets extra levels, taken from the god-awake row of its god-hero
    // quality level.
    if (hero->if_advance) {
        engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero->cid);
        engine::Ptr<HeroGodAwakeConfig> god_awake =
            god ? HeroGodAwakeConfigManager::getInstance().getConfig(god->quality_level, hero->awake_info->god_awake())
                : nullptr;
        // A missing row here is a table error rather than a limit the player has reached, so it is
        // thrown and not shown as an alert.
        if (!god_awake) throw ServerShared::ResultCodeException(ResultCode::CONFIG_ERROR);
        // Values below 1 count as 0, so a row can raise the cap but not lower it.
        bonus = god_awake->level_increase() >= 1 ? god_awake->level_increase() : 0;
    }
    // The cap itself may be reached: with level_max 100 and a bonus of 20, a hero at 118 may gain
    // 2 levels but not 3.
    if (hero->level + level_add > awake->level_max() + bonus) return Utils::alertCode(ResultCode::HERO_LEVEL_MAX);

    int64_t exp_need = 0, goods_need = 0;
    engine::Ptr<HeroLevelConfig> current;
    // Each row holds the cost of leaving its level. From level 10 with level_add 3 the sums take
    // rows 10, 11 and 12, and the target below is row 13, whose own cost is not counted.
    for (int32_t level = hero->level; level < hero->level + level_add; ++level) {
        engine::Ptr<HeroLevelConfig> row = HeroLevelConfig::Get(level);
        if (!row) return Utils::alertCode(ResultCode::HERO_LEVEL_MAX);
        if (!current) current = row;
        exp_need += row->hero_exp_need;
        goods_need += row->hero_core_need;
    }
    engine::Ptr<HeroLevelConfig> target = HeroLevelConfig::Get(hero->level + level_add);
    // current stays null when the loop did not run, so a level_add of 0 or less ends here.
    if (!current || !target) return Utils::alertCode(ResultCode::HERO_LEVEL_MAX);
    if (!checkMoneyEnough(ServerShared::MoneyType::HERO_EXP, exp_need)) return;
    // With no material to spend there is nothing to confirm, and the request goes out at once.
    if (goods_need <= 0) return _RequestHeroLevelUp(hid, level_add, callback);
    if (!checkGoodsEnough(Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE, goods_need)) return;
    // The request is sent only when the screen calls back. The closure holds its own copies of the
    // id, the level count and the callback, because this call has returned by then.
    Tavrel::openScreen(HeroLevelUpScreen{
        current.get(), target.get(), exp_need, goods_need, {&store(), [hid, level_add, callback] {
                                                                _RequestHeroLevelUp(hid, level_add, callback);
                                                            }}});
}

void HeroCommand::_RequestHeroLevelUp(const std::string& hid, int32_t level_add, Action callback) {
    // While a level-up is unanswered, a further one is dropped silently: no request, no alert, no
    // callback. Both the reply and levelUpFailed set the flag again; a new way out of the request
    // must do so too, or level-ups stay blocked.
    if (!level_up_sync_data_success) return;
    level_up_sync_data_success = false;
    auto done = [callback](const MsgHeroInfoResult& reply) {
        callback();
        syncReply(reply);
        // Released last, once the store has the new level. A level-up sent from inside the
        // callback is therefore still dropped.
        level_up_sync_data_success = true;
    };
    GameService::HttpPost<MsgHeroInfoResult>(
        "lobby/out/hero_level_up", User::packHttpParam({{"hid", hid}, {"level_add", std::to_string(level_add)}}),
        {&store(), done}, {&levelUpFailed}, false, false, false);
}

void HeroCommand::RequestHeroTalentInfo(TalentCallback callback) {
    auto done = [callback](const MsgHeroTalentInfo& reply) {
        // The caller gets the reply itself, since the store takes the new talents only afterwards.
        callback(reply);
        store().set_hero_talent(reply);
    };
    GameService::HttpPost<MsgHeroTalentInfo>("lobby/out/hero_talent_get_all", User::packHttpParam(), {&store(), done},
                                             {}, false, false, false);
}

void HeroCommand::RequestHeroTalentLevelUp(ServerShared::HeroTalent talent, TalentCallback callback) {
    auto done = [callback](const MsgHeroTalentInfo& reply) {
        callback(reply);
        store().set_hero_talent(reply);
    };
    GameService::HttpPost<MsgHeroTalentInfo>(
        "lobby/out/hero_talent_level_up",
        User::packHttpParam({{"talent_type", std::to_string(static_cast<int32_t>(talent))}}), {&store(), done}, {},
        false, false, false);
}

void HeroCommand::requestComposeHero(int32_t hero_cfg_id,
                                     std::function<void(const ProtoMessage::MsgHeroInfoResult&)> done) {
    // The custom gift waits until the compose scene has been seen.
    letOffersThrough(false, true);
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/compose_hero",
                                             User::packHttpParam({{"hero_cfg_id", hero_cfg_id}}),
                                             {&store(),
                                              [done](const MsgHeroInfoResult& result) {
                                                  // A reply without heroes skips both the follow-up
                                                  // request and heroComposed, but done still runs.
                                                  if (result.hero_infos_size() > 0) {
                                                      requestHeroInfo(result.hero_infos(0).hid());
                                                      heroComposed();
                                                  }
                                                  // An empty std::function throws when called, and
                                                  // done is empty by default.
                                                  if (done) done(result);
                                              }},
                                             {&store(), [](ServerShared::ResultCode, const std::string&) {
                                                  // No compose scene follows a failure, so the hold
                                                  // placed before the request has to be lifted here.
                                                  letOffersThrough(true, false);
                                                  return false;
                                              }});
}
