/*
 * Keeps the player's own visit state, today's liked and assisted players and the currently visited
 * outland in step with the server. Init subscribes to the day change and the be-visited push and
 * asks for the first state; after that, request replies and pushes replace what is held. Reply
 * handlers change the proxy before they notify observers or open the main scene, because both read
 * it. Speed-ups are not timed here: the end of the window is worked out from the stored times
 * whenever someone asks.
 */
#include "Game/Outland/OutlandVisitProxy.h"

#include <algorithm>

#include "Game/Common/PushRead.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Outland/OutlandScreens.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"

namespace {

const bool kStartup = LoginStartup::add("OutlandVisitProxy.Init", [] { OutlandVisitProxy::getInstance().Init(); });

// A friend's row and a player's card visit that player's outland.
const OutlandVisit kVisit{+[](const std::string& uid) { OutlandVisitCommand::RequestEnterOtherOutland(uid, true); }};

OutlandVisitProxy& visits() { return OutlandVisitProxy::getInstance(); }

// The window runs from the later of the two visits, and the earlier one adds nothing. Assisted at
// 1000 and liked at 1300 with a speed-up time of 600, it ends at 1900, not 2500.
int32_t speedUpEnd(const ProtoMessage::MsgOutlandVisitInfo& info) {
    return std::max(info.last_be_assisted_time(), info.last_be_liked_time()) + info.res_speed_up_time();
}

template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, engine::Callback<void(const T&)> done) {
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(fields)), std::move(done), {}, false, false, false);
}

// A like or an assist went through. The own state always takes the reply; the visited outland and the notice
// only when the reply is about the outland that is held now, since the player may have moved on meanwhile.
template <class Result>
void onVisited(const Result& result, const std::string& other_uid, OutlandVisitType type) {
    auto& proxy = visits();
    // Borrowed from last_other_outland and used again for the notice after the observers have run,
    // so a DATA_REFRESH listener must not replace or reset that outland during the update.
    OtherOutlandInfo* shown = proxy.last_other_outland.get();
    const bool same = shown && shown->msg_player_info.uid() == other_uid;
    if (same) shown->msg_visit_info = result.other_visit_info();
    if (type == OutlandVisitType::Like)
        proxy.OnLikeSuccess(result.self_visit_info(), other_uid);
    else
        proxy.OnAssistSuccess(result.self_visit_info(), other_uid);
    // Sent even when another outland is held by now, since the player's own state and today's list
    // have changed either way.
    proxy.observer().update(OutlandVisitProxy::DATA_REFRESH);
    if (!same) return;
    const char* key = type == OutlandVisitType::Like ? "你点赞了{0}一次" : "你协助了{0}一次";
    Tavrel::openScreen(VisitNotifyScreen{Lang::format(key, shown->msg_player_info.name())});
}

}  // namespace

// --- another outland ---

OtherOutlandInfo::OtherOutlandInfo(const ProtoMessage::MsgOtherOutlandInfoResult& result)
    : msg_visit_info(result.visit_info()), msg_player_info(result.player_info()) {
    // Levels are added up as the records are built, so buildings at levels 3 and 5 give an outland
    // level of 8.
    for (const auto& msg : result.res_building_infos()) {
        auto record = std::make_unique<OutlandResBuildingInfo>();
        record->CopyFrom(msg);
        map_building_infos[msg.building_id()] = std::move(record);
        outland_level += msg.level();
    }
}

// The pointer is owned by this object and ends with it, which happens as soon as another outland
// is entered or the player goes back to their own.
OutlandResBuildingInfo* OtherOutlandInfo::GetBuilding(int32_t building_id) const {
    auto found = map_building_infos.find(building_id);
    return found == map_building_infos.end() ? nullptr : found->second.get();
}

std::map<int32_t, OutlandResBuildingInfo*> OtherOutlandInfo::buildingsById() const {
    std::map<int32_t, OutlandResBuildingInfo*> out;
    for (const auto& [id, record] : map_building_infos) out.emplace(id, record.get());
    return out;
}

