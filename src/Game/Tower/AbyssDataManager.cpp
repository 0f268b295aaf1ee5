/*
 * Keeps the client's copy of the abyss run level with the server's replies. A reply that decodes
 * ends in OnDataUpdate, which replaces the state, rebuilds the branches and finds out whether a
 * layer was just closed. Handle takes raw text and lets the branch decode it, because a fight
 * answers with another message type than a shop or spring. Callbacks run after the new state is in
 * place, except OnFightResult, which runs before it. The entrance's red dot is separate and rests
 * on a locally stored time.
 */
#include "Game/Tower/AbyssDataManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Tower/AbyssConfigs.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
// Static initialisation only registers the step; the lambda puts off touching the manager until
// the step runs.
const bool kStartup =
    LoginStartup::add("AbyssDataManager.Initialize", [] { AbyssDataManager::Instance().Initialize(); });

AbyssDataManager& abyss() { return AbyssDataManager::Instance(); }

// Turns a parsing exception into false. The message must not be used after that.
template <class T>
bool decode(const std::string& text, T& message) {
    try {
        Tavrel::NetUtil::parseFromHttpStr(text, message);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Empty text counts as blank too. The unsigned char parameter matters, since isspace is undefined
// for negative values.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The state is applied before the callback, so the callback already reads the new values.
GameService::SuccessCallBack<ProtoMessage::MsgUserAbyssFullInfo> applyThen(engine::Callback<void()> callback) {
    return {&abyss(), [callback](const ProtoMessage::MsgUserAbyssFullInfo& info) {
                abyss().OnDataUpdate(info);
                if (callback) callback();
            }};
}
}  // namespace

// ---- branches

AbyssBranchInfoFight::AbyssBranchInfoFight(int32_t index, const ProtoMessage::MsgAbyssBranch& msg)
    : difficulty(msg.info()), award(msg.info4()), _idx(index) {
    // Ids and healths are parallel lists, and the health list may be shorter: with three ids and
    // two healths, the third enemy gets 1000.
    for (int i = 0; i < msg.info2_size(); ++i)
        enemys.emplace_back(msg.info2(i), i < msg.info3_size() ? msg.info3(i) : AbyssDataManager::kFullHp);
}

bool AbyssBranchInfoFight::OnHandleResult(const std::string& reply) {
    ProtoMessage::MsgAbyssFightResult result;
    if (!decode(reply, result)) return false;
    // The scene's callback may clear itself (its hide step) while it runs: call a copy.
    if (auto show = abyss().OnFightResult) show(difficulty, result);
    // Applied second, so the callback above still sees the state from before the fight. This call
    // also drops the list's hold on this very branch; the copy held by Handle keeps it alive until
    // the return.
    abyss().OnDataUpdate(result.full_info());
    return true;
}

// shared_from_this needs an object already owned by a shared pointer, which the factory's
// make_shared provides. It returns the base type, hence the cast.
void AbyssBranchInfoFight::Show(IAbyssBranchUI& card) {
    card.ShowFightBranch(std::static_pointer_cast<AbyssBranchInfoFight>(shared_from_this()));
}

AbyssBranchInfoShop::AbyssBranchInfoShop(int32_t index, const ProtoMessage::MsgAbyssBranch& msg)
    : shop_items(msg.info1().begin(), msg.info1().end()), _idx(index) {}

bool AbyssBranchInfoShop::OnHandleResult(const std::string& reply) {
    ProtoMessage::MsgUserAbyssFullInfo info;
    if (!decode(reply, info)) return false;
    abyss().OnDataUpdate(info);
    return true;
}

void AbyssBranchInfoShop::Show(IAbyssBranchUI& card) {
    card.ShowShopBranch(std::static_pointer_cast<AbyssBranchInfoShop>(shared_from_this()));
}

bool AbyssBranchInfoSpring::OnHandleResult(const std::string& reply) {
    ProtoMessage::MsgUserAbyssFullInfo info;
    if (!decode(reply, info)) return false;
    abyss().OnDataUpdate(info);
    return true;
}

void AbyssBranchInfoSpring::Show(IAbyssBranchUI& card) {
    card.ShowSpringBranch(std::static_pointer_cast<AbyssBranchInfoSpring>(shared_from_this()));
}

std::shared_ptr<IAbyssBranchInfo> AbyssBranchInfoFactory::Create(int32_t index,
                                                                 const ProtoMessage::MsgAbyssBranch& msg) {
    using T = ServerShared::AbyssBranchType;
    // The enum has a fixed underlying type, so casting an unknown number is well defined and
    // matches no case.
    switch (static_cast<T>(msg.type())) {
        case T::FIGHT:
            return std::make_shared<AbyssBranchInfoFight>(index, msg);
        case T::SHOP:
            return std::make_shared<AbyssBranchInfoShop>(index, msg);
        case T::SPRING:
            return std::make_shared<AbyssBranchInfoSpring>(index);
        case T::BOSS:
            return std::make_shared<AbyssBranchInfoBoss>(index, msg);
    }
    // OnDataUpdate stores this null as well, which keeps list positions equal to the server's
    // indexes. ForEachBranch can therefore hand out a null branch.
    return nullptr;
}

// ---- state

AbyssDataManager& AbyssDataManager::Instance() {
    // The constructor is private; the lambda may call it because it is written inside a member
    // function.
    return engine::instanceUntilStartOver<AbyssDataManager>([] { return new AbyssDataManager; });
}

void AbyssDataManager::Initialize() {
    _CheckRedDot();
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &AbyssDataManager::_CheckRedDot}, false);
}

