/*
 * Fetches the summon score state at login, replaces the held copy with each reply and tells
 * observers afterwards. A score push carries no score of its own; it starts the same fetch as the
 * login does. Info and claim replies share Unpack, so a claim refreshes steps, score and received
 * list in one go, and RedPoint and Received just read what the last reply left.
 */
#include "Game/Activity/ActivitySummonScoreManager.h"

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/Common/PushRead.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Number.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/net/NotifyService.h"

namespace {
const bool kLoginStep = LoginStartup::add("ActivitySummonScoreManager.Initialize",
                                          [] { ActivitySummonScoreManager::getInstance().Initialize(); });
}  // namespace

ActivitySummonScoreManager& ActivitySummonScoreManager::getInstance() {
    return engine::instanceUntilStartOver<ActivitySummonScoreManager>([] { return new ActivitySummonScoreManager; });
}

void ActivitySummonScoreManager::Initialize() {
    // Initialize can run more than once on an instance; the flag keeps the push handler registered
    // once, while the fetch below runs every time.
    if (!_registered) {
        _registered = true;
        Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_SUMMON_SCORE,
                                              {this, &ActivitySummonScoreManager::onSummonScoreHasNew});
    }
    RequestGetInfo();
}

void ActivitySummonScoreManager::RequestGetInfo() {
    GameService::HttpPost<ProtoMessage::MsgActivitySummonScoreInfoResult>(
        "lobby/out/activity_get_summon_score_info", UserSession::packHttpParam(),
        {this, &ActivitySummonScoreManager::onGetActivitySummonScore}, {}, false, false, false);
}

void ActivitySummonScoreManager::RequestReceive(int32_t cfg_id) {
    GameService::HttpPost<ProtoMessage::MsgActivitySummonScoreInfoResult>(
        "lobby/out/activity_receive_summon_score_reward", UserSession::packHttpParam({{"cfg_id", cfg_id}}),
        {this, &ActivitySummonScoreManager::onReceive}, {}, true, false, true);
}

void ActivitySummonScoreManager::onGetActivitySummonScore(
    const ProtoMessage::MsgActivitySummonScoreInfoResult& result) {
    // Set by the info reply and not by a claim, so IsOpen stays false until the first info reply
    // arrives, even if Configs were filled.
    _initialize = true;
    Unpack(result);
    observer.update(UPDATE_ACTIVITY_SUMMON_SCORE_INFO);
}

void ActivitySummonScoreManager::onReceive(const ProtoMessage::MsgActivitySummonScoreInfoResult& result) {
    Unpack(result);
    observer.update(UPDATE_ACTIVITY_SUMMON_SCORE_INFO);
}

void ActivitySummonScoreManager::onSummonScoreHasNew(Tavrel::NetData& packet) {
    ProtoMessage::MsgResultCodeOnly message;
    // The push is a bare result code, so a readable one leads to a full fetch.
    if (Utils::readPushOrAlert(packet.readString(), message)) RequestGetInfo();
}

void ActivitySummonScoreManager::Unpack(const ProtoMessage::MsgActivitySummonScoreInfoResult& result) {
    Configs.clear();
    EndTime = result.end_time();
    Configs.assign(result.config_list().begin(), result.config_list().end());
    RecevieList.clear();
    Score = result.info().score();
    // Trailing bars are cut before splitting: "3|7|" becomes "3|7" and yields 3 and 7, while "|"
    // becomes empty and leaves the cleared list empty.
    std::string_view record = result.info().receive_record();
    while (!record.empty() && record.back() == '|') record.remove_suffix(1);
    if (record.empty()) return;
    // A piece that is not a number names no step.
    for (std::string_view piece : Tavrel::splitViews(record, '|'))
        if (auto id = engine::tryParseNumber<int32_t>(piece)) RecevieList.push_back(*id);
}

bool ActivitySummonScoreManager::Received(int32_t id) const {
    return std::find(RecevieList.begin(), RecevieList.end(), id) != RecevieList.end();
}

// A step lights the dot when its threshold is reached, equality included, and its id is not in
// RecevieList. With a score of 500, a step needing 500 counts until it is received.
bool ActivitySummonScoreManager::RedPoint() const {
    return std::any_of(Configs.begin(), Configs.end(),
                       [this](const auto& step) { return Score >= step.score_need() && !Received(step.id()); });
}
