/*
 * Sends the armor requests to the lobby and routes the replies into ArmorProxy and the user data.
 * Requests go through the post helper, apart from the full reload, which needs its own retry and
 * flags. A reply carrying armor changes goes to SyncArmor, the same road a server push takes,
 * while replies with wider user data go through User::SyncData or a proxy handler. The initialize
 * method hooks up the login data and the push, so it has to run before either arrives.
 */
#include "Game/Armor/ArmorCommand.h"

#include "BlendProtocol.pb.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "UserProtocol.pb.h"
#include "framework/core/ObserverCode.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/net/TransportRetry.h"

using ProtoMessage::MsgArmorChangedResult;
using ProtoMessage::MsgUserSyncData;

namespace {
constexpr const char* kIllusionFunction = "armor_illusion";
constexpr char kIdSeparator = '|';

// The constant exists for the call in its initializer, which puts initialize on the login startup
// list during static initialization; initialize itself runs later.
const bool kStartup = LoginStartup::add("ArmorCommand.initialize", [] { ArmorCommand::initialize(); });

ArmorProxy& store() { return ArmorProxy::getInstance(); }

// A plain function, so the callbacks built from it name no owner, unlike the lambdas below that
// are paired with &store().
void applyChange(const MsgArmorChangedResult& result) { store().SyncArmor(&result); }

void onArmorChangeNotify(Tavrel::NetData& data) { ArmorCommand::onArmorChangePush(data.readString()); }

std::string joinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The separator goes before each id but the first, so "a1" and "b2" give "a1|b2" and a
        // single id stays bare.
        if (i) joined += kIdSeparator;
        joined += ids[i];
    }
    return joined;
}

// Checks the function switch and the level together and prompts the player itself, so callers just
// return when it is false.
bool illusionOpen() {
    return Utils::CheckFunctionAndLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::ARMOR_ILLUSION),
                                                     kIllusionFunction);
}

void onStoneReply(const ProtoMessage::MsgTFIllusionStoneInfo& result, const ArmorCommand::Action& succ_callback) {
    Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_GET_ILLUSION_STONE, result.target_cfg_id());
    store().SyncArmorIllusionStone(result.rf_armor_illusion_stone());
    // Runs last, so the callback finds the new stones already in the store.
    if (succ_callback) succ_callback();
}

// Flags of the armor calls: input blocked with the waiting animation, no dimming mask.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done,
          GameService::LocalFailCallBack fail = {}) {
    // Fields pass through packHttpParam, so callers list only what is specific to their call.
    // Without a fail argument the request carries no local failure handler.
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(fields)), std::move(done), std::move(fail), true,
                             false, true);
}

// Failure handler for the calls that have to tell GuideSignals when they fail; the other calls
// leave theirs empty.
GameService::LocalFailCallBack guide() { return {&GuideSignals::onHttpFail}; }
}  // namespace

void ArmorCommand::initialize() {
    // Makes a second call harmless; without it the push handler would be registered again.
    if (_init) return;
    _init = true;
    // It reaches the holder at each reply, not the one of the first login, which starting over replaces.
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::Armor,
        +[](const ProtoMessage::MsgLobbyUserInfoResult& r) { store().onUserInfoResult(r); });
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_ARMOR_CHANGE,
                                          {&onArmorChangeNotify});
}

// Takes the message as text, already read out of the network data by onArmorChangeNotify. It ends
// in the same SyncArmor as a reply, so pushed and requested changes are merged by the same code.
void ArmorCommand::onArmorChangePush(const std::string& text) {
    MsgArmorChangedResult result;
    Tavrel::NetUtil::parseFromHttpStr(text, result);
    store().SyncArmor(&result);
}