int32_t OtherOutlandInfo::GetSpeedUpValue() const {
    // With a window ending at 1900 the percent still applies at 1900 and is 0 from 1901 on.
    // CurSpeedUpAndTimeRemain already reports (0, 0) at 1900, because no second is left.
    return Tavrel::TimeUtil::now() <= speedUpEnd(msg_visit_info) ? msg_visit_info.res_speed_up() : 0;
}

// --- the holder ---

OutlandVisitProxy& OutlandVisitProxy::getInstance() {
    return engine::instanceUntilStartOver<OutlandVisitProxy>([] { return new OutlandVisitProxy; });
}

void OutlandVisitProxy::Init() {
    // Guards the subscriptions alone: attached twice, each day change would send the request twice
    // and each push would show two notices. The refresh below stays outside, so a repeated Init
    // still fetches the state.
    if (!_initialised) {
        _initialised = true;
        Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &OutlandVisitProxy::_OnDayChange}, false);
        Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::OUTLAND_BE_VISITED,
                                              {this, [this](Tavrel::NetData& data) {
                                                   ProtoMessage::MsgOutlandBeVisitedNotify notify;
                                                   Tavrel::NetUtil::parseFromHttpStr(data.readString(), notify);
                                                   OnBeVisited(notify);
                                               }});
    }
    OutlandVisitCommand::RequestRefreshOutlandVisitInfo();
}

void OutlandVisitProxy::_OnDayChange(const engine::Any&) { OutlandVisitCommand::RequestRefreshOutlandVisitInfo(); }

void OutlandVisitProxy::UpdateVisitInfo(const ProtoMessage::MsgSelfOutlandVisitInfoResult& result) {
    // Both sets are replaced, not merged. This is how yesterday's players leave them after a day
    // change, once the server's lists no longer hold them.
    players_be_assisted_today = {result.players_be_assisted_today().begin(), result.players_be_assisted_today().end()};
    players_be_liked_today = {result.players_be_liked_today().begin(), result.players_be_liked_today().end()};
    self_visit_info = result.visit_info();
}

void OutlandVisitProxy::OnLikeSuccess(const ProtoMessage::MsgOutlandVisitInfo& info, const std::string& other_uid) {
    self_visit_info = info;
    // Added here because the reply's visit info is all that is passed in besides the uid. Being a
    // set, it counts a player once, however often the uid is inserted.
    players_be_liked_today.insert(other_uid);
}

void OutlandVisitProxy::OnAssistSuccess(const ProtoMessage::MsgOutlandVisitInfo& info, const std::string& other_uid) {
    self_visit_info = info;
    players_be_assisted_today.insert(other_uid);
}

std::pair<int32_t, int32_t> OutlandVisitProxy::CurSpeedUpAndTimeRemain() const {
    if (!self_visit_info) return {0, 0};
    // With the window ending at 1900 and the clock at 1840 this leaves 60 seconds. The clamp turns
    // a window long past into 0 instead of a negative time.
    const int32_t left = std::max(0, speedUpEnd(*self_visit_info) - Tavrel::TimeUtil::now());
    if (left < 1) return {0, 0};
    return {left, self_visit_info->res_speed_up()};
}

int32_t OutlandVisitProxy::LikeCountRemain() const {
    // The size is cast to a signed type before the result is used, so a limit of 5 with 6 players
    // held gives -1 and not a huge unsigned number.
    return Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_LIKE_LIMIT -
           static_cast<int32_t>(players_be_liked_today.size());
}

int32_t OutlandVisitProxy::AssistCountRemain() const {
    return Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_ASSIST_LIMIT -
           static_cast<int32_t>(players_be_assisted_today.size());
}

