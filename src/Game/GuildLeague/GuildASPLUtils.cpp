/*
 * Decides what the player gets on entering the league, committing or editing a team, or asking for
 * a replay: a prompt, a screen or a request through GuildASPLManager. Teams take two forms here:
 * lineups work with hero ids, while the league stores config ids joined by a bar, and TeamTextOf
 * and TeamCids convert between them. A replay starts in PlayReport and ends in PlayFetched,
 * directly or after the manager has fetched the match.
 */
#include "Game/GuildLeague/GuildASPLUtils.h"

#include <charconv>

#include "Game/GuildBattle/GuildBattleSteps.h"

#include "Game/Chat/ChatLinks.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const ChatLink kSignUpLink{ChatLinkType::GUILD_ASPL_SIGN_UP_NOTIFY, +[] { GuildASPLUtils::OpenGuildASPL(); }};
}  // namespace

namespace GuildASPLUtils {

int32_t GetNumberByStep(int32_t step) { return GuildBattle::GetNumberByStep(step); }

const std::map<int32_t, std::pair<int32_t, int32_t>>& Top32PKMaps() { return GuildBattle::Top32PKMaps(); }

// Pieces that are not whole numbers are skipped, so "101|x||205" gives 101 and 205, and an empty
// text gives an empty list.
std::vector<int32_t> TeamCids(const std::string& team) {
    std::vector<int32_t> cids;
    std::size_t start = 0;
    while (start <= team.size()) {
        std::size_t bar = team.find('|', start);
        if (bar == std::string::npos) bar = team.size();
        int32_t cid = 0;
        const char* first = team.data() + start;
        const char* last = team.data() + bar;
        // The number must fill the whole piece: "12a" stops early and is refused, as is a value
        // too large for int32.
        if (auto [end, error] = std::from_chars(first, last, cid); first != last && error == std::errc() && end == last)
            cids.push_back(cid);
        // After the last piece this is size + 1, which ends the loop.
        start = bar + 1;
    }
    return cids;
}

// Empty slots and ids without a hero are left out. The bar is added only before a later hero, so a
// gap leaves no empty piece: slots with cids 101, none and 205 give "101|205".
std::string TeamTextOf(const std::vector<std::string>& hero_ids) {
    std::string team;
    for (const auto& hid : hero_ids) {
        if (hid.empty()) continue;
        if (auto hero = HeroProxy::getInstance().getHero(hid)) {
            if (!team.empty()) team += '|';
            team += std::to_string(hero->cid);
        }
    }
    return team;
}

// Joins the hero ids themselves and, unlike TeamTextOf, keeps empty slots: "a", "" and "b" become
// "a||b".
int64_t TeamFightValueOf(const std::vector<std::string>& hero_ids) {
    std::string joined;
    for (std::size_t i = 0; i < hero_ids.size(); ++i) {
        if (i) joined += '|';
        joined += hero_ids[i];
    }
    return HeroProxy::getInstance().getFightValue(joined);
}

std::string SpineOfLobbyShowHero(const std::string& show_hero) {
    engine::Ptr<HeroSkinUnlockConfig> skin = Utils::GetSkinConifgLobbyShowHero(show_hero);
    // Without a skin for the hero the name is empty, so callers must allow for that.
    return skin ? skin->spine_name : std::string();
}

namespace {
// Counts filled slots; the list's size would include the empty ones.
int nonEmpty(const std::vector<std::string>& ids) {
    int n = 0;
    for (const auto& id : ids) n += !id.empty();
    return n;
}
}  // namespace

// Signing up takes at least six heroes: five filled slots only prompt, and nothing is sent.
void CommitSignUp(const std::vector<std::string>& hero_ids) {
    if (nonEmpty(hero_ids) < 6) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    GuildASPLManager::getInstance().RequestSignUp(TeamTextOf(hero_ids), TeamFightValueOf(hero_ids));
}

// A team change, unlike the sign-up, accepts one to six heroes; 0 and 7 each get their own prompt.
void CommitTeam(int32_t no, const std::vector<std::string>& hero_ids) {
    const int n = nonEmpty(hero_ids);
    if (n == 0) return Prompt::autoAlert(Lang::get("TRIAL_HERO_EMPTY"));
    if (n >= 7) return Prompt::autoAlert(Lang::get("HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    GuildASPLManager::getInstance().RequestChangeUserTeam(no, TeamTextOf(hero_ids), TeamFightValueOf(hero_ids));
}

// The checks run from general to specific, and the first that fails gives the prompt. The season
// is tested for null before its fields are read.
void OpenGuildASPL() {
    auto& league = GuildASPLManager::getInstance();
    if (!Utils::CheckFunctionOpenAndPrompt(ServerShared::FunctionName::GUILD_ASPL, true)) return;
    if (!Utils::CheckLevelOpenAndPrompt(static_cast<int32_t>(ServerShared::LevelOpenID::GUILD_ASPL), true)) return;
    if (!league.season) return Prompt::autoAlert(Lang::get("GUILD_ASPL_CLOSE"));
    if (league.season->skip()) return Prompt::autoAlert(Lang::get("GUILD_ASPL_SKIP"));
    const int32_t step = league.season->step();
    if (!league.guild && step == 1) return Prompt::autoAlert(Lang::get("未参赛"));
    // Past this line the step is 0 and the player has no entry, so what follows concerns signing
    // up only.
    if (step != 0 || league.member) return Tavrel::openScreen(GuildASPLScreen{});
    if (Tavrel::TimeUtil::now() < league.season->start_time())
        return Prompt::autoAlert(Lang::format("GUILD_ASPL_NOT_IN_SIGN_UP_TIME", league.rank_condition));
    // Step, start time and entry have already passed, so a refusal here comes from the guild, its
    // level, a gate or the server's permission.
    if (!league.CanSignUp())
        return Prompt::autoAlert(Lang::format("GUILD_ASPL_CAN_NOT_SIGN_UP", league.rank_condition));
    // The sign-up is made in the shared lineup; the two teams are edited later on the league's own page of it.
    HeroLineupScreen lineup;
    std::vector<std::string> heroes;
    for (const auto& hero : HeroProxy::getInstance().getHeroListInBattle())
        if (hero) heroes.push_back(hero->hid);
    lineup.heroes = std::move(heroes);
    lineup.lock_main_hero = true;
    lineup.commit = {&league, [](const std::vector<std::string>& ids) { CommitSignUp(ids); }};
    Tavrel::openScreen(lineup);
}

// Any number other than 1 means team 2. The other team's heroes go into ignored_cids, and the
// commit captures only the number, not the references into the member entry.
void EditTeam(int32_t no) {
    auto& league = GuildASPLManager::getInstance();
    if (!league.member) return;
    const std::string& own = no == 1 ? league.member->team1() : league.member->team2();
    const std::string& other = no == 1 ? league.member->team2() : league.member->team1();
    GuildASPLLineupScreen lineup;
    lineup.ignored_cids = TeamCids(other);
    std::vector<std::string> heroes;
    // Cids for which no hero is found are dropped, so the lineup may open with fewer heroes than
    // the stored team.
    for (int32_t cid : TeamCids(own))
        if (auto hero = HeroProxy::getInstance().getHero(cid)) heroes.push_back(hero->hid);
    lineup.heroes = std::move(heroes);
    lineup.commit = {&league, [no](const std::vector<std::string>& ids) { CommitTeam(no, ids); }};
    Tavrel::openScreen(lineup);
}

void PlayFetched(const ProtoMessage::MsgGuildASPLPKInfo& pk) {
    if (pk.fight_data().empty()) {
        // A missing guild on either side marks a bye; with both present, the empty report gets the
        // other prompt.
        const bool bye = pk.attack_guild_id().empty() || pk.defend_guild_id().empty();
        return Prompt::autoAlert(Lang::get(bye ? "轮空" : "双方均无派遣，先攻者胜"));
    }
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    // The screen gets its own copy, so the caller's match may change or go away while the replay
    // runs.
    Tavrel::openScreen(GuildASPLFightScreen{std::make_shared<ProtoMessage::MsgGuildASPLPKInfo>(pk), nullptr});
}

void PlayReport(const ProtoMessage::MsgGuildASPLPKInfo* pk) {
    if (!pk) return Prompt::autoAlert(Lang::get("战斗不存在"));
    // A match of status 0 is never requested: without a report it goes straight to the prompt in
    // PlayFetched.
    if (pk->status() == 0 || !pk->fight_data().empty()) return PlayFetched(*pk);
    // Fetched (once, while it carries its report) and played by the holder's replay opening, PlayFetched.
    GuildASPLManager::getInstance().RequestGetGuildPKInfo(pk->pk_id());
}

}  // namespace GuildASPLUtils
