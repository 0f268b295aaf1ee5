/*
 * Holds the player's guild, own member entry, member list and the guild and rank lists, and sends
 * the guild's requests. Replies that carry state are stored first and their event is raised
 * afterwards, so listeners read the new state. Pushes about a changed position or a removal alter
 * the same fields. SetGuild ends by working out the red dots from guild and self together, so self
 * has to be stored before it is called. initialize connects the pushes and the level, VIP and
 * dungeon changes, and is handed to the login startup.
 */
#include "Game/Guild/GuildProxy.h"

#include <algorithm>
#include <charconv>

#include "CommonProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PushRead.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Guild/GuildHooks.h"
#include "Game/Login/LoginHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
using ServerShared::ResultCode;

// The notices meant for one guild show to its members.
const GuildMembership kNoticeGuild{+[] { return GuildProxy::getInstance().myGuildId(); }};

bool guildGateOpen() { return Utils::CheckLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::GUILD)); }

// Adds the server id that most of the guild/outer calls send. It is read anew for each request;
// calls that do not take it pass their fields to post directly.
Tavrel::HttpForm withServer(Tavrel::HttpForm fields = {}) {
    fields.insert(fields.begin(), {"server_id", static_cast<int64_t>(User::server_id)});
    return fields;
}

// The guild's change requests block input and show the waiting animation; its loads and lists go quietly.
template <class T>
void post(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done, bool quiet = false,
          GameService::LocalFailCallBack failed = {}) {
    // The two !quiet flags switch the input block and the waiting animation together. The failure
    // callback is empty by default, and joinGuild is the one caller here that passes its own.
    GameService::HttpPost<T>(path, User::packHttpParam(std::move(fields)), std::move(done), std::move(failed), !quiet,
                             false, !quiet);
}

// Stable sort by the keys in order; each key compares two members and answers -1, 0 or 1.
using Key = int (*)(const MsgGuildMemberModel&, const MsgGuildMemberModel&);
template <class V>
int cmp(V a, V b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
// Swapping the arguments turns the order round: for a with 500 and b with 300 this is cmp(300,
// 500), which is -1, so a goes first.
int fightDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(b.fight_value(), a.fight_value());
}
int fightAsc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(a.fight_value(), b.fight_value());
}
int contributionDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(b.contribution(), a.contribution());
}
int contributionAsc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(a.contribution(), b.contribution());
}
int onlineDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) { return cmp(b.online(), a.online()); }
int onlineAsc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) { return cmp(a.online(), b.online()); }
int offlineAsc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(a.offline_time(), b.offline_time());
}
int offlineDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) {
    return cmp(b.offline_time(), a.offline_time());
}
int levelDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) { return cmp(b.level(), a.level()); }
int postionDesc(const MsgGuildMemberModel& a, const MsgGuildMemberModel& b) { return cmp(b.postion(), a.postion()); }

// The chosen column leads in the asked direction, and the keys after it break ties in a fixed
// direction. An unknown column gives no keys, which the caller takes as leaving the order alone.
std::vector<Key> keysOf(const std::string& col, bool desc) {
    if (col == "fight_value") return {desc ? fightDesc : fightAsc, contributionDesc, onlineDesc, levelDesc};
    if (col == "contribution") return {desc ? contributionDesc : contributionAsc, onlineDesc, fightDesc, levelDesc};
    // The direction turns two keys at once: descending puts online members first and then the
    // smaller offline_time, ascending does the opposite of both.
    if (col == "status")
        return {desc ? onlineDesc : onlineAsc, desc ? offlineAsc : offlineDesc, contributionDesc, fightDesc, levelDesc};
    return {};
}

void sortBy(std::vector<GuildProxy::Member_t>& list, const std::vector<Key>& keys) {
    // The first key that differs decides. With 500 against 500 in fight value and 20 against 80 in
    // contribution, the member with 80 goes first under contributionDesc.
    std::stable_sort(list.begin(), list.end(), [&keys](const auto& a, const auto& b) {
        for (Key key : keys)
            if (int c = key(*a, *b)) return c < 0;
        // Equal members must compare as not less in either direction, as std::stable_sort
        // requires; they then keep their earlier order.
        return false;
    });
}