// The user id in the key keeps accounts on one device apart.
std::string AbyssDataManager::redDotKey() const { return UserSession::uid + "ABYSS_TIMESTAMP"; }

// This only ever raises the dot; OnUserEnterAbyss lowers it. It runs once at startup and again on
// each day change.
void AbyssDataManager::_CheckRedDot(const engine::Any&) {
    if (!Utils::CheckFunctionOpen("abyss") || !LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::ABYSS))
        return;
    // A stored time equal to or later than today's leaves the dot as it is.
    if (Tavrel::LocalData::getInstance().getInt(redDotKey()) < Tavrel::TimeUtil::getTimeOfToday())
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ABYSS_ENTRANCE, true);
}

void AbyssDataManager::OnUserEnterAbyss() {
    Tavrel::LocalData::getInstance().setInt(redDotKey(), Tavrel::TimeUtil::now());
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::ABYSS_ENTRANCE, false);
}

void AbyssDataManager::ReloadData(engine::Callback<void()> callback) {
    GameService::HttpPost<ProtoMessage::MsgUserAbyssFullInfo>("lobby/out/abyss_get_info", UserSession::packHttpParam(),
                                                              applyThen(std::move(callback)), {}, true, true, true);
}

void AbyssDataManager::Handle(const std::shared_ptr<IAbyssBranchInfo>& branch, const std::string& param,
                              engine::Callback<void()> callback) {
    // The branch list can hold nulls, so this is a normal case: no request is sent and no callback
    // runs.
    if (!branch) return;
    // The reply rebuilds the branch list; the request keeps its own hold on the branch it answers.
    std::shared_ptr<IAbyssBranchInfo> held = branch;
    GameService::HttpPost<std::string>("lobby/out/abyss_handle",
                                       UserSession::packHttpParam({{"idx", branch->idx()}, {"param", param}}),
                                       {this,
                                        [this, held, callback](const std::string& reply) {
                                            // A reply that does not decode ends here, with neither
                                            // the callback nor OnHandle called.
                                            if (!held->OnHandleResult(reply)) return;
                                            if (callback) callback();
                                            // A copy is called because the handler may clear or
                                            // replace OnHandle while it runs, which would destroy
                                            // the function being executed.
                                            if (auto handled = OnHandle) handled();
                                        }},
                                       {}, true, true, true);
}

void AbyssDataManager::ChooseHalidom(int32_t option) {
    GameService::HttpPost<ProtoMessage::MsgUserAbyssFullInfo>(
        "lobby/out/abyss_halidom", UserSession::packHttpParam({{"idx", option}}),
        {this,
         [this, option](const ProtoMessage::MsgUserAbyssFullInfo& info) {
             OnDataUpdate(info);
             // The option is the one sent with the request, not one read from the reply. The
             // handler is copied for the same reason as in Handle.
             if (auto chosen = OnHalidomChoose) chosen(option);
         }},
        {}, true, false, true);
}

void AbyssDataManager::UseGoods(int32_t type, int32_t hero_config_id, engine::Callback<void()> callback) {
    GameService::HttpPost<ProtoMessage::MsgUserAbyssFullInfo>(
        "lobby/out/abyss_use_goods",
        UserSession::packHttpParam({{"type", type}, {"target_hero_config_id", hero_config_id}}),
        applyThen(std::move(callback)), {}, true, false, true);
}