void ArmorCommand::reloadArmorData(Action success_call_back) {
    // The callback is captured by value because the failure arrives after this function has
    // returned. A retry starts the whole reload again with the same callback, which then runs only
    // once a reply succeeds.
    GameService::LocalFailCallBack retry{
        &store(), [success_call_back](ServerShared::ResultCode code, const std::string&) {
            Tavrel::retryAfterTransportFailure(code,
                                               {&store(), [success_call_back] { reloadArmorData(success_call_back); }});
            return false;
        }};
    // Calls HttpPost directly because its flags differ from those of post: the second one is true
    // here, so the screen is also dimmed while waiting.
    GameService::HttpPost<ProtoMessage::MsgLobbyUserInfoResult>(
        "lobby/out/reload_armor_data", User::packHttpParam({}),
        {&store(),
         [success_call_back](const ProtoMessage::MsgLobbyUserInfoResult& result) {
             // The store is refreshed before the callback, which can therefore read the reloaded
             // armor.
             store().onUserInfoResult(result);
             if (success_call_back) success_call_back();
         }},
        std::move(retry), true, true, true);
}

void ArmorCommand::dressArmor(const std::string& hero_id, const HeroArmorPtr& armor) {
    // A null armor sends nothing, and the caller is not told.
    if (!armor) return;
    post<MsgArmorChangedResult>("lobby/out/dress_armor",
                                {{"armor_id", armor->armor_id}, {"armor_cfg_id", armor->cfg_id}, {"hero_id", hero_id}},
                                {&applyChange}, guide());
}

// Dresses several pieces with one request to a different path than the single-piece overload. The
// server gets the ids as one joined string, and an empty list sends nothing.
void ArmorCommand::dressArmor(const std::string& hero_id, const std::vector<std::string>& armor_id_list) {
    if (armor_id_list.empty()) return;
    post<MsgArmorChangedResult>("lobby/out/auto_dress_armor",
                                {{"hero_id", hero_id}, {"armor_id_list", joinIds(armor_id_list)}}, {&applyChange});
}

void ArmorCommand::undressArmor(const std::string& armor_id) {
    post<MsgArmorChangedResult>("lobby/out/undress_armor", {{"armor_id", armor_id}}, {&applyChange});
}

void ArmorCommand::undressAllArmor(const std::string& hero_id) {
    post<MsgArmorChangedResult>("lobby/out/undress_all_armor", {{"hero_id", hero_id}}, {&applyChange});
}

// Expects the ids already joined into one string, whereas the list overload of dressArmor joins
// them itself.
void ArmorCommand::fusionArmor(const std::string& armor_ids) {
    post<ProtoMessage::MsgRewardAndSyncResult>(
        "lobby/out/fusion_armor", {{"armor_ids", armor_ids}},
        {&store(), [](const ProtoMessage::MsgRewardAndSyncResult& result) {
             // The presence test matters because a protobuf getter returns a default message for
             // an unset field; null tells SyncData that there was none. The user data is synced
             // before the proxy handles the fusion.
             User::SyncData(result.has_sync_msg() ? &result.sync_msg() : nullptr);
             store().onFusionArmor(result);
         }});
}

void ArmorCommand::strengthenArmor(const std::string& armor_id, int32_t strengthen_time) {
    post<MsgUserSyncData>("lobby/out/strengthen_armor", {{"armor_id", armor_id}, {"strengthen_time", strengthen_time}},
                          {&store(), &ArmorProxy::OnStrengthenArmor}, guide());
}

// Shares its reply handler with strengthenArmor, so a change to OnStrengthenArmor affects both.
void ArmorCommand::OneKeyStrengthenArmor(const std::string& hid, int32_t strengthen_time) {
    post<MsgUserSyncData>("lobby/out/one_key_strengthen_armor", {{"hid", hid}, {"strengthen_time", strengthen_time}},
                          {&store(), &ArmorProxy::OnStrengthenArmor}, guide());
}