void OutlandVisitProxy::OnBeVisited(const ProtoMessage::MsgOutlandBeVisitedNotify& notify) {
    // A failed result stops here, before the notice is shown or the held state is replaced.
    if (!Utils::resultSuccess(notify.result_code())) return;
    const auto& log = notify.be_visited_log();
    // Any type other than Assist is worded as a like.
    const char* key =
        log.visit_type() == static_cast<int32_t>(OutlandVisitType::Assist) ? "{0}协助了你一次" : "{0}点赞了你一次";
    Tavrel::openScreen(VisitNotifyScreen{Lang::format(key, log.visitor_info().name(), User::name)});
    // Only the speed-up state is taken. Today's sets stay as they are, since they hold the players
    // this player has visited, not the visitors.
    self_visit_info = notify.visit_info();
}

// --- the requests ---

namespace OutlandVisitCommand {

void RequestRefreshOutlandVisitInfo() {
    post<ProtoMessage::MsgSelfOutlandVisitInfoResult>(
        "lobby/out/get_outland_visit_info", {},
        {&visits(), [](const ProtoMessage::MsgSelfOutlandVisitInfoResult& result) {
             visits().UpdateVisitInfo(result);
             visits().observer().update(OutlandVisitProxy::DATA_REFRESH);
         }});
}

void RequestEnterSelfOutland(bool push_scene) {
    post<ProtoMessage::MsgSelfOutlandVisitInfoResult>(
        "lobby/out/get_outland_visit_info", {},
        {&visits(), [push_scene](const ProtoMessage::MsgSelfOutlandVisitInfoResult& result) {
             visits().UpdateVisitInfo(result);
             // Ends visit mode. It has to come before the scene is opened or told to switch,
             // because the scene decides whose outland to show by whether this pointer is set.
             visits().last_other_outland.reset();
             if (push_scene)
                 Tavrel::openScreen(OutlandMainScreen{});
             else
                 visits().observer().update(OutlandVisitProxy::CHANGE_OUTLAND_IN_SCENE, false);
         }});
}

void RequestEnterOtherOutland(const std::string& uid, bool push_scene) {
    post<ProtoMessage::MsgOtherOutlandInfoResult>(
        "lobby/out/get_other_outland_info", {{"other_uid", uid}},
        {&visits(), [uid, push_scene](const ProtoMessage::MsgOtherOutlandInfoResult& result) {
             auto& proxy = visits();
             // Must be worked out before the next line, which destroys the old outland and the uid
             // compared here. With no outland held it is false, so coming from the own outland
             // counts as a switch.
             const bool same = proxy.last_other_outland && proxy.last_other_outland->msg_player_info.uid() == uid;
             proxy.last_other_outland = std::make_unique<OtherOutlandInfo>(result);
             Tavrel::PopUpManager::instance().RemoveAllPopUp();
             if (push_scene)
                 Tavrel::openScreen(OutlandMainScreen{});
             else
                 proxy.observer().update(OutlandVisitProxy::CHANGE_OUTLAND_IN_SCENE, same);
         }});
}

void RequestOutlandBeVisitedLog() {
    post<ProtoMessage::MsgOutlandBeVisitedLogResult>(
        "lobby/out/get_outland_be_visited_log", {},
        {&visits(), [](const ProtoMessage::MsgOutlandBeVisitedLogResult& result) {
             Tavrel::openScreen(OutlandBeVisitedLogScreen{result});
         }});
}

void RequestLikeOtherOutland(const std::string& other_uid) {
    post<ProtoMessage::MsgOutlandLikeOtherResult>(
        "lobby/out/outland_like_other", {{"other_uid", other_uid}},
        {&visits(), [other_uid](const ProtoMessage::MsgOutlandLikeOtherResult& result) {
             onVisited(result, other_uid, OutlandVisitType::Like);
         }});
}

void RequestAssistOtherOutland(const std::string& other_uid) {
    post<ProtoMessage::MsgOutlandAssistOtherResult>(
        "lobby/out/outland_assist_other", {{"other_uid", other_uid}},
        {&visits(), [other_uid](const ProtoMessage::MsgOutlandAssistOtherResult& result) {
             onVisited(result, other_uid, OutlandVisitType::Assist);
         }});
}

}  // namespace OutlandVisitCommand
