/*
 * Tracks which stages of the outland's entrance have paid out and decides from that whether the
 * outland is open. The state is requested at login; that request and the reward request share one
 * post helper, whose reply stores the new bits, refreshes the lobby's red dot and then tells the
 * observers. Questions about stages are answered on demand from those bits, the opening table, the
 * account's creation time and the server clock.
 */
#include "Game/Outland/OutlandEntranceProxy.h"

#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/OutlandAnimal/OutlandGate.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/ServerShared.h"

namespace {

constexpr const char* kOutlandFunction = "outland";

const bool kStartup = LoginStartup::add("OutlandEntranceCommand.RequestEntranceInfo",
                                        [] { OutlandEntranceCommand::RequestEntranceInfo(); });

OutlandEntranceProxy& entrance() { return OutlandEntranceProxy::Instance(); }

// The adventure portal opens, and shows its red dot, only behind the outland's entrance.
const OutlandGate kGate{+[] { return entrance().IsOutlandEntranceOpen(); }};

// Stage 1 gives 1 and stage 5 gives 16. The unsigned remainder keeps the shift within 0 to 31,
// where it is defined for a 32-bit value; ids are told apart only from 1 to 32.
uint32_t stageBit(int32_t stage_id) { return 1u << (static_cast<uint32_t>(stage_id - 1) % 32); }

void post(const std::string& path, Tavrel::HttpForm fields, bool guide_done) {
    GameService::HttpPost<ProtoMessage::MsgOutlandEntranceInfoResult>(
        path, User::packHttpParam(std::move(fields)),
        {&entrance(),
         [guide_done](const ProtoMessage::MsgOutlandEntranceInfoResult& result) {
             // The bits are stored before the observers run, so a listener that reads the proxy
             // sees the state of this reply.
             entrance().UpdateEntranceInfo(result);
             if (guide_done) entrance().SetGuideDone();
             entrance().observer.update(OutlandEntranceProxy::UPDATE_ENTRANCE_INFO);
         }},
        {}, false, false, false);
}

}  // namespace

OutlandEntranceProxy& OutlandEntranceProxy::Instance() {
    return engine::instanceUntilStartOver<OutlandEntranceProxy>([] { return new OutlandEntranceProxy; });
}

bool OutlandEntranceProxy::IsRewardRecive(int32_t stage_id) const {
    return (static_cast<uint32_t>(reward_status) & stageBit(stage_id)) != 0;
}

bool OutlandEntranceProxy::IsRewardAllRecevied() const {
    const auto rows = OutlandOpenConfigManager::Instance().ConfigMap().size();
    // Three rows give 7, so a status of 3 still lacks the third stage. Because rows are counted
    // and their ids are not looked at, the table's ids must run from 1 without gaps. An empty
    // table gives 0, which a status of 0 matches. From 63 rows on the shift would overflow the
    // signed type, hence the separate case.
    const int64_t all = rows >= 63 ? -1 : (int64_t{1} << rows) - 1;
    return reward_status == all;
}

bool OutlandEntranceProxy::IsOutlandEntranceOpen() const {
    return Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::OUTLAND),
                                            kOutlandFunction) &&
           IsRewardAllRecevied();
}

int32_t OutlandEntranceProxy::StageOpenTime(int32_t stage_id) {
    auto row = OutlandOpenConfig::Get(stage_id);
    return row ? User::create_time + row->create_time : 0;
}

bool OutlandEntranceProxy::CanRecevieReward() const {
    // Read once, so that every stage is measured against the same moment.
    const int32_t now = Tavrel::TimeUtil::now();
    for (const auto& [cid, row] : OutlandOpenConfigManager::Instance().ConfigMap())
        if (!IsRewardRecive(cid) && now >= User::create_time + row->create_time) return true;
    return false;
}

void OutlandEntranceProxy::UpdateEntranceInfo(const ProtoMessage::MsgOutlandEntranceInfoResult& result) {
    reward_status = result.entrance_info().reward_status();
    CheckRedDot();
}

// Posts the answer as it stands at the call. A stage whose time comes later changes the dot only
// when this runs again.
void OutlandEntranceProxy::CheckRedDot() const {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::LOBBY_OUTLAND_BUTTON, CanRecevieReward());
}

void OutlandEntranceProxy::SetGuideDone() const {
    GuideManager::Instance()->SaveSubGuideStep(ServerShared::SubsequentGuide::OutlandEntranceOpen);
}

namespace OutlandEntranceCommand {

void RequestEntranceInfo() { post("lobby/out/get_outland_entrance_info", {}, false); }

// The true makes the reply also save the entrance's guide step, which a plain state request must
// not do.
void RequestRecevieReward(int32_t stage_id) {
    post("lobby/out/receive_outland_entrance_reward", {{"reward_id", stage_id}}, true);
}

}  // namespace OutlandEntranceCommand
