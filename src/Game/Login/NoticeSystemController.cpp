/*
 * Fetches the system notices of the player's server, stores them and tells the listeners. The
 * controller sends the request and owns the callbacks, while the proxy singleton holds the notices
 * and compares them with the last look. A reply replaces the whole store before any callback runs,
 * so listeners see the new set.
 */
#include "Game/Login/NoticeSystemController.h"

#include "Game/Login/ServerCommon.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/LocalData.h"
#include "framework/net/GameService.h"

namespace {
// Only read here; the value is the time that a notice's start_time is compared with.
constexpr const char* kLastLookKey = "notice_time";
}

void NoticeSystemInfoProxy::UpdateAllNoticeSystemInfo(const ProtoMessage::MsgNoticeSystemInfoList& list) {
    // Emptied first, so notices no longer in the reply disappear. A pointer obtained from
    // SingleSystemInfo must not be kept across this call.
    _all_notice_system_info_dic.clear();
    for (const auto& info : list.notice_system_info()) {
        // The values are assigned by position and have to stay in the order of NoticeSystemModel's
        // fields.
        NoticeSystemModel model{
            info.id(),         info.title(),    info.notice_system_time(), info.notice_system_content(),
            info.start_time(), info.end_time(), info.server_id()};
        _all_notice_system_info_dic[info.id()] = std::move(model);
    }
}

const NoticeSystemModel* NoticeSystemInfoProxy::SingleSystemInfo(int id) const {
    return _all_notice_system_info_dic.find(id);
}

// The comparison is strict: with a last look of 500, a notice starting at 500 is not new and one
// starting at 501 is.
bool NoticeSystemInfoProxy::GetNewNoticeSystemInfo() const {
    int lastLook = Tavrel::LocalData::getInstance().getInt(kLastLookKey);
    for (const auto& [id, model] : _all_notice_system_info_dic)
        if (model.start_time > lastLook) return true;
    return false;
}

NoticeSystemController& NoticeSystemController::getInstance() {
    return engine::instanceUntilStartOver<NoticeSystemController>([] { return new NoticeSystemController; });
}

// On success the order is store, call_back, then NoticeChange, so the caller's own follow-up runs
// before the general listeners. On failure call_back does not run, and a caller waiting on it
// needs notice_system_call_back as well.
void NoticeSystemController::OnGetAllNoticeSystemInfo(engine::Callback<void()> call_back) {
    Tavrel::HttpForm form{{"server_type", std::to_string(User::server_id)}};
    GameService::HttpPost<ProtoMessage::MsgNoticeSystemInfoList>(
        std::string(ServerCommon::LOBBY_SERVER_API_NOTICE_SYSTEM), form,
        {this,
         [this, call_back](const ProtoMessage::MsgNoticeSystemInfoList& list) {
             UpdateSNoticeAllSystemInfo(list);
             if (call_back) call_back();
             if (NoticeChange) NoticeChange();
         }},
        {this,
         [this](ServerShared::ResultCode, const std::string&) {
             if (notice_system_call_back) notice_system_call_back();
             return true;
         }},
        true, true, true);
}

const NoticeSystemInfoProxy::Map& NoticeSystemController::GetAllNoticeSystemInfo() const {
    return NoticeSystemInfoProxy::Instance().AllNoticeSystemInfo();
}

void NoticeSystemController::UpdateSNoticeAllSystemInfo(const ProtoMessage::MsgNoticeSystemInfoList& list) {
    NoticeSystemInfoProxy::Instance().UpdateAllNoticeSystemInfo(list);
}
