/*
 * Sends a competition's requests and turns the replies into stored state or bus events. A request
 * posts a form to a path under the Traits' prefix; its callback stores through applyInfo,
 * storeMemberList, storeGuesses or storePkList, which replace the fields before firing their
 * event, so a listener reads the new state. Replies that are not kept go out as the event's
 * argument. Matches fetched by id go into a cache that RequestGetGuildPKInfo consults before it
 * sends. The queries at the end work on what is stored and send nothing.
 */
#pragma once
// The member functions of HolderCore; included only by the .cpp of a competition's holder, which instantiates
// the core for its traits.

#include <algorithm>
#include <memory>

#include "BattleProtocol.pb.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/GateUtils.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/GuildBattle/GuildBattleHolder.h"
#include "Game/Player/UserSession.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/ServerShared.h"

namespace GuildBattle {

template <class Traits>
HolderCore<Traits>::HolderCore() = default;

// Replaces season, guild and member together: a part missing from the reply becomes null, not left
// as it was. HasSignUp reads `member`, so a reply without member info also means not signed up.
template <class Traits>
void HolderCore<Traits>::applyInfo(const Info* info) {
    if (!info) {
        // Clearing fires no UPDATE_INFO; after a login, the UPDATE_GUESS_INFO that RequestLogin
        // sends is what listeners get.
        if (!kConfig.absent_info_clears) return;
        season.reset();
        guild.reset();
        member.reset();
        onAbsentInfo();
        return;
    }
    season = info->has_season_info() ? std::make_shared<Season>(info->season_info()) : nullptr;
    guild = info->has_guild_info() ? std::make_shared<Guild>(info->guild_info()) : nullptr;
    member = info->has_member_info() ? std::make_shared<Member>(info->member_info()) : nullptr;
    // Runs before the event, so that listeners already find what the competition keeps for itself.
    onInfo(*info);
    observer.update(UPDATE_INFO);
}

template <class Traits>
void HolderCore<Traits>::RequestLogin() {
    // A gate of 0 is skipped; one closed gate is enough to send nothing.
    for (int32_t gate : {kConfig.login_gate_1, kConfig.login_gate_2})
        if (gate != 0 && !Utils::CheckLevelOpen(gate)) return;
    GameService::HttpPost<LoginResult>(path("login_info"), UserSession::packHttpParam(),
                                       {this,
                                        [this](const LoginResult& r) {
                                            // UPDATE_INFO goes out from here, before the guesses
                                            // below are replaced. A listener that needs both
                                            // should wait for UPDATE_GUESS_INFO, which comes last.
                                            applyInfo(r.has_info() ? &r.info() : nullptr);
                                            guess_list.assign(r.guess_list().begin(), r.guess_list().end());
                                            pk_empty = r.pk_empty();
                                            onLogin(r);
                                            observer.update(UPDATE_GUESS_INFO);
                                        }},
                                       {this, [](GameService::ResultCode, const std::string&) { return true; }}, false,
                                       false, false);
}

template <class Traits>
void HolderCore<Traits>::RequestInfo() {
    GameService::HttpPost<Info>(path("get_info"), UserSession::packHttpParam(),
                                {this, [this](const Info& r) { applyInfo(&r); }});
}

// Counts only the requests sent from here: a direct RequestInfo does not move the timestamp. With
// the last one at 100 and an interval of 10, a call at 109 is dropped and one at 110 is sent.
template <class Traits>
void HolderCore<Traits>::ReqeustInfoByInterval(int32_t interval) {
    int32_t now = Tavrel::TimeUtil::now();
    if (now < _last_season_request_timestamp + interval) return;
    // Noted on sending, not on the reply, so calls made while the reply is under way are held back
    // too.
    _last_season_request_timestamp = now;
    RequestInfo();
}

template <class Traits>
void HolderCore<Traits>::RequestSignUp(const std::string& team, int64_t fight_value) {
    GameService::HttpPost<Info>(path("sign_up"),
                                UserSession::packHttpParam({{"team", team}, {"fight_value", fight_value}}),
                                {this, [this](const Info& r) {
                                     // The info is stored first, so a listener to UPDATE_SIGN_UP
                                     // already sees the new member.
                                     applyInfo(&r);
                                     observer.update(UPDATE_SIGN_UP);
                                 }});
}

// Shared by the four member requests, whose replies replace the list as a whole. The sort is
// stable: members A, B, C with sequences 3, 1, 3 come out as B, A, C.
template <class Traits>
void HolderCore<Traits>::storeMemberList(const MemberList& reply) {
    std::vector<Member> list(reply.member_list().begin(), reply.member_list().end());
    std::stable_sort(list.begin(), list.end(),
                     [](const Member& a, const Member& b) { return a.sequence() < b.sequence(); });
    member_list = std::move(list);
    observer.update(UPDATE_MEMBER_INFO_LIST);
}

template <class Traits>
void HolderCore<Traits>::RequestGetMemberList() {
    GameService::HttpPost<MemberList>(path("get_member_list"), UserSession::packHttpParam(),
                                      {this, [this](const MemberList& r) { storeMemberList(r); }});
}

// The new order comes from the reply; nothing is moved locally beforehand, so until then the old
// list stands.
template <class Traits>
void HolderCore<Traits>::RequestAutoSetPosition() {
    GameService::HttpPost<MemberList>(path("auto_set_position"), UserSession::packHttpParam(),
                                      {this, [this](const MemberList& r) { storeMemberList(r); }});
}

template <class Traits>
void HolderCore<Traits>::RequestChangePosition(const std::string& target_uid) {
    GameService::HttpPost<MemberList>(path("change_position"), UserSession::packHttpParam({{"target_uid", target_uid}}),
                                      {this, [this](const MemberList& r) { storeMemberList(r); }});
}

template <class Traits>
void HolderCore<Traits>::RequestRemoveUser(const std::string& target_uid) {
    GameService::HttpPost<MemberList>(path("remove_user"), UserSession::packHttpParam({{"target_uid", target_uid}}),
                                      {this, [this](const MemberList& r) { storeMemberList(r); }});
}

// The opponent is not stored: a screen that is not listening when the reply comes has to ask
// again.
template <class Traits>
void HolderCore<Traits>::RequestOpponentInfo() {
    GameService::HttpPost<Opponent>(path("get_opponent_info"), UserSession::packHttpParam(),
                                    {this, [this](const Opponent& r) { observer.update(UPDATE_OPPONENT_INFO, r); }});
}

template <class Traits>
void HolderCore<Traits>::RequestQualifyingRank() {
    GameService::HttpPost<RankList>(
        path("get_qualifying_rank"), UserSession::packHttpParam(),
        {this, [this](const RankList& r) { observer.update(UPDATE_QUALIFYING_RANK_INFO, r); }});
}

template <class Traits>
void HolderCore<Traits>::RequestFightingPKInfo() {
    GameService::HttpPost<PK>(path("get_fighting_pk_info"), UserSession::packHttpParam(),
                              {this, [this](const PK& r) {
                                   // A new object instead of a change in place, so whoever still
                                   // holds the earlier match keeps it unaltered.
                                   pk = std::make_shared<PK>(r);
                                   observer.update(UPDATE_FIGHTING_PK_INFO);
                               }});
}

// Both lists are emptied first, so a match missing from the reply disappears.
template <class Traits>
void HolderCore<Traits>::storePkList(const PKList& reply) {
    pk_maps.clear();
    qualifying_pk_list.clear();
    for (const auto& match : reply.pk_list()) {
        // Where the table splits, step 0 must stay out of pk_maps: that map is keyed by `pk_no`
        // alone, and a qualifying match numbered 0 would take the place of the final. Without the
        // split, step 0 goes into the map like the rest and the qualifying list stays empty.
        if (kConfig.split_qualifying_by_step && match.step() == 0)
            qualifying_pk_list.push_back(match);
        else
            pk_maps.put(match.pk_no(), match);
    }
    observer.update(UPDATE_PK_LIST);
}

template <class Traits>
void HolderCore<Traits>::RequestPKList() {
    int32_t now = Tavrel::TimeUtil::now();
    // An empty bracket is asked for regardless of the time, also when the last reply held nothing
    // but qualifying matches. With a throttle of 10 and a request at 100, a call at 105 fires the
    // event on the held bracket and a call at 110 sends again.
    if (!pk_maps.empty() && now < _last_pk_list_request_time + kConfig.pk_list_throttle_seconds) {
        observer.update(UPDATE_PK_LIST);
        return;
    }
    _last_pk_list_request_time = now;
    GameService::HttpPost<PKList>(path("get_pk_list"), UserSession::packHttpParam(),
                                  {this, [this](const PKList& r) { storePkList(r); }});
}

// Leaves pk_maps alone, so looking at an old season does not disturb the current bracket;
// matchesOfEvent turns the argument into views.
template <class Traits>
void HolderCore<Traits>::RequestLastSeasonPKList(int32_t season_no) {
    GameService::HttpPost<PKList>(path("get_last_season_pk_list"), UserSession::packHttpParam({{"season", season_no}}),
                                  {this, [this](const PKList& r) { observer.update(UPDATE_LAST_SEASON_PK_LIST, r); }});
}

// Writes the same two fields as the login reply. CanGuess depends on both, so they are replaced
// together before the event.
template <class Traits>
void HolderCore<Traits>::storeGuesses(const GuessList& reply) {
    guess_list.assign(reply.guess_list().begin(), reply.guess_list().end());
    pk_empty = reply.pk_empty();
    observer.update(UPDATE_GUESS_INFO);
}

template <class Traits>
void HolderCore<Traits>::RequestGuessInfo() {
    GameService::HttpPost<GuessList>(path("get_guess_info"), UserSession::packHttpParam(),
                                     {this, [this](const GuessList& r) { storeGuesses(r); }});
}

// The pick is not entered locally; CanGuess changes its answer once the reply's guess list is
// stored.
template <class Traits>
void HolderCore<Traits>::RequestGuess(const std::string& pk_id, const std::string& guess_winner) {
    GameService::HttpPost<GuessList>(path("guess"),
                                     UserSession::packHttpParam({{"pk_id", pk_id}, {"guess_winner", guess_winner}}),
                                     {this, [this](const GuessList& r) { storeGuesses(r); }});
}

// The pointer leads into the map, which does not move its entries when others are added; fetching
// the same match again overwrites the entry behind it.
template <class Traits>
const typename HolderCore<Traits>::PK* HolderCore<Traits>::CachedPk(const std::string& pk_id) const {
    if (pk_id.empty()) return nullptr;
    auto it = _pk_cache.find(pk_id);
    if (it == _pk_cache.end()) return nullptr;
    // A match held without its report counts as absent here, so RequestGetGuildPKInfo fetches it
    // again.
    if (kConfig.cache_needs_fight_data && it->second.fight_data().empty()) return nullptr;
    return &it->second;
}

// With a cached match, `play` or the replay runs before this returns; otherwise it runs when the
// reply comes. Callers must cope with both. An empty id does nothing, and `play` is not called.
template <class Traits>
void HolderCore<Traits>::RequestGetGuildPKInfo(const std::string& pk_id, PlayCallback play) {
    if (pk_id.empty()) return;
    if (const PK* cached = CachedPk(pk_id)) {
        if (play)
            play(*cached);
        else
            openFightScene(*cached);
        return;
    }
    // The id and `play` are captured by value because the caller's arguments may be gone by the
    // time of the reply.
    GameService::HttpPost<PK>(path("get_pk_info"), UserSession::packHttpParam({{"pk_id", pk_id}}),
                              {this, [this, pk_id, play](const PK& r) {
                                   // Stored under the id that was asked for, the same key CachedPk
                                   // looks up.
                                   _pk_cache[pk_id] = r;
                                   if (play)
                                       play(r);
                                   else
                                       openFightScene(r);
                               }});
}

template <class Traits>
void HolderCore<Traits>::SetMemberName(const std::string& attack_name, const std::string& defend_name) {
    _member_pk_attack_name = attack_name;
    _member_pk_defend_name = defend_name;
}

// The names are read when the reply arrives and are not cleared afterwards, so SetMemberName has
// to be called for each duel or the previous pair is shown again.
template <class Traits>
void HolderCore<Traits>::RequestGetMemberPKReport(const std::string& report_id) {
    GameService::HttpPost<RoundInfo>(
        path("get_member_pk_report"), UserSession::packHttpParam({{"report_id", report_id}}),
        {this, [this](const RoundInfo& r) {
             auto report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>();
             // A duel whose report has gone (or does not read) opens nothing.
             if (!DecodeStoredReport(r.fight_data(), *report))
                 return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
             // An empty name falls back to a numbered default, one for each side.
             const std::string attacker = _member_pk_attack_name.empty() ? Lang::get("玩家1") : _member_pk_attack_name;
             const std::string defender = _member_pk_defend_name.empty() ? Lang::get("玩家2") : _member_pk_defend_name;
             const bool win = report->report().is_attack_win();
             Tavrel::openScreen(PvpBattleScreen{attacker, defender, report, win, {}, {}, FightResultType::PVP});
         }});
}

template <class Traits>
void HolderCore<Traits>::Dev(const std::string& cmd, const std::string& param) {
    GameService::HttpPost(path("dev"), UserSession::packHttpParam({{"cmd", cmd}, {"param", param}}),
                          {this, [this] {
                               Prompt::autoAlert("success");
                               onDevDone();
                           }});
}

template <class Traits>
void HolderCore<Traits>::SetGuildNameColor(const PK& pk, engine::Text* attack_name, engine::Text* defend_name) {
    // Copies the utility's colour channel by channel into the engine's own type.
    auto quality = [](ServerShared::QualityType q) {
        const auto c = Tavrel::ColorUtil::getColor(static_cast<int>(q));
        return engine::Color{c.r, c.g, c.b, c.a};
    };
    const engine::Color white = quality(ServerShared::QualityType::WHITE);
    const engine::Color orange = quality(ServerShared::QualityType::ORANGE);
    // Null while the player has no guild; both names are then white.
    const auto& g = GuildProxy::getInstance().Guild();
    auto colour = [&](engine::Text* text, const std::string& gid) {
        // Either text may be null and is skipped. The test for an empty id keeps a side without a
        // guild from matching a player's guild whose id is empty too.
        if (text) text->setColor(!gid.empty() && g && g->gid() == gid ? orange : white);
    };
    colour(attack_name, pk.attack_guild_id());
    colour(defend_name, pk.defend_guild_id());
}

// Steps 2 to 6 allow a pick. In step 3, a step 3 entry with an empty winner gives true and one
// with a winner gives false; entries of other steps do not count.
template <class Traits>
bool HolderCore<Traits>::CanGuess() const {
    if (!season || season->step() < 2 || season->step() > 6 || pk_empty) return false;
    // The first entry of the current step decides.
    for (const auto& guess : guess_list)
        if (guess.step() == season->step()) return guess.guess_winner().empty();
    // No entry for this step means no pick yet.
    return true;
}

// At 500, with the next step at 600, a next round at 450 gives true and one at 550 gives false.
template <class Traits>
bool HolderCore<Traits>::NeedRequest() const {
    if (!Utils::CheckFunctionOpen(std::string(kConfig.function_switch))) return false;
    if (!season) return true;
    int32_t now = Tavrel::TimeUtil::now();
    // A step time of 0 counts as passed, unlike the round time below, where 0 means there is none
    // to wait for.
    if (season->next_step_time() < now) return true;
    return season->next_round_time() != 0 && season->next_round_time() < now;
}

template <class Traits>
std::optional<SeasonView> HolderCore<Traits>::seasonView() const {
    if (!season) return std::nullopt;
    return SeasonViewOf(*season);
}

// Empty without a guild.
template <class Traits>
std::string HolderCore<Traits>::myGuildId() const {
    const auto& g = GuildProxy::getInstance().Guild();
    return g ? g->gid() : std::string();
}

template <class Traits>
std::vector<GuessView> HolderCore<Traits>::guessViews() const {
    std::vector<GuessView> out;
    for (const auto& g : guess_list) out.push_back(GuessViewOf(g));
    return out;
}

// Reads the argument of UPDATE_LAST_SEASON_PK_LIST and UPDATE_QULIFYING_PK_LIST; an argument of
// another type gives an empty list.
template <class Traits>
std::vector<MatchView> HolderCore<Traits>::matchesOfEvent(const engine::Any& arg) const {
    if (const PKList* list = arg.tryGet<PKList>()) return ViewsOf(list->pk_list());
    return {};
}

}  // namespace GuildBattle
