/*
 * Keeps the client's copy of the season, the player's entry, the match lists, the champion and the
 * ranking, filled from server replies. A Request method posts a form, its reply handler stores
 * what is kept, and a code on the observer tells the screens to read again. Fields a reply changes
 * are stored before a code that drives the red-dot pass goes out, since the pass reads them. Four
 * requests are throttled by a time stamp and answer from stored data while it is fresh. The
 * startup entry runs Initialize, which hooks the red dots before it asks for the login state.
 */
#include "Game/GoldenApple/GuildAppleManager.h"

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "HeroProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Prompt.h"

namespace {
using namespace ProtoMessage;
using ServerShared::GuildAppleStep;
using Tavrel::TimeUtil;

// Initialising this constant registers the step as the program loads, so no other code has to name
// it. The lambda puts off getInstance until the step runs.
const bool kStartup =
    LoginStartup::add("GuildAppleManager.Initialize", [] { GuildAppleManager::getInstance().Initialize(); });

// A scoped enum does not compare with an integer, and the messages carry the step as a plain
// number, so the comparisons below go through this cast.
int32_t step(GuildAppleStep s) { return static_cast<int32_t>(s); }

// Sorts a copy, as the reply itself is const. The sort has to be stable: matches of one round keep
// the server's order, so rounds 12, 11a, 11b come out as 11a, 11b, 12. The order of pk_maps and
// the match knockoutOf finds first both rest on it.
std::vector<GuildAppleManager::PK> byRound(const google::protobuf::RepeatedPtrField<GuildAppleManager::PK>& list) {
    std::vector<GuildAppleManager::PK> out(list.begin(), list.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.round() < b.round(); });
    return out;
}

// The recent enough answer of a throttled request: the stored data is there and the last send is recent.
bool recent(bool stored, int32_t& stamp, int32_t interval) {
    // With a stamp of 1000 and an interval of 60, a call at 1059 is answered from the stored data,
    // while one at 1060 returns false and moves the stamp to 1060. The stamp marks the sending,
    // not the reply. While nothing is stored the stamp does not count, so every call sends.
    const int32_t now = TimeUtil::now();
    if (stored && now < stamp + interval) return true;
    stamp = now;
    return false;
}
}  // namespace

GuildAppleManager& GuildAppleManager::getInstance() {
    // The constructor is private; this lambda may call it only because it stands inside a member
    // function.
    return engine::instanceUntilStartOver<GuildAppleManager>([] { return new GuildAppleManager; });
}

void GuildAppleManager::Initialize() {
    // One handler serves all these codes, as it works out every dot anew and ignores the argument.
    // Sending a hero and using goods need no entry of their own, because their replies also tell
    // the line-info code. Attaching comes before RequestLogin so that the login reply already
    // reaches the red dots.
    for (int code : {UPDATE_GUILD_APPLE_INFO, UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST, UPDATE_GUILD_APPLE_MOBAI,
                     UPDATE_GUILD_APPLE_PK_LIST, UPDATE_GUILD_APPLE_LINE_INFO, UPDATE_GUILD_APPLE_SUPPORT,
                     UPDATE_GUILD_APPLE_PK_LIST_ALL})
        observer.attach(code, {this, &GuildAppleManager::_UpdateRedDot}, false);
    RequestLogin();
}

bool GuildAppleManager::ifSeasonOpen() {
    const auto& s = getInstance().season;
    // The end time plays no part here; a season that is past it still counts as open until the
    // server replaces or skips it.
    return s && !s->skip() && TimeUtil::now() >= s->start_time();
}

void GuildAppleManager::Dev(const std::string& cmd, const std::string& data) {
    Tavrel::HttpForm form = UserSession::packHttpParam({{"cmd", cmd}, {"param", data}});
    if (cmd == "info") return getInstance().RequestInfo();
    GameService::HttpPost<MsgResultCodeOnly>(
        "lobby/out/guild_apple_dev", form,
        {&getInstance(), [](const MsgResultCodeOnly&) { Prompt::autoAlert("success"); }});
}

