/*
 * Sends the animal requests to the lobby server and feeds replies and pushed changes into
 * AnimalProxy, which holds the shared animal state. Login steps register the push handlers and
 * load the animals and their favorability. Replies are stored before any callback, effect or
 * observer runs, so those see the new data. Feeding and punishing also share a gate flag, closed
 * when the request is sent and opened again by success or failure, and compare the level before
 * and after to report a level-up.
 */
#include "Game/OutlandAnimal/AnimalCommand.h"

#include "Game/Common/GuideSignals.h"
#include "Game/Common/PushRead.h"
#include "Game/Login/LoginStartup.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/Player/UserSession.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"

namespace {

using ProtoMessage::MsgAnimalFavorabilityChangedResult;
using ProtoMessage::MsgAnimalInfoResult;
using ProtoMessage::MsgPunishmentAnimalResult;

// Initialising this constant is what registers the steps. The chain of && fixes their order, and a
// step is added only if the one before it returned true.
const bool kLoginSteps =
    LoginStartup::add("AnimalCommand.Initialize", [] { AnimalCommand::Initialize(); }) &&
    LoginStartup::addGate("AnimalCommand.ReloadAnimalData",
                          [](std::function<void()> done) {
                              // The reply re-posts the red dots through the follow-up steps.
                              AnimalCommand::ReloadAnimalData({&AnimalProxy::getInstance(), [done] { done(); }});
                          }) &&
    LoginStartup::add("AnimalCommand.ReloadAnimalFavorabilityData",
                      [] { AnimalCommand::ReloadAnimalFavorabilityData(); });

bool g_init = false;
engine::Callback<void(AnimalCommand::TrainEffect)> g_effects;

AnimalProxy& store() { return AnimalProxy::getInstance(); }

// Common path of the requests here: it adds the session's parameters to the fields and posts them.
// A request that passes no fail callback hands over an empty one.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done,
          GameService::LocalFailCallBack fail = {}) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), std::move(done), std::move(fail),
                             false, false, false);
}

// Pushes arrive as raw data and are parsed here, so the result code has to be checked by hand. A
// push with a failure code is dropped and the stored animals stay as they were.
void onAnimalChange(Tavrel::NetData& data) {
    MsgAnimalInfoResult result;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
    if (Utils::resultSuccess(result.result_code())) store().SyncAnimals(&result);
}

void onFavorabilityChange(Tavrel::NetData& data) {
    MsgAnimalFavorabilityChangedResult result;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
    if (Utils::resultSuccess(result.result_code())) store().SyncAniamlFavors(&result);
}

void play(AnimalCommand::TrainEffect effect) {
    // The player is optional: until one is set, training works the same but plays nothing.
    if (g_effects) g_effects(effect);
}

// An animal the store does not hold counts as level 0, so the comparisons after a reply need no
// special case.
int32_t levelOf(int32_t cid) {
    AnimalInfoPtr animal = store().GetAnimal(cid);
    return animal ? animal->level : 0;
}

// A training failure opens the gate again, and the usual handling of the code follows.
GameService::LocalFailCallBack reopenGate() {
    return {&store(), [](ServerShared::ResultCode code, const std::string& msg) {
                AnimalCommand::if_train_animal_can_request = true;
                return GuideSignals::onHttpFail(code, msg);
            }};
}

}  // namespace

namespace AnimalCommand {

void SetTrainEffectPlayer(engine::Callback<void(TrainEffect)> player) { g_effects = std::move(player); }

void Initialize() {
    // Login can run more than once in a process, and a second registration is skipped.
    if (g_init) return;
    g_init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_ANIMAL_CHANGE,
                                          {&store(), [](Tavrel::NetData& data) { onAnimalChange(data); }});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_ANIMAL_FAVORABILITY_CHANGE,
                                          {&store(), [](Tavrel::NetData& data) { onFavorabilityChange(data); }});
}

void ReloadAnimalData(Action succ_callback) {
    post<MsgAnimalInfoResult>("lobby/out/reload_animal_data", {},
                              {&store(), [succ_callback](const MsgAnimalInfoResult& result) {
                                   store().SyncAnimals(&result);
                                   // Runs after the sync, so the callback can read the reloaded
                                   // animals from the store. An empty callback is allowed.
                                   if (succ_callback) succ_callback();
                               }});
}

void RequestAnimalInfo(const std::string& aid) {
    post<MsgAnimalInfoResult>("lobby/out/get_animal_info", {{"aid", aid}},
                              {&store(), [](const MsgAnimalInfoResult& result) { store().SyncAnimals(&result); }});
}