// The dress_armor flag is not sent to the server: it decides whether a second request follows.
// Both pieces are needed, and a null one sends nothing.
void ArmorCommand::inheritArmor(const HeroArmorPtr& armor_from, const HeroArmorPtr& armor_to, bool dress_armor,
                                const std::string& hero_id) {
    if (!armor_from || !armor_to) return;
    post<MsgUserSyncData>(
        "lobby/out/inherit_armor",
        {{"armor_id_from", armor_from->armor_id}, {"armor_id_to", armor_to->armor_id}, {"hero_id", hero_id}},
        {&store(), [armor_to, dress_armor, hero_id](const MsgUserSyncData& result) {
             User::SyncData(&result);
             // Sent only after the inherit reply has been synced, so a failed inherit never
             // dresses the target. The lambda copies armor_to and hero_id because this runs after
             // the outer call has returned.
             if (dress_armor) dressArmor(hero_id, armor_to);
         }});
}

void ArmorCommand::getArmorMakeInfo() {
    post<ProtoMessage::MsgArmorMakeInfoResult>("lobby/out/get_armor_make_info", {},
                                               {&store(), &ArmorProxy::onArmorMakeInfoLoad});
}

void ArmorCommand::MakeArmor(int32_t cfg_id, int32_t count) {
    // The made pieces arrive through the armor-change roads; the reply itself is not applied.
    post<ProtoMessage::MsgArmorMakeInfoResult>("lobby/out/get_armor_make", {{"cfg_id", cfg_id}, {"count", count}}, {});
}

// The id travels under the key "type", where MakeArmor uses "cfg_id". Here the reply is handled,
// by OnArmorMake.
void ArmorCommand::MakeSpecialArmor(int32_t cfg_id, int32_t count) {
    post<ProtoMessage::MsgArmorMakeInfoResult>("lobby/out/make_special_armor", {{"type", cfg_id}, {"count", count}},
                                               {&store(), &ArmorProxy::OnArmorMake});
}

void ArmorCommand::IllusionArmor(const std::string& armor_id, int32_t illusion_level_now) {
    if (!illusionOpen()) return;
    post<MsgUserSyncData>("lobby/out/armor_illusion",
                          {{"armor_id", armor_id}, {"illusion_level_now", illusion_level_now}},
                          {&store(),
                           [](const MsgUserSyncData& result) {
                               // The sync comes first, so the success screen and the observers
                               // notified after it both find the new illusion state.
                               User::SyncData(&result);
                               Tavrel::openScreen(ArmorIllusionSuccessScreen{});
                               Observer::getInstance().update(ObserverCode::ARMOR_ILLUSION);
                           }},
                          guide());
}

void ArmorCommand::SetArmorIllusionIconShow(const std::string& armor_id, bool show_illusion_icon) {
    if (!illusionOpen()) return;
    // The reply is an ordinary armor change, so the icon setting reaches the store through
    // applyChange like dressing does.
    post<MsgArmorChangedResult>("lobby/out/armor_illusion_icon_show",
                                {{"armor_id", armor_id}, {"show_illusion_icon", show_illusion_icon}}, {&applyChange},
                                guide());
}

void ArmorCommand::IllusionStoneHecheng(int32_t illusion_stone_id, Action succ_callback) {
    if (!illusionOpen()) return;
    // The lambda holds its own copy of succ_callback because the reply comes after this function
    // has returned. The callback may be empty, as onStoneReply tests it.
    post<ProtoMessage::MsgTFIllusionStoneInfo>(
        "lobby/out/illusion_stone_hecheng", {{"illusion_stone_id", illusion_stone_id}},
        {&store(), [succ_callback](const auto& result) { onStoneReply(result, succ_callback); }}, guide());
}

// Differs from IllusionStoneHecheng only in the path; the gate, the field and the reply handling
// are the same, so a change to one usually belongs in both.
void ArmorCommand::IllusionStoneZhihuan(int32_t illusion_stone_id, Action succ_callback) {
    if (!illusionOpen()) return;
    post<ProtoMessage::MsgTFIllusionStoneInfo>(
        "lobby/out/illusion_stone_zhihuan", {{"illusion_stone_id", illusion_stone_id}},
        {&store(), [succ_callback](const auto& result) { onStoneReply(result, succ_callback); }}, guide());
}