bool GuildAppleManager::CanSignUp() const {
    // The server's flag alone is not enough: it comes only with the login reply, while the step
    // and the entry change with later info replies. An existing entry therefore turns this off
    // without a new login.
    return if_can_sign_up && season && season->step() == step(GuildAppleStep::SIGN_UP) && !member;
}

bool GuildAppleManager::CanSupport() const {
    // Only a player without an own entry can support, and only once: RequestSupport fills
    // support_gid, which makes this false from then on.
    return support_gid.empty() && season && season->step() == step(GuildAppleStep::QUALIFICATION) &&
           season->next_round() == 0 && !member;
}

bool GuildAppleManager::CanMobai() const {
    // A last time of 0, meaning no worship yet, falls on another day and so passes. Members of the
    // guild with knockout rank 1 are left out, while a player with no guild record may worship.
    return season && !TimeUtil::isSameDay(last_mobai_time, TimeUtil::now()) &&
           season->step() == step(GuildAppleStep::WAITING_END) && (!guild || guild->knockout_rank() != 1);
}

bool GuildAppleManager::show_pre_champion() const {
    // A missing or skipped season goes straight to the last line. A running one hides the old
    // champion from start_time to end_time, both included, and in the WAITING_END step whatever
    // the time.
    if (season && !season->skip()) {
        const int32_t now = TimeUtil::now();
        if (season->step() == step(GuildAppleStep::WAITING_END) ||
            (season->start_time() <= now && now <= season->end_time()))
            return false;
    }
    // Zero means there is no earlier season to show, which is also the state before the login
    // reply.
    return pre_season != 0;
}

// The result points into the current member record. Info and lineup replies replace that record,
// so look the hero up again after a reply instead of keeping the pointer.
const MsgGuildAppleMemberHeroInfo* GuildAppleManager::heroOfRound(int32_t round) const {
    if (!member) return nullptr;
    for (const auto& hero : member->hero_list())
        if (hero.round() == round) return &hero;
    return nullptr;
}

// Matches are keyed by bracket number, not by guild, so this walks the whole map. The guild may
// stand on either side of the match, hence the two comparisons.
const GuildAppleManager::PK* GuildAppleManager::knockoutOf(int32_t round, const std::string& gid) const {
    for (const auto& [no, pk] : pk_maps)
        if (pk.round() == round && (pk.attack_guild_id() == gid || pk.defend_guild_id() == gid)) return &pk;
    return nullptr;
}

// Searches the knockout matches first, then the qualifying ones. The pointer leads into the
// holder's own lists and lasts only until a reply refills them.
const GuildAppleManager::PK* GuildAppleManager::findPK(const std::string& pk_id) const {
    for (const auto& [no, pk] : pk_maps)
        if (pk.pk_id() == pk_id) return &pk;
    for (const auto& pk : qualifying_pk_list)
        if (pk.pk_id() == pk_id) return &pk;
    return nullptr;
}

void GuildAppleManager::setQualifying(const google::protobuf::RepeatedPtrField<PK>& list) {
    qualifying_pk_list = byRound(list);
}

void GuildAppleManager::setKnockout(const google::protobuf::RepeatedPtrField<PK>& list) {
    pk_maps.clear();
    // The key is read before the match is emptied, since std::move is only a cast and the move
    // happens in the assignment. If two matches share a number, the later one in round order
    // stays.
    for (auto& pk : byRound(list)) pk_maps[pk.pk_no()] = std::move(pk);
}

void GuildAppleManager::applyLogin(const MsgGuildAppleLoginResult& reply) {
    pre_season = reply.pre_season();
    // The flag goes in before the info, whose code 1 starts the red-dot pass that reads it.
    if_can_sign_up = reply.if_can_sign_up();
    // The login reply has a single match list, and the season's step tells which kind it holds. It
    // is stored before applyInfo for the same reason as the flag: the red-dot pass looks for the
    // matches of each round.
    if (reply.has_info() && reply.info().has_season_info()) {
        if (reply.info().season_info().step() == step(GuildAppleStep::QUALIFICATION))
            setQualifying(reply.pk_list());
        else
            setKnockout(reply.pk_list());
    }
    if (reply.has_info()) applyInfo(reply.info());
}