// Runs during static initialisation and only registers the call; the proxy itself is created when
// the startup entry runs.
const bool kStartup = LoginStartup::add("GuildProxy.initialize", [] { GuildProxy::getInstance().initialize(); });
}  // namespace

GuildProxy& GuildProxy::getInstance() {
    return engine::instanceUntilStartOver<GuildProxy>([] { return new GuildProxy; });
}

void GuildProxy::initialize() {
    // Guards against attaching the handlers twice, which would run them twice for one event.
    if (_initialized) return;
    _initialized = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::GUILD_MEMBER_POSITION_CHANGE,
                                          {this, &GuildProxy::_OnMemberPostionChange});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::GUILD_BE_KICK_OUT,
                                          {this, &GuildProxy::_OnNotifyBeKickOut});
    // CheckRedPoint depends on the VIP allowance, the level gate and the dungeon's Info, so a
    // change of any of these three has to bring it round again.
    User::observer.attach(User::OBSERVER_VIP_LEVEL_CHANGE, {this, &GuildProxy::CheckRedPoint}, false);
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &GuildProxy::CheckRedPoint}, false);
    GuildDungeonManager::getInstance().observer.attach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO,
                                                       {this, &GuildProxy::CheckRedPoint}, false);
    // Hangs the membership dots on the load event, so whatever raises OnLoadGuildSuc also has them
    // checked; changeGuildName relies on this too.
    OnLoadGuildSuc.add({this, &GuildProxy::_OnLoadGuildSuc});
}

// Returns a copy of the list, empty both when nothing was loaded and when the list has no members.
// The entries are shared pointers, so changing a member through the copy changes the stored one.
std::vector<GuildProxy::Member_t> GuildProxy::Members() const { return _members ? *_members : std::vector<Member_t>{}; }

