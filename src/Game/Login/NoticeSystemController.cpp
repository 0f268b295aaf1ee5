#include "Game/Login/NoticeSystemController.h"

#include "Game/Login/ServerCommon.h"
#include "Game/Player/User.h"
#include "framework/net/GameService.h"

NoticeSystemController& NoticeSystemController::getInstance() {
    static NoticeSystemController instance;
    return instance;
}

void NoticeSystemController::RequestAll(engine::Callback<void()> call_back) {
    Tavrel::HttpForm form{{"server_type", std::to_string(User::server_id)}};
    GameService::HttpPost<ProtoMessage::MsgNoticeSystemInfoList>(
        std::string(ServerCommon::LOBBY_SERVER_API_NOTICE_SYSTEM), form,
        {this, [this, call_back](const ProtoMessage::MsgNoticeSystemInfoList& list) { onList(list, call_back); }},
        {this,
         [this](ServerShared::ResultCode, const std::string&) {
             if (notice_system_call_back) notice_system_call_back();
             return true;
         }},
        true, true, true);
}

void NoticeSystemController::onList(const ProtoMessage::MsgNoticeSystemInfoList& list,
                                    engine::Callback<void()> call_back) {
    for (const auto& notice : list.notice_system_info()) {
        auto same = [&](const ProtoMessage::MsgNoticeSystemInfo& known) { return known.id() == notice.id(); };
        if (auto found = std::find_if(notices_.begin(), notices_.end(), same); found != notices_.end())
            *found = notice;
        else
            notices_.push_back(notice);
    }
    if (call_back) call_back();
    if (NoticeChange) NoticeChange();
}