void GuildAppleManager::applyInfo(const MsgGuildAppleInfo& info) {
    // Without a season the guild and the entry have no meaning, so the three go together. The
    // checks above treat a null season as nothing to do.
    if (!info.has_season_info()) {
        season.reset();
        guild.reset();
        member.reset();
        return;
    }
    // Each record is a fresh copy, so a screen that still holds the old shared pointer keeps
    // reading unchanged data. A guild or entry absent from the reply becomes null, which is how
    // HasSignUp turns false.
    season = std::make_shared<MsgGuildAppleSeasonInfo>(info.season_info());
    guild = info.has_guild_info() ? std::make_shared<MsgGuildAppleGuildInfo>(info.guild_info()) : nullptr;
    member = info.has_member_info() ? std::make_shared<MsgGuildAppleMemberInfo>(info.member_info()) : nullptr;
    last_mobai_time = info.has_mobai_info() ? info.mobai_info().last_time() : 0;
    support_gid = info.support_gid();
    observer.update(UPDATE_GUILD_APPLE_INFO);
}

void GuildAppleManager::applyPKList(const MsgGuildApplePKInfoList& list) {
    // Both lists are emptied first because the reply stands for the whole season: a match it does
    // not contain is gone afterwards.
    qualifying_pk_list.clear();
    pk_maps.clear();
    for (auto& pk : byRound(list.pk_list())) {
        // Rounds 1 to 10 are qualifying and 11 to 15 knockout, so round 10 goes to the vector and
        // round 11 to the map. The same border appears in _CheckCeluePre and in the time plan of
        // GuildAppleUtils.
        if (pk.round() < 11)
            qualifying_pk_list.push_back(std::move(pk));
        else
            pk_maps[pk.pk_no()] = std::move(pk);
    }
}

// A lineup reply carries the player's entry as it is after the change; a reply without one clears
// the entry. RequestLineup does not come through here, so merely looking at a round leaves the
// entry alone.
void GuildAppleManager::onLineup(const MsgGuildAppleLineupInfo& lineup, bool keep_member) {
    if (keep_member)
        member = lineup.has_member_info() ? std::make_shared<MsgGuildAppleMemberInfo>(lineup.member_info()) : nullptr;
}

void GuildAppleManager::RequestLogin() {
    // The failure handler only returns true and stores nothing, so after a failed login the holder
    // stays without a season and the checks for sign-up, support and worship answer false.
    GameService::HttpPost<MsgGuildAppleLoginResult>(
        "lobby/out/guild_apple_login_info", UserSession::packHttpParam(),
        {this, [this](const MsgGuildAppleLoginResult& r) { applyLogin(r); }},
        {this, [](GameService::ResultCode, const std::string&) { return true; }}, false, false, false);
}

void GuildAppleManager::RequestInfo() {
    GameService::HttpPost<MsgGuildAppleInfo>("lobby/out/guild_apple_get_info", UserSession::packHttpParam(),
                                             {this, [this](const MsgGuildAppleInfo& r) { applyInfo(r); }});
}

void GuildAppleManager::RequestSignUp(const std::string& team) {
    GameService::HttpPost<MsgGuildAppleInfo>("lobby/out/guild_apple_sign_up",
                                             UserSession::packHttpParam({{"team", team}}),
                                             {this, [this](const MsgGuildAppleInfo& r) {
                                                  // This code goes out before the reply is stored, so
                                                  // a listener that reads the holder on it finds the
                                                  // old entry. The new one is announced by the info
                                                  // code from applyInfo.
                                                  observer.update(UPDATE_GUILD_APPLE_SIGN_UP);
                                                  applyInfo(r);
                                              }});
}

void GuildAppleManager::RequestChangeTeam(const std::string& team) {
    GameService::HttpPost<MsgGuildAppleInfo>("lobby/out/guild_apple_change_team",
                                             UserSession::packHttpParam({{"team", team}}),
                                             {this, [this](const MsgGuildAppleInfo& r) {
                                                  // As with the sign-up, the changed team is in the
                                                  // holder only when the info code follows.
                                                  observer.update(UPDATE_GUILD_APPLE_CHANGE_TEAM);
                                                  applyInfo(r);
                                              }});
}