// The logo arrives as text and must be a whole number to count: "12" gives 12, while "12a", an
// empty text or a number too big for int32_t gives 0. from_chars reports errors by its return
// value, so bad text throws nothing.
int32_t GuildProxy::Logo() const {
    if (!_guild || _guild->logo().empty()) return 0;
    const std::string& text = _guild->logo();
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// Needs both the guild and the own entry, and a last sign-in on another day than now. The null
// checks come first because the day check reads _self.
bool GuildProxy::CanSignUp() const {
    return _guild && _self && !Tavrel::TimeUtil::isSameDay(_self->sign_in_time(), Tavrel::TimeUtil::now()) &&
           guildGateOpen();
}

// The sum is taken in 64 bits so a late timestamp cannot overflow. For a dungeon opened at 1000
// the answer is still false at exactly 1000 + kDungeonOpenSeconds and turns true one second later.
// It is also false without a guild or own entry, so false alone does not prove that the dungeon is
// open.
bool GuildProxy::IsGuildDungeonNeedOpen() const {
    return _guild && _self &&
           static_cast<int64_t>(_guild->dungeon_open_time()) + kDungeonOpenSeconds < Tavrel::TimeUtil::now();
}

// IsGuildDungeonNeedOpen must stay the first condition: it is what ensures that _self and _guild
// are set before they are read here. Only the leader and the vice leader can get this dot.
bool GuildProxy::GuildDungeonOpenRedDot() const {
    return IsGuildDungeonNeedOpen() && (_self->postion() == kLeader || _self->postion() == kViceLeader) &&
           _guild->honor() >= GuildCommonConfig::Instance().dungeon_open_honor_cost && guildGateOpen();
}

// An empty gid counts as no guild, so callers need only test the optional. kNoticeGuild above uses
// this to match notices to members.
std::optional<std::string> GuildProxy::myGuildId() const {
    if (!_guild || _guild->gid().empty()) return std::nullopt;
    return _guild->gid();
}

void GuildProxy::SetGuild(const MsgGuildModel& guild) {
    auto fresh = std::make_shared<MsgGuildModel>(guild);
    // A rank of 0 in a reply is taken as not given, and the stored rank is kept: with 7 stored, a
    // reply with 0 leaves 7. Without a stored guild it stays 0. This has to happen before _guild
    // is replaced.
    if (fresh->rank() == 0) fresh->set_rank(_guild ? _guild->rank() : 0);
    _guild = std::move(fresh);
    CheckRedPoint();
}

// The own entry goes in first, because SetGuild checks the red dots and those read sign-in time
// and position from _self.
void GuildProxy::SetData(const MsgMyGuildModelResult& result) {
    _self = std::make_shared<MsgGuildMemberModel>(result.self_model());
    SetGuild(result.guild_model());
}

// Hands out the stored entry itself, not a copy, so changes made through it show in the list. Null
// means either no list or no such member.
GuildProxy::Member_t GuildProxy::GetMember(const std::string& uid) const {
    if (!_members) return nullptr;
    for (const auto& member : *_members)
        if (member->uid() == uid) return member;
    return nullptr;
}

// An unknown uid or an unloaded list changes nothing. No event is raised here; that is left to the
// caller.
void GuildProxy::RemoveMemberByUid(const std::string& uid) {
    if (!_members) return;
    auto found = std::find_if(_members->begin(), _members->end(), [&](const auto& m) { return m->uid() == uid; });
    if (found != _members->end()) _members->erase(found);
}

// Writes into the existing entry. After setMemberPosition _self is the same object as the entry in
// the member list, so the list then shows the new value as well.
void GuildProxy::SetContribution(int32_t count) {
    if (_self) _self->set_contribution(count);
}

void GuildProxy::SetSeftGuildMember(const MsgGuildMemberModel& member) {
    _self = std::make_shared<MsgGuildMemberModel>(member);
}

// Copies the messages in the given order and drops the old list; unlike _StoreMemberList it offers
// no sorting.
void GuildProxy::SetMemmers(const std::vector<MsgGuildMemberModel>& members) {
    _members.emplace();
    for (const auto& member : members) _members->push_back(std::make_shared<MsgGuildMemberModel>(member));
}

// Drops what belongs to membership and leaves the join and rank lists alone. It raises no event
// and checks no dots, so callers do that themselves, as onLoadReply and onBeKickOut do.
void GuildProxy::Clear() {
    _self.reset();
    _members.reset();
    _guild.reset();
}

// Empties the list without resetting the optional, so a list that was loaded still counts as
// loaded and one that was not stays unset.
void GuildProxy::ClearRankList() {
    if (_rank_guilds) _rank_guilds->clear();
}

// Gives the player first, then the officers, then the ordinary members, each of the two groups
// sorted on its own. By fight_value and "desc", with the player at 300, officers at 500 and 900
// and an ordinary member at 700, the order is 300, 900, 500, 700. Any orderby other than "desc"
// sorts ascending. The stored list keeps its order, since only a copy is rearranged.
std::vector<GuildProxy::Member_t> GuildProxy::GetMemberListSortBy(const std::string& col,
                                                                  const std::string& orderby) const {
    std::vector<Member_t> rest = Members();
    std::vector<Member_t> result;
    auto own = std::find_if(rest.begin(), rest.end(), [](const auto& m) { return m->uid() == User::uid; });
    if (own != rest.end()) {
        // Has to come before the erase, which invalidates the iterator.
        result.push_back(*own);
        rest.erase(own);
    }
    std::vector<Member_t> officers, ordinary;
    for (const auto& member : rest) (member->postion() != kNormal ? officers : ordinary).push_back(member);
    std::vector<Key> keys = keysOf(col, orderby == "desc");
    if (!keys.empty()) {
        sortBy(ordinary, keys);
        // Added last, so rank among the officers only decides when all the other keys are equal.
        keys.push_back(postionDesc);
        sortBy(officers, keys);
    }
    result.insert(result.end(), officers.begin(), officers.end());
    result.insert(result.end(), ordinary.begin(), ordinary.end());
    return result;
}

// A sign-in time at or after now gives false, so a server time ahead of the local one does not
// look like an open reward. Unlike CanSignUp, this looks at neither the guild nor the level gate.
bool GuildProxy::haveSignInRewardOrisInBossBattle() const {
    if (!_self || _self->sign_in_time() >= Tavrel::TimeUtil::now()) return false;
    return !Tavrel::TimeUtil::isSameDay(_self->sign_in_time(), Tavrel::TimeUtil::now());
}

// Ignores its argument, which is there so that the method can be attached to observers. Each dot
// is posted with true or false, so a dot that no longer applies is switched off as well.
void GuildProxy::CheckRedPoint(const engine::Any&) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(Tavrel::RedDotNodes::GUILD_DUNGEON_OPEN, GuildDungeonOpenRedDot());
    // Takes the opposite answer of IsGuildDungeonNeedOpen to the one the open dot needs, so the
    // two dungeon dots do not light together.
    dots.postEvent(Tavrel::RedDotNodes::GUILD_DUNGEON_FIGHT,
                   !IsGuildDungeonNeedOpen() && GuildDungeonManager::getInstance().HasBattleCount() && guildGateOpen());
    dots.postEvent(Tavrel::RedDotNodes::MAIN_MENU__GUILD, CanSignUp());
}

