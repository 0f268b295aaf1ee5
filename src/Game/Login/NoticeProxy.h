#pragma once
// The scrolling notices: those the client schedules from the notice table alone and those the game server sends
// (the list after login and single pushes). Once a second the due ones go to the notice bar, earliest first. A
// notice whose series is used up and which has no cycle in the table is never due again.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Login/NoticeConfig.h"
#include "NoticeProtocol.pb.h"
#include "engine/core/Object.h"

class NoticeInfo {
  public:
    int notice_id = 0;
    int _time_start = 0;
    std::vector<std::string> _content_params;
    engine::Ptr<NoticeConfig> config;
    int time_start_next = 0;
    std::string content;

    static std::shared_ptr<NoticeInfo> FromConfig(NoticeConfig& row);
    void unpackMsg(const ProtoMessage::MsgNoticeInfo& message);
    // Due when a next showing is set and now has reached it.
    bool checkNeedNotify(int now) const;
    bool checkCanNotify() const;
    void checkNextStartTime(int now);
    // The parameters of a server notice: "Lang:KEY" pieces become their texts, leading empty pieces drop out.
    static std::vector<std::string> ParseContentParams(const std::string& params);

  private:
    void _makeContent();
    void _checkNextStartTime(int now);
};

class NoticeProxy : public engine::Object {
  public:
    static NoticeProxy& getInstance();

    void initialize();
    void updateNoticeInfos(const ProtoMessage::MsgNoticeInfoResult& result);
    void updateNoticeInfo(const ProtoMessage::MsgNoticeInfo& message);
    // The per-second pass, with the time given for tests.
    void secondRefresh(int now);

    const std::vector<std::shared_ptr<NoticeInfo>>& sorted() const { return _lst_info_sort; }

  private:
    void _secondRefresh();
    void sort();
    static void toBar(const NoticeInfo& info);

    std::map<int, std::shared_ptr<NoticeInfo>> _dic_id_info;
    std::vector<std::shared_ptr<NoticeInfo>> _lst_info_sort;
};

class NoticeCommand : public engine::Object {
  public:
    static constexpr int LOBBY_NOTIFY_NOTICE = 100101;
    static void initialize();

  private:
    static inline bool _init = false;
};