void GuildAppleManager::RequestLineup(int32_t round) {
    GameService::HttpPost<MsgGuildAppleLineupInfo>(
        "lobby/out/guild_apple_line_up_info", UserSession::packHttpParam({{"round", round}}),
        {this, [this](const MsgGuildAppleLineupInfo& r) { observer.update(UPDATE_GUILD_APPLE_LINE_INFO, r); }});
}

void GuildAppleManager::RequestSetHero(int32_t round, int32_t cid) {
    GameService::HttpPost<MsgGuildAppleLineupInfo>("lobby/out/guild_apple_set_hero",
                                                   UserSession::packHttpParam({{"round", round}, {"cid", cid}}),
                                                   {this, [this](const MsgGuildAppleLineupInfo& r) {
                                                        // The entry must be stored before the codes go out:
                                                        // the red-dot pass on the line-info code asks
                                                        // heroOfRound whether the round still lacks a hero.
                                                        onLineup(r, true);
                                                        observer.update(UPDATE_GUILD_APPLE_SET_HERO);
                                                        observer.update(UPDATE_GUILD_APPLE_LINE_INFO, r);
                                                    }});
}

void GuildAppleManager::RequestCancelHero(int32_t round) {
    GameService::HttpPost<MsgGuildAppleLineupInfo>("lobby/out/guild_apple_cancel_hero",
                                                   UserSession::packHttpParam({{"round", round}}),
                                                   {this, [this](const MsgGuildAppleLineupInfo& r) {
                                                        onLineup(r, true);
                                                        observer.update(UPDATE_GUILD_APPLE_LINE_INFO, r);
                                                    }});
}

void GuildAppleManager::RequestUseGoods(int32_t round, int32_t goods_id) {
    GameService::HttpPost<MsgGuildAppleLineupInfo>(
        "lobby/out/guild_apple_use_goods", UserSession::packHttpParam({{"round", round}, {"goods_id", goods_id}}),
        {this, [this](const MsgGuildAppleLineupInfo& r) {
             // Stored first so that the red-dot pass sees the hero's new buff_id and drops the
             // round's goods dot.
             onLineup(r, true);
             observer.update(UPDATE_GUILD_APPLE_LINE_INFO, r);
             observer.update(UPDATE_GUILD_APPLE_USE_GOODS);
         }});
}

void GuildAppleManager::RequestQualifyingPKList() {
    // Attach before calling: with fresh data the code goes out from within this call, without a
    // request. An empty reply stores nothing to answer from, so the next call asks again.
    if (recent(!qualifying_pk_list.empty(), _request_qualifying_pk_list_timestamp, kPKListInterval))
        return observer.update(UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST);
    GameService::HttpPost<MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_qualifying_pk_list",
                                                   UserSession::packHttpParam(),
                                                   {this, [this](const MsgGuildApplePKInfoList& r) {
                                                        setQualifying(r.pk_list());
                                                        observer.update(UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST);
                                                    }});
}

void GuildAppleManager::RequestPKList() {
    // Filling pk_maps through RequestPKListAll does not move this stamp; only a send from here
    // does.
    if (recent(!pk_maps.empty(), _reuqest_pk_maps_timestamp, kPKListInterval))
        return observer.update(UPDATE_GUILD_APPLE_PK_LIST);
    GameService::HttpPost<MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_pk_list", UserSession::packHttpParam(),
                                                   {this, [this](const MsgGuildApplePKInfoList& r) {
                                                        setKnockout(r.pk_list());
                                                        observer.update(UPDATE_GUILD_APPLE_PK_LIST);
                                                    }});
}

void GuildAppleManager::RequestPKListAll() {
    GameService::HttpPost<MsgGuildApplePKInfoList>("lobby/out/guild_apple_get_pk_list_all",
                                                   UserSession::packHttpParam(),
                                                   {this, [this](const MsgGuildApplePKInfoList& r) {
                                                        applyPKList(r);
                                                        observer.update(UPDATE_GUILD_APPLE_PK_LIST_ALL);
                                                    }});
}