void GuildProxy::CheckMembershipRedDots() { GuildMembershipDots::checkAll(); }

void GuildProxy::_OnLoadGuildSuc() { CheckMembershipRedDots(); }

// Whether the reply holds a guild model decides between success and failure; a reply without one
// is a normal answer that the player is in no guild.
void GuildProxy::onLoadReply(const MsgMyGuildModelResult& result) {
    if (result.has_guild_model()) {
        SetData(result);
        OnLoadGuildSuc.invoke();
        return;
    }
    // Without a guild the player is in none: what was stored must not count any more.
    Clear();
    CheckRedPoint();
    // Called directly because this branch does not raise OnLoadGuildSuc, which brings the check in
    // the other branch.
    CheckMembershipRedDots();
    OnLoadGuildFai.invoke();
}

// Replaces every entry with a new object, so pointers taken from the old list, possibly _self
// among them, no longer belong to the stored list. getMemberList asks for sorting;
// setMemberPosition keeps the order of the reply.
void GuildProxy::_StoreMemberList(const google::protobuf::RepeatedPtrField<MsgGuildMemberModel>& list, bool sorted) {
    std::vector<Member_t> members;
    for (const auto& member : list) members.push_back(std::make_shared<MsgGuildMemberModel>(member));
    if (sorted)
        std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            // A higher postion goes first whatever the other fields hold.
            if (a->postion() != b->postion()) return a->postion() > b->postion();
            if (a->online() != b->online()) return !a->online();
            return a->fight_value() > b->fight_value();
        });
    _members = std::move(members);
}

void GuildProxy::_OnMemberPostionChange(Tavrel::NetData& data) { onMemberPostionChange(data.readString()); }

void GuildProxy::onMemberPostionChange(const std::string& payload) {
    MsgGuildPositionChangeResult change;
    try {
        Tavrel::NetUtil::parseFromHttpStr(payload, change);
    } catch (const std::exception&) {
        return;  // a spoilt push changes nothing
    }
    if (!_self) return;
    // After a load _self is a separate copy from the entry in the member list, so the position is
    // written to both, here and in the loop below.
    _self->set_postion(change.postion());
    if (!_members) return;
    for (const auto& member : *_members)
        if (member->uid() == _self->uid()) {
            member->set_postion(change.postion());
            // Raised only when the player's entry was found, so open member lists refresh without
            // a new request.
            OnGetMemberListSuc.invoke();
            return;
        }
}

void GuildProxy::_OnNotifyBeKickOut(Tavrel::NetData& data) { onBeKickOut(data.readString()); }

void GuildProxy::onBeKickOut(const std::string& payload) {
    MsgResultCodeOnly result;
    try {
        Tavrel::NetUtil::parseFromHttpStr(payload, result);
    } catch (const std::exception&) {
        return;
    }
    // A push that parses but carries a failure code leaves the membership as it is.
    if (!Utils::resultSuccess(result.result_code())) return;
    // A removed player is in no guild any more: no red dots, and the guild card lets them join again.
    Clear();
    CheckRedPoint();
    CheckMembershipRedDots();
    // Comes last, so listeners already find no guild, no members and updated dots.
    OnNotifyBeKickOut.invoke();
}

// Sent quietly; the outcome arrives through OnLoadGuildSuc or OnLoadGuildFai.
void GuildProxy::loadGuild() {
    post<MsgMyGuildModelResult>("guild/outer/load_my_guild", withServer(),
                                {this, [this](const MsgMyGuildModelResult& r) { onLoadReply(r); }}, true);
}

