/*
 * Keeps the scrolling notices in show order and hands the due ones to the notice bar. At login
 * NoticeCommand::initialize fills the proxy from the table, registers the per-second pass,
 * subscribes to pushes and then asks the server for its list. Pushed and listed notices both go
 * through updateNoticeInfo. The id map and the sorted list share the same NoticeInfo objects, and
 * the list has to be sorted again after a time_start_next changes, because the per-second pass
 * stops at the first notice that is not due.
 */
#include "Game/Login/NoticeProxy.h"

#include <algorithm>

#include "Game/Login/LoginHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Login/ServerCommon.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace {

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result has at least one element.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

bool playerInGuild() { return playerGuildId().has_value(); }

// Notices with a next showing first, earlier first, then the smaller priority. A strict weak order: notices
// without a table row tie on priority, and the stable sort keeps their order.
bool noticeBefore(const std::shared_ptr<NoticeInfo>& a, const std::shared_ptr<NoticeInfo>& b) {
    bool aSet = a->time_start_next != 0, bSet = b->time_start_next != 0;
    // Zero means no next showing. Compared as a time it would sort first, and secondRefresh would
    // stop there before reaching the due notices.
    if (aSet != bSet) return aSet;
    if (a->time_start_next != b->time_start_next) return a->time_start_next < b->time_start_next;
    if (!a->config || !b->config) return false;
    return a->config->priority < b->config->priority;
}

}  // namespace

std::shared_ptr<NoticeInfo> NoticeInfo::FromConfig(NoticeConfig& row) {
    auto info = std::make_shared<NoticeInfo>();
    info->notice_id = row.notice_id;
    info->config = &row;
    info->_makeContent();
    // Both times start at the same showing, so the series later counted from _time_start begins
    // with it.
    info->_time_start = info->time_start_next = row.getStartTimeNext();
    return info;
}

// The pieces are translated, joined and split again, so a translated text that itself contains "|"
// becomes several parameters. "Lang:KEY|5" gives the text of KEY and "5"; "|a" gives only "a",
// because no separator is written while the joined text is still empty.
std::vector<std::string> NoticeInfo::ParseContentParams(const std::string& params) {
    std::string joined;
    for (const std::string& piece : split(params, '|')) {
        std::string value = piece;
        auto parts = split(piece, ':');
        if (parts.size() > 1 && parts[0] == "Lang") value = Lang::get(parts[1]);
        if (!joined.empty()) joined += "|";
        joined += value;
    }
    return split(joined, '|');
}

// Draws a key anew on each call, so repeated showings of one notice can differ in text.
void NoticeInfo::_makeContent() {
    if (!config) return;
    std::string key = config->getRandomContent();
    // Parsing can leave a single empty parameter; that counts as no parameters and the plain text
    // is used.
    bool hasParams = std::any_of(_content_params.begin(), _content_params.end(), [](auto& p) { return !p.empty(); });
    content = hasParams ? Lang::formatList(key, _content_params) : Lang::get(key);
}

void NoticeInfo::unpackMsg(const ProtoMessage::MsgNoticeInfo& message) {
    notice_id = message.notice_id();
    config = NoticeConfig::Get(notice_id);
    // An id without a table row leaves here before any text is made. On a new entry
    // time_start_next is still 0, so it does not become due.
    if (!config) {
        _time_start = 0;
        return;
    }
    _content_params =
        message.content_params().empty() ? std::vector<std::string>{} : ParseContentParams(message.content_params());
    _makeContent();
    _time_start = message.time_start();
    // An immediate notice takes its own start as the next showing; the caller shows it and then
    // moves it on, and only later slots of the series qualify.
    if (message.notice_now())
        time_start_next = _time_start;
    else
        _checkNextStartTime(Tavrel::TimeUtil::now());
}

bool NoticeInfo::checkNeedNotify(int now) const { return time_start_next != 0 && now >= time_start_next; }

// Asked at the moment of showing, so joining or leaving a guild takes effect at the next due
// notice.
bool NoticeInfo::checkCanNotify() const {
    if (!config || config->notify_type != NoticeConfig::kGuildOnly) return true;
    return playerInGuild();
}

// Looks for the first slot that is not past and lies after the showing already set. With
// _time_start 1000, time_interval 60, loop_count 3 and time_start_next 1060, a call at 1060 skips
// 1000 and 1060 and sets 1120. Without the second condition the slot just shown would be chosen
// again.
void NoticeInfo::_checkNextStartTime(int now) {
    if (!config) {
        time_start_next = 0;
        return;
    }
    for (int k = 0; k < config->loop_count; ++k) {
        int t = _time_start + k * config->time_interval;
        if (t >= now && t > time_start_next) {
            time_start_next = t;
            return;
        }
    }
    // The series is used up, so the table's cycle supplies the start of a new one; without a cycle
    // both times become 0.
    _time_start = time_start_next = config->getStartTimeNext(now);
}

