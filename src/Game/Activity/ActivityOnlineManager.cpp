/*
 * Keeps the current online step fed from two sources, the login's user data and the reply to a
 * claim; each replaces the held model whole. A claim names its step by the held model's cfg_id, so
 * it depends on a model received earlier. The login path stores silently, while the claim's reply
 * also calls OnUpdateActivityOnlineSucc.
 */
#include "Game/Activity/ActivityOnlineManager.h"

#include "Game/Player/UserParts.h"
#include "Game/Player/UserSession.h"
#include "UserProtocol.pb.h"
#include "framework/net/GameService.h"

namespace {
// The login's user data carries the current step.
const bool kUserInfo = [] {
    UserParts::setInfoReceiver(
        UserParts::InfoHolder::OnlineReward,
        {&ActivityOnlineManager::Instance(), [](const ProtoMessage::MsgLobbyUserInfoResult& result) {
             ActivityOnlineManager::Instance().UpdateInfo(result.activity_online_info());
         }});
    return true;
}();
}  // namespace

void ActivityOnlineConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, id, minutes, reward_str); }

void ActivityOnlineManager::ReceiveReward() {
    GameService::HttpPost<ProtoMessage::MsgActivityOnlineInfoResult>(
        "lobby/out/activity_receive_online_reward",
        UserSession::packHttpParam({{"cfg_id", activity_online_model.cfg_id()}}),
        {this, &ActivityOnlineManager::receiveReward}, {}, true, false, true);
}

// Stores the new model before calling back, so a listener reading activity_online_model sees the
// step after the claim.
void ActivityOnlineManager::receiveReward(const ProtoMessage::MsgActivityOnlineInfoResult& result) {
    activity_online_model = result.online_info();
    if (OnUpdateActivityOnlineSucc) OnUpdateActivityOnlineSucc();
}

template class Tavrel::ConfigSingleton<ActivityOnlineConfigManager>;