void GuildProxy::getGuildList() {
    post<MsgGuildListResult>("guild/outer/get_guild_list", withServer(),
                             {this,
                              [this](const MsgGuildListResult& r) {
                                  // searchGuild fills the same list and raises the same event, so
                                  // whichever reply comes last is what the screens show.
                                  _join_guilds.emplace(r.guild_list().begin(), r.guild_list().end());
                                  OnGetGuildListSuc.invoke();
                              }},
                             true);
}

// Replaces the whole list with what was found, possibly nothing; getGuildList has to be called
// again to bring the general list back.
void GuildProxy::searchGuild(int32_t num_id) {
    post<MsgGuildListResult>("guild/outer/search", withServer({{"num_id", num_id}}),
                             {this, [this](const MsgGuildListResult& r) {
                                  _join_guilds.emplace(r.guild_list().begin(), r.guild_list().end());
                                  OnGetGuildListSuc.invoke();
                              }});
}

void GuildProxy::getRank() {
    post<MsgGuildGetRankResult>("guild/outer/get_rank", withServer(),
                                {this,
                                 [this](const MsgGuildGetRankResult& r) {
                                     _rank_guilds.emplace(r.rank_list().begin(), r.rank_list().end());
                                     OnGetRankSuc.invoke();
                                 }},
                                true);
}

// Shares the list and event of getRank in the same way, so a search result takes the place of the
// ranking.
void GuildProxy::searchRank(int32_t num_id) {
    post<MsgGuildGetRankResult>("guild/outer/search_rank", withServer({{"num_id", num_id}}),
                                {this, [this](const MsgGuildGetRankResult& r) {
                                     _rank_guilds.emplace(r.rank_list().begin(), r.rank_list().end());
                                     OnGetRankSuc.invoke();
                                 }});
}

// Sends the name as it is given. The cut to length and the checks for banned words and gold belong
// to GuildCommand::RequestCreateGuild, and a direct call goes round them.
void GuildProxy::createGuild(const std::string& name, const std::string& announcement) {
    post<MsgMyGuildModelResult>("lobby/out/create_guild", {{"guild_name", name}, {"announcement", announcement}},
                                {this, [this](const MsgMyGuildModelResult& r) {
                                     SetData(r);
                                     OnCreateGuildSuc.invoke();
                                 }});
}

void GuildProxy::joinGuild(const std::string& gid) {
    post<MsgMyGuildModelResult>("lobby/out/join_guild", {{"gid", gid}},
                                {this,
                                 [this](const MsgMyGuildModelResult& r) {
                                     SetData(r);
                                     OnJoinGuildSuc.invoke();
                                 }},
                                false,
                                {this, [](ResultCode code, const std::string& message) {
                                     // The name of the result code serves as the text key. With an
                                     // empty message the text is shown as it stands; otherwise the
                                     // message is formatted into it.
                                     std::string name = ServerShared::resultCodeName(code);
                                     Prompt::autoAlert(message.empty() ? Lang::get(name) : Lang::format(name, message));
                                     return true;
                                 }});
}

// Raises the event without using the reply. The stored guild, own entry and members stay until a
// later load or Clear replaces them.
void GuildProxy::leaveGuild() {
    post<MsgGuildModelResult>("guild/outer/leave", withServer(),
                              {this, [this](const MsgGuildModelResult&) { OnLeaveGuildSuc.invoke(); }});
}

void GuildProxy::editAnnouncement(const std::string& announcement) {
    post<MsgGuildModelResult>("guild/outer/edit_announcement", withServer({{"announcement", announcement}}),
                              {this, [this](const MsgGuildModelResult& r) {
                                   // The reply brings the whole guild, and SetGuild keeps the
                                   // stored rank should the reply hold 0.
                                   SetGuild(r.guild_model());
                                   OnEditAnnouncementSuc.invoke();
                               }});
}

void GuildProxy::editFightValueLimit(int32_t limit) {
    post<MsgGuildModelResult>("guild/outer/edit_fight_value_limit", withServer({{"fight_value_limit", limit}}),
                              {this, [this](const MsgGuildModelResult& r) {
                                   SetGuild(r.guild_model());
                                   OnEditFightValueSuc.invoke();
                               }});
}

void GuildProxy::sendMail(const std::string& content) {
    post<MsgResultCodeOnly>("guild/outer/send_mail", withServer({{"mail_content", content}}),
                            {this, [this](const MsgResultCodeOnly&) { OnSendMailSuc.invoke(); }});
}