void GuildAppleManager::ReqeustSetPKZhanShu(const std::string& pk_id, int32_t zhanshu_id) {
    GameService::HttpPost<MsgGuildApplePKInfoList>(
        "lobby/out/guild_apple_set_pk_zhan_shu",
        UserSession::packHttpParam({{"pk_id", pk_id}, {"zhanshu_id", zhanshu_id}}),
        {this, [this](const MsgGuildApplePKInfoList& r) {
             // The reply replaces both match lists, not just the changed match. That is why the
             // list-all code follows the tactics code, so that screens showing any match read
             // again.
             applyPKList(r);
             observer.update(UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU);
             observer.update(UPDATE_GUILD_APPLE_PK_LIST_ALL);
         }});
}

void GuildAppleManager::RequestChampion() {
    if (recent(static_cast<bool>(champion_info), _request_champion_info_timestamp, kChampionInterval))
        return observer.update(UPDATE_GUILD_APPLE_CHAMPION_INFO);
    GameService::HttpPost<MsgGuildAppleChampionInfo>("lobby/out/guild_apple_get_champion", UserSession::packHttpParam(),
                                                     {this, [this](const MsgGuildAppleChampionInfo& r) {
                                                          champion_info =
                                                              std::make_shared<MsgGuildAppleChampionInfo>(r);
                                                          observer.update(UPDATE_GUILD_APPLE_CHAMPION_INFO);
                                                      }});
}

void GuildAppleManager::RequestPreChampion(int32_t season_no) {
    // Not throttled, and season_no picks the season. The answer lands in the same champion_info
    // and under the same code as RequestChampion, so a screen reads both alike.
    GameService::HttpPost<MsgGuildAppleChampionInfo>(
        "lobby/out/guild_apple_last_champion", UserSession::packHttpParam({{"season", season_no}}),
        {this, [this](const MsgGuildAppleChampionInfo& r) {
             champion_info = std::make_shared<MsgGuildAppleChampionInfo>(r);
             observer.update(UPDATE_GUILD_APPLE_CHAMPION_INFO);
         }});
}

void GuildAppleManager::RequestQualifyingRank() {
    // A stored answer is told without an argument, a fresh one with the ranking attached;
    // rank_info holds the list in both cases. A ranking with no guilds does not count as stored.
    if (recent(rank_info && rank_info->guild_list_size() > 0, _request_qualifying_rank_timestamp, kRankInterval))
        return observer.update(UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST);
    GameService::HttpPost<MsgGuildAppleQualifyingRankInfoList>(
        "lobby/out/guild_apple_get_qualifying_rank", UserSession::packHttpParam(),
        {this, [this](const MsgGuildAppleQualifyingRankInfoList& r) {
             rank_info = std::make_shared<MsgGuildAppleQualifyingRankInfoList>(r);
             observer.update(UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST, r);
         }});
}

void GuildAppleManager::RequestSupport(const std::string& gid) {
    // The gid is captured by value because the reply comes after this call has returned, when the
    // caller's string may be gone. It is stored before either code, as both start a red-dot pass
    // that reads it through CanSupport.
    GameService::HttpPost<MsgGuildAppleQualifyingRankInfoList>(
        "lobby/out/guild_apple_support", UserSession::packHttpParam({{"gid", gid}}),
        {this, [this, gid](const MsgGuildAppleQualifyingRankInfoList& r) {
             rank_info = std::make_shared<MsgGuildAppleQualifyingRankInfoList>(r);
             support_gid = gid;
             observer.update(UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST, r);
             observer.update(UPDATE_GUILD_APPLE_SUPPORT);
         }});
}

void GuildAppleManager::RequestMobai() {
    GameService::HttpPost<MsgGuildAppleMobaiInfo>("lobby/out/guild_apple_mobai", UserSession::packHttpParam(),
                                                  {this, [this](const MsgGuildAppleMobaiInfo& r) {
                                                       // Set before the code, so the red-dot pass finds
                                                       // today's worship in CanMobai and takes the dot
                                                       // away.
                                                       last_mobai_time = r.last_time();
                                                       observer.update(UPDATE_GUILD_APPLE_MOBAI, r);
                                                   }});
}