void ReloadAnimalFavorabilityData() {
    post<MsgAnimalFavorabilityChangedResult>(
        "lobby/out/get_animal_favorability_info", {},
        {&store(), [](const MsgAnimalFavorabilityChangedResult& result) { store().SyncAniamlFavors(&result); }});
}

void RequestAcquireAnimal(int32_t anim_cfg_id, Action succ_callback) {
    post<MsgAnimalInfoResult>("lobby/out/acquire_animal", {{"anim_cfg_id", std::to_string(anim_cfg_id)}},
                              {&store(), [succ_callback](const MsgAnimalInfoResult& result) {
                                   store().SyncAnimals(&result);
                                   // Observers hear of the new animal before the caller's callback
                                   // runs; feeding and punishing do it the other way round.
                                   Observer::getInstance().update(ObserverCode::ANIMAL_ACQUIRE_UPDATE);
                                   if (succ_callback) succ_callback();
                               }});
}

void RequestFeedAnimal(int32_t anim_cfg_id, int32_t feed_cid, Action succ_callback) {
    // The level must be read before sending, since the reply overwrites the stored animal and the
    // old value would be lost.
    int32_t old_level = levelOf(anim_cfg_id);
    // Closes the gate until the answer is in. It is only set here, not tested, so a caller that
    // wants one training at a time has to look at it first.
    if_train_animal_can_request = false;
    post<MsgAnimalInfoResult>(
        "lobby/out/feed_animal", {{"anim_cfg_id", std::to_string(anim_cfg_id)}, {"feed_cid", std::to_string(feed_cid)}},
        {&store(),
         [anim_cfg_id, old_level, succ_callback](const MsgAnimalInfoResult& result) {
             store().SyncAnimals(&result);
             if (succ_callback) succ_callback();
             // The gate opens after the caller's callback, so code in that callback still finds it
             // closed.
             if_train_animal_can_request = true;
             // With a stored level of 3 before and 4 after the sync this is true; an unchanged
             // level gives false. The flag is also sent to the observers, which are notified on
             // every successful feed, levelled or not.
             bool levelled = old_level < levelOf(anim_cfg_id);
             if (levelled) play(TrainEffect::LevelUp);
             play(TrainEffect::Feed);
             Observer::getInstance().update(ObserverCode::ANIMAL_FEED_UPDATE, engine::Any(levelled));
         }},
        reopenGate());
}

void RequestPunishmentAnimal(int32_t anim_cfg_id, int32_t punish_cid, Action succ_callback) {
    int32_t old_level = levelOf(anim_cfg_id);
    if_train_animal_can_request = false;
    post<MsgPunishmentAnimalResult>(
        "lobby/out/punishment_animal",
        {{"anim_cfg_id", std::to_string(anim_cfg_id)}, {"punish_cid", std::to_string(punish_cid)}},
        {&store(),
         [anim_cfg_id, old_level, succ_callback](const MsgPunishmentAnimalResult& result) {
             // The animal part of this reply is optional. Protobuf's getter would return an empty
             // default message when it is absent, so the presence is tested and null is passed
             // instead.
             store().SyncAnimals(result.has_animal_result() ? &result.animal_result() : nullptr);
             if (succ_callback) succ_callback();
             if_train_animal_can_request = true;
             // The server decides how the punishment turned out: a reply that is not marked as a
             // punishment plays the feeding effect. Here the level-up effect follows the training
             // effect, while feeding plays it first.
             play(result.is_punish() ? TrainEffect::Punish : TrainEffect::Feed);
             bool levelled = old_level < levelOf(anim_cfg_id);
             if (levelled) play(TrainEffect::LevelUp);
             Observer::getInstance().update(ObserverCode::ANIMAL_PUNISHMENT_UPDATE, engine::Any(levelled));
         }},
        reopenGate());
}

// Shares the reply type of the acquire request but posts no observer code, so a screen that must
// react to the claimed reward passes a callback.
void RequestGetAcquireReward(int32_t anim_cfg_id, Action succ_callback) {
    post<MsgAnimalInfoResult>("lobby/out/get_acquire_reward", {{"anim_cfg_id", std::to_string(anim_cfg_id)}},
                              {&store(), [succ_callback](const MsgAnimalInfoResult& result) {
                                   store().SyncAnimals(&result);
                                   if (succ_callback) succ_callback();
                               }});
}

}  // namespace AnimalCommand
