#pragma once
// The system notices (announcements) of the chosen server: loaded once the login reply has named the entry,
// kept in reply order by id for the announcement list.

#include <functional>
#include <vector>

#include "LoginResult.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

class NoticeSystemController : public engine::Object {
  public:
    static NoticeSystemController& getInstance();

    // Posts "lobby/out/get_notice_system_info" for the player's server; a failure is handled by
    // notice_system_call_back alone (nothing is shown).
    void RequestAll(engine::Callback<void()> call_back = {});

    engine::Callback<void()> notice_system_call_back;
    engine::Callback<void()> NoticeChange;

    const std::vector<ProtoMessage::MsgNoticeSystemInfo>& notices() const { return notices_; }

  private:
    void onList(const ProtoMessage::MsgNoticeSystemInfoList& list, engine::Callback<void()> call_back);

    std::vector<ProtoMessage::MsgNoticeSystemInfo> notices_;
};