void GuildAppleManager::RequestHeroWithAttrList() {
    const auto heroes = HeroProxy::getInstance().GetHeroWithoutAttrList();
    // With no hero lacking attributes there is nothing to ask, but the code is still told so that
    // a waiting screen goes on.
    if (heroes.empty()) return observer.update(UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO);
    std::string ids;
    // The separator goes before every id but the first: ids a, b and c give "a|b|c", with no bar
    // at either end.
    for (const auto& hero : heroes) ids += (ids.empty() ? "" : "|") + hero->hid;
    GameService::HttpPost<MsgHeroInfoResult>("lobby/out/guild_apple_get_hero_with_attr_list",
                                             UserSession::packHttpParam({{"hero_ids", ids}}),
                                             {this, [this](const MsgHeroInfoResult& r) {
                                                  HeroProxy::getInstance().SyncHeros(&r, false);
                                                  observer.update(UPDATE_GUILD_APPLE_SYNC_HERO_ATTR_INFO);
                                              }});
}

void GuildAppleManager::ClearReuqestTime() {
    // With a stamp of 0 the current time is far past any interval, so the next call of each
    // throttled request goes to the server. The stored data stays readable meanwhile.
    _request_qualifying_pk_list_timestamp = 0;
    _reuqest_pk_maps_timestamp = 0;
    _request_champion_info_timestamp = 0;
    _request_qualifying_rank_timestamp = 0;
}

// The conditions shared by the hero dot and the goods dot: the player has an entry, the guild is
// not out, the round's time window is open and its match is not yet fought.
bool GuildAppleManager::_CheckCeluePre(int32_t round) const {
    if (!guild || !member || guild->status() == static_cast<int32_t>(ServerShared::GuildAppleStatus::OUT)) return false;
    if (!season || !GuildAppleUtils::CanCelue(season->start_time(), round)) return false;
    const PK* pk = nullptr;
    if (round <= 10) {
        for (const auto& q : qualifying_pk_list)
            if (q.round() == round) {
                pk = &q;
                break;
            }
        // A qualifying round needs a known match; until the list has arrived there is no dot.
        if (!pk) return false;
    } else {
        pk = knockoutOf(round, guild->gid());
        // A knockout round may be prepared before its match is in the bracket, so a missing match
        // counts as open here, unlike in the qualifying rounds.
        if (!pk) return true;
    }
    return pk->status() == static_cast<int32_t>(ServerShared::GuildAppleBattleStatus::NONE);
}

bool GuildAppleManager::_CheckCelueHeroRedDot(int32_t round) const {
    return _CheckCeluePre(round) && !heroOfRound(round);
}

bool GuildAppleManager::_CheckCelueBuffRedDot(int32_t round) const {
    // Goods are used on a sent hero and one per hero, so this dot can show only after the hero dot
    // of the same round has gone. Owning any one of the four goods is enough.
    if (!_CheckCeluePre(round)) return false;
    const auto* hero = heroOfRound(round);
    if (!hero || hero->buff_id() != 0) return false;
    for (int32_t goods : ServerShared::kGuildAppleBuffGoods)
        if (GoodsManager::getInstance().getGoodsCount(goods) > 0) return true;
    return false;
}

void GuildAppleManager::_UpdateRedDot(const engine::Any&) {
    auto& dots = Tavrel::RedDotManager::instance();
    dots.postEvent(Tavrel::RedDotNodes::GUILD_APPLE_SIGN_UP, CanSignUp());
    dots.postEvent(Tavrel::RedDotNodes::GUILD_APPLE_MOBAI, CanMobai());
    dots.postEvent(Tavrel::RedDotNodes::GUILD_APPLE_SUPPORT, CanSupport());
    // Covers the ten qualifying and five knockout rounds. The round number as the reason keeps the
    // rounds apart under one node, and false is posted as well as true, so a round that is done
    // withdraws its own dot.
    for (int32_t round = 1; round <= 15; ++round) {
        const std::string reason = std::to_string(round);
        dots.postEvent(Tavrel::RedDotNodes::GUILD_APPLE_PAIQIAN_HERO, _CheckCelueHeroRedDot(round), {}, reason);
        dots.postEvent(Tavrel::RedDotNodes::GUILD_APPLE_PAIQIAN_BUFF, _CheckCelueBuffRedDot(round), {}, reason);
    }
}
