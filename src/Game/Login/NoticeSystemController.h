#pragma once
// The system notices (announcements) of the player's server: loaded after every login reply and when an
// announcement button is pressed, kept in reply order, and compared with the player's last look ("notice_time").

#include <vector>

#include "LoginResult.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Singleton.h"

struct NoticeSystemModel {
    int id = 0;
    std::string title;
    std::string notice_system_time;
    std::string notice_system_content;
    int start_time = 0;
    int end_time = 0;
    std::string server_id;
};

class NoticeSystemInfoProxy : public Singleton<NoticeSystemInfoProxy> {
  public:
    using Map = engine::OrderedMap<int, NoticeSystemModel>;
    // Replaces the stored notices by the list, in its order.
    void UpdateAllNoticeSystemInfo(const ProtoMessage::MsgNoticeSystemInfoList& list);
    const Map& AllNoticeSystemInfo() const { return _all_notice_system_info_dic; }
    const NoticeSystemModel* SingleSystemInfo(int id) const;
    // True when a stored notice started after the player last opened the list.
    bool GetNewNoticeSystemInfo() const;

  private:
    Map _all_notice_system_info_dic;
};

class NoticeSystemController : public engine::Object {
  public:
    using NoticeSystemCallback = engine::Callback<void()>;
    static NoticeSystemController& getInstance();

    // Posts "lobby/out/get_notice_system_info" for the player's server; call_back runs once they are stored.
    // A failure runs notice_system_call_back alone (nothing is shown).
    void OnGetAllNoticeSystemInfo(engine::Callback<void()> call_back = {});
    const NoticeSystemInfoProxy::Map& GetAllNoticeSystemInfo() const;
    void UpdateSNoticeAllSystemInfo(const ProtoMessage::MsgNoticeSystemInfoList& list);

    NoticeSystemCallback notice_system_call_back;
    engine::Callback<void()> NoticeChange;
};
