/*
 * Sends the fountain's three requests and routes their replies into TreviFountainProxy. Every
 * request goes through post, which packs the form and fixes the shared call options; the config
 * reply goes to UnPackConfigs, and both the info and the claim reply go to OnGetInfo.
 */
#include "Game/TreviFountain/TreviFountainCommand.h"

#include "Game/Player/UserSession.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/TreviFountain/TreviFountainProxy.h"
#include "framework/net/GameService.h"

namespace {
TreviFountainProxy& fountain() { return TreviFountainProxy::getInstance(); }

// The fountain's season rides on the summon places: it is asked for once they are configured.
const bool kAfterSummonConfig = SummonConfigManager::AddConfigured(&TreviFountainCommand::Initialize);

// T is the reply message and has to be named by the caller, since it must match the parameter of
// the proxy method in done.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), std::move(done), {}, false, false,
                             false);
}

// Shared by the info and claim requests, so a claim refreshes the whole player state the same way
// a plain query does.
GameService::SuccessCallBack<ProtoMessage::MsgActivityTreviFountainInfo> onInfo() {
    return {&fountain(), &TreviFountainProxy::OnGetInfo};
}
}  // namespace

namespace TreviFountainCommand {

// The order here is only the order of sending: neither call waits for its reply, so the proxy has
// to cope with the info arriving first.
void Initialize() {
    RequestGetConfig();
    RequestGetInfo();
}

void RequestGetConfig() {
    post<ProtoMessage::MsgActivityTreviFountainConfigResult>("lobby/out/trevi_fountain_get_config", {},
                                                             {&fountain(), &TreviFountainProxy::UnPackConfigs});
}

void RequestGetInfo() {
    post<ProtoMessage::MsgActivityTreviFountainInfo>("lobby/out/trevi_fountain_get_info", {}, onInfo());
}

void RequestGetReward(int32_t reward_id) {
    post<ProtoMessage::MsgActivityTreviFountainInfo>("lobby/out/trevi_fountain_get_reward", {{"reward_id", reward_id}},
                                                     onInfo());
}

}  // namespace TreviFountainCommand