void AbyssDataManager::OnDataUpdate(const ProtoMessage::MsgUserAbyssFullInfo& info) {
    // GetHalidoms and GetHalidomOptions return references into this message, so a reference taken
    // earlier does not keep the old contents past this line.
    _raw_info = info;
    step = info.base().step();
    enemy_fight_power = info.base().enemy_fight_power();
    enemy_level = info.base().enemy_level();
    std::vector<std::shared_ptr<IAbyssBranchInfo>> branches;
    // The position in the message becomes the idx that Handle sends back.
    for (int i = 0; i < info.branch_size(); ++i) branches.push_back(AbyssBranchInfoFactory::Create(i, info.branch(i)));
    // The old branches move into the local list and are released only when this function returns,
    // unless someone else holds them.
    _branch.swap(branches);
    // Cleared first, so a hero missing from the new list counts as full health again.
    _hero_hp.clear();
    for (const auto& hp : info.hero_hp()) _hero_hp.set(hp.hero_id(), hp.hp_permill());
    refresh_timestamp = info.refresh_timestamp();

    // Zero means no step has been recorded yet: the first state is only noted, since nothing tells
    // whether a layer was just closed.
    if (last_step == 0) {
        last_step = step;
        return;
    }
    // Another reply for the same step leaves a pending award and its flag alone.
    if (last_step == step) return;
    if (step < last_step) {
        // The server has reset the run: no layer was won, so there is no award to show.
        last_step = step;
        layer_award.clear();
        need_enter_next_layer = false;
        return;
    }
    // The award belongs to the step just left, not the one reached: going from 4 to 5 reads row 4.
    // If several steps pass at once, only the row of the last recorded one is read.
    auto left = AbyssStepConfig::Get(last_step);
    last_step = step;
    layer_award = left ? left->award : std::string{};
    // A blank award does not lower a flag already raised; EnterNextLayer or a reset does that.
    if (!blank(layer_award)) need_enter_next_layer = true;
}

int32_t AbyssDataManager::layer() const {
    // Steps 0 to 4 are layer 1 and 5 to 9 layer 2. While an award waits, the closed layer is still
    // shown: step 5 gives 1 with the flag and 2 without. At step 15 the plain result would be 4,
    // which is cut to 3.
    const int32_t shown = need_enter_next_layer ? step / kStepsPerLayer : step / kStepsPerLayer + 1;
    return std::min(shown, kLayers);
}

// The end is read from the step table: a step without a row means the run is over.
bool AbyssDataManager::finish() const { return !AbyssStepConfig::Get(step); }

int32_t AbyssDataManager::GetHeroHp(int32_t hero_config_id) const {
    const int32_t* found = _hero_hp.find(hero_config_id);
    // The map has entries only for heroes the server listed; the others are at full health.
    return found ? *found : kFullHp;
}

void AbyssDataManager::ForEachBranch(
    const std::function<void(const std::shared_ptr<IAbyssBranchInfo>&, int32_t)>& each) const {
    const auto branches = _branch;  // a callback may apply a new state
    for (std::size_t i = 0; i < branches.size(); ++i) each(branches[i], static_cast<int32_t>(i));
}

// Covers healths 1 to 999; 0 and below belong to ForeachDeadHero. Unlike ForEachBranch, both walk
// the live map, so the callback must not apply a new state, which would clear it mid-loop.
void AbyssDataManager::ForeachHurtHero(const std::function<void(int32_t, int32_t)>& each) const {
    for (const auto& [cid, hp] : _hero_hp)
        if (hp > 0 && hp < kFullHp) each(cid, hp);
}

void AbyssDataManager::ForeachDeadHero(const std::function<void(int32_t, int32_t)>& each) const {
    for (const auto& [cid, hp] : _hero_hp)
        if (hp < 1) each(cid, hp);
}

const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom>& AbyssDataManager::GetHalidoms() const {
    // The result is a reference, so the empty list used before the first state has to be static to
    // outlive the call.
    static const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom> none;
    return _raw_info ? _raw_info->halidoms() : none;
}

const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom>& AbyssDataManager::GetHalidomOptions() const {
    static const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAbyssHalidom> none;
    return _raw_info ? _raw_info->halidom_options() : none;
}