void GuildProxy::signUp() {
    post<MsgGuildSignInResult>("lobby/out/guild_sign_in", {},
                               {this,
                                [this](const MsgGuildSignInResult& r) {
                                    // As in SetData, the own entry must be replaced before
                                    // SetGuild: CanSignUp reads its new sign-in time there, and
                                    // with the old one the sign-in dot would be posted as still
                                    // due.
                                    _self = std::make_shared<MsgGuildMemberModel>(r.self());
                                    SetGuild(r.guild_model());
                                    OnSignUpSuc.invoke(r);
                                }},
                               true);
}

void GuildProxy::getMemberList() {
    post<MsgGuildMemberListResult>("guild/outer/get_member_list", withServer(),
                                   {this,
                                    [this](const MsgGuildMemberListResult& r) {
                                        _StoreMemberList(r.member_list(), true);
                                        OnGetMemberListSuc.invoke();
                                    }},
                                   true);
}

void GuildProxy::removeMember(const std::string& uid) {
    post<MsgGuildKickOutResult>("guild/outer/kick_out", withServer({{"member_uid", uid}}),
                                {this, [this](const MsgGuildKickOutResult& r) {
                                     // Goes by the uid the server confirms in the reply, not the
                                     // one that was requested.
                                     RemoveMemberByUid(r.member_uid());
                                     OnRemoveMemberSuc.invoke(r);
                                 }});
}

void GuildProxy::setMemberPosition(const std::string& uid, int32_t position) {
    post<MsgGuildSetMemberPositionResult>("guild/outer/set_member_position",
                                          withServer({{"member_uid", uid}, {"position", position}}),
                                          {this, [this](const MsgGuildSetMemberPositionResult& r) {
                                               _StoreMemberList(r.member_list(), false);
                                               // The new list may hold changed positions for the
                                               // player too, so _self is pointed at the player's
                                               // entry in it. From then on both are one object. If
                                               // the player is not in the list, _self stays null
                                               // and the checks that need it answer false.
                                               _self.reset();
                                               for (const auto& member : *_members)
                                                   if (member->uid() == User::uid) {
                                                       _self = member;
                                                       break;
                                                   }
                                               OnSetMemberPositionSuc.invoke(r);
                                           }});
}

void GuildProxy::changeGuildName(const std::string& name) {
    post<MsgGuildModelResult>("guild/change_name", {{"new_name", name}}, {this, [this](const MsgGuildModelResult& r) {
                                                                              SetGuild(r.guild_model());
                                                                              // Reuses the load event, so whatever refreshes after
                                                                              // a load also picks up the new name.
                                                                              OnLoadGuildSuc.invoke();
                                                                          }});
}

void GuildProxy::openDungeon() {
    post<MsgGuildModelResult>("guild/outer/open_dungeon", {}, {this, [this](const MsgGuildModelResult& r) {
                                                                   // The reply holds the guild after the opening, and
                                                                   // SetGuild checks the dungeon dots against its
                                                                   // dungeon_open_time at once.
                                                                   SetGuild(r.guild_model());
                                                                   OnOpenDungenSuc.invoke();
                                                               }});
}

void GuildProxy::changeGuildEmblem(int32_t emblem_id) {
    GameService::HttpPost("guild/change_emblem", User::packHttpParam({{"emblem_cfg_id", emblem_id}}),
                          engine::Callback<void()>{this,
                                                   [this, emblem_id] {
                                                       // This reply carries no guild, so the captured id is
                                                       // written into the stored one as text, which Logo
                                                       // turns back into a number: 5 is kept as "5". The
                                                       // check is needed because a removal push may have
                                                       // cleared the guild while the request was under way;
                                                       // the event is raised either way.
                                                       if (_guild) _guild->set_logo(std::to_string(emblem_id));
                                                       OnChangeGuildEmblemSuc.invoke();
                                                   }},
                          {}, true, false, true);
}

// Looks up a guild by its gid and passes it on with the event only, so the player's own stored
// guild is not touched.
void GuildProxy::getGuildBasicInfo(const std::string& gid) {
    post<MsgGuildModel>("guild/get_guild_basic_info", {{"gid", gid}},
                        {this, [this](const MsgGuildModel& r) { OnGetGuildBasicInfo.invoke(r); }});
}
