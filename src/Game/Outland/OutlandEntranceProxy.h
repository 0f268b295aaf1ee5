#pragma once
// The outland's entrance, repaired in stages: each row of the opening table opens a while after the account was
// made and pays its reward once its story has been seen. reward_status holds one bit per received stage (stage
// cid in bit cid - 1). Once every stage is received the lobby's button leads into the outland itself; with its
// function switch and level gate open as well, the outland counts as open.
//
//   if (!OutlandEntranceProxy::Instance().IsRewardAllRecevied()) Tavrel::openScreen(OutlandEntranceScreen{});

#include <cstdint>

#include "OutlandProtcol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

class OutlandEntranceProxy : public engine::Object {
  public:
    // On observer, after each entrance reply.
    static constexpr int UPDATE_ENTRANCE_INFO = 1;

    static OutlandEntranceProxy& Instance();
    static OutlandEntranceProxy& getInstance() { return Instance(); }

    Observer observer;
    int32_t reward_status = 0;

    bool IsRewardRecive(int32_t stage_id) const;
    // Every stage of the table received: the bits equal 2^rows - 1 exactly.
    bool IsRewardAllRecevied() const;
    bool IsOutlandEntranceOpen() const;
    // Some stage, in table order, is open and not received.
    bool CanRecevieReward() const;
    // When the stage opens, in server seconds; 0 without a row.
    static int32_t StageOpenTime(int32_t stage_id);
    void UpdateEntranceInfo(const ProtoMessage::MsgOutlandEntranceInfoResult& result);
    void CheckRedDot() const;
    void SetGuideDone() const;

  private:
    OutlandEntranceProxy() = default;
};

// The entrance requests; neither blocks input.
namespace OutlandEntranceCommand {
void RequestEntranceInfo();
void RequestRecevieReward(int32_t stage_id);
}  // namespace OutlandEntranceCommand