void NoticeInfo::checkNextStartTime(int now) {
    _checkNextStartTime(now);
    _makeContent();
}

NoticeProxy& NoticeProxy::getInstance() {
    return engine::instanceUntilStartOver<NoticeProxy>([] { return new NoticeProxy; });
}

void NoticeProxy::initialize() {
    for (auto& [id, row] : NoticeConfigManager::Manager().ConfigMap()) {
        if (row->notice_type != NoticeConfig::kClientScheduled) continue;
        auto info = NoticeInfo::FromConfig(*row);
        // The same object goes into the map and the list, so a server message with this id updates
        // the table's entry in place and adds no second one.
        _dic_id_info[info->notice_id] = info;
        _lst_info_sort.push_back(info);
    }
    sort();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &NoticeProxy::_secondRefresh});
}

void NoticeProxy::updateNoticeInfos(const ProtoMessage::MsgNoticeInfoResult& result) {
    for (const auto& message : result.notice_infos()) updateNoticeInfo(message);
}

void NoticeProxy::updateNoticeInfo(const ProtoMessage::MsgNoticeInfo& message) {
    // The guild check has to come before the map lookup below, which creates an empty entry for an
    // unknown id. A player without a guild drops guild notices too.
    if (!message.guild_id().empty()) {
        auto mine = playerGuildId();
        if (!mine || *mine != message.guild_id()) return;
    }
    std::shared_ptr<NoticeInfo>& info = _dic_id_info[message.notice_id()];
    if (!info) {
        info = std::make_shared<NoticeInfo>();
        _lst_info_sort.push_back(info);
    }
    info->unpackMsg(message);
    // Shown first, then moved on, because checkNextStartTime also draws a new text.
    if (message.notice_now()) {
        toBar(*info);
        info->checkNextStartTime(Tavrel::TimeUtil::now());
    }
    sort();
}

void NoticeProxy::_secondRefresh() { secondRefresh(Tavrel::TimeUtil::now()); }

// With next showings 100, 105, 200 and 0, a call at 105 handles the first two and stops at 200.
// Sorting waits until the loop has ended, since reordering the list while walking it could skip or
// repeat notices.
void NoticeProxy::secondRefresh(int now) {
    bool handled = false;
    for (auto& info : _lst_info_sort) {
        if (!info->checkNeedNotify(now)) break;
        // A guild notice that may not be shown is still moved on; otherwise it would stay due and
        // appear late once the player joined a guild.
        if (info->checkCanNotify()) toBar(*info);
        info->checkNextStartTime(now);
        handled = true;
    }
    if (handled) sort();
}

void NoticeProxy::sort() { std::stable_sort(_lst_info_sort.begin(), _lst_info_sort.end(), noticeBefore); }

// Without a notice bar the text is dropped, and the callers move the notice on all the same.
void NoticeProxy::toBar(const NoticeInfo& info) {
    if (auto* bar = Tavrel::NoticeBarUIFlow::Instance()) bar->addNotice({info.notice_id, info.content});
}

void NoticeCommand::initialize() {
    // A second run would add the table's notices to the list again and repeat the registrations.
    if (_init) return;
    _init = true;
    NoticeProxy& proxy = NoticeProxy::getInstance();
    proxy.initialize();
    // Subscribed before the list is requested, so a push that arrives while the request is under
    // way is handled as well.
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_NOTICE,
                                          {&proxy, [](Tavrel::NetData& data) {
                                               ProtoMessage::MsgNoticeInfo message;
                                               Tavrel::NetUtil::parseFromHttpStr(data.readString(), message);
                                               NoticeProxy::getInstance().updateNoticeInfo(message);
                                           }});
    GameService::HttpPost<ProtoMessage::MsgNoticeInfoResult>(
        std::string(ServerCommon::LOBBY_SERVER_API__GET_NOTICE_INFO), UserSession::packHttpParam(),
        {&proxy, &NoticeProxy::updateNoticeInfos}, {}, false, false, false);
}

namespace {
// Initialising this constant at program start is what plugs the step in; the stored result only
// gives the call a place to run.
const bool kPlugged = LoginStartup::add("NoticeCommand.initialize", &NoticeCommand::initialize);
}
