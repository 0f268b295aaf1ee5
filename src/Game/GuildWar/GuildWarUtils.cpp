/*
 * Turns the entered team text into hero ids for the lineup dialog and the dialog's picks back into
 * text for the holder, and keeps matches by id with a rule for asking again. EditTeam reads config
 * ids and opens the dialog; its commit comes back through CommitTeam, which sends config ids and a
 * fight value. GetPK may ask the holder for a new list, but it answers from the map as Update last
 * left it.
 */
#include "Game/GuildWar/GuildWarUtils.h"

#include "Game/Chat/ChatLinks.h"
#include "Game/Guild/GuildScreens.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "protocol/GameUtils.h"

namespace {
// The guild war's call to sign up, in the guild chat, leads to the guild, where the war's card is.
const ChatLink kSignUpLink{ChatLinkType::GUILD_WAR_SIGN_UP_NOTIFY, +[] { Tavrel::openScreen(GuildScreen{}); }};
}  // namespace

namespace GuildWarUtils {

namespace {
constexpr int kTeamSize = 6;

// The lineup dialog's commit has no owner of its own: the holder, which lives for the process, owns it.
void onCommit(const std::vector<std::string>& hero_ids) { CommitTeam(hero_ids); }
}  // namespace

std::vector<int32_t> TeamCids(const std::string& team) {
    std::vector<int32_t> out;
    size_t start = 0;
    // An empty text skips the loop; any other ends at the piece with no bar after it. For
    // "1000|1001", the bar at 4 yields "1000", then the search from 5 finds none and takes the
    // rest.
    while (!team.empty()) {
        size_t bar = team.find('|', start);
        try {
            out.push_back(ServerShared::GameUtils::parseDecimal(
                team.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        } catch (const std::exception&) {
            // Not a number: no hero.
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

void EditTeam() {
    auto& war = GuildWarMananger::getInstance();
    std::vector<std::string> ids;
    if (war.member)
        for (int32_t cid : TeamCids(war.member->team()))
            if (auto hero = HeroProxy::getInstance().getHero(cid)) ids.push_back(hero->hid);
    Tavrel::openScreen(
        HeroLineupScreen{.heroes = ids, .lock_main_hero = true, .commit = {&war, [](const auto& v) { onCommit(v); }}});
}

void CommitTeam(const std::vector<std::string>& hero_ids) {
    int count = 0;
    // Empty slots arrive as empty ids, so the heroes are counted rather than the vector's size.
    for (const auto& id : hero_ids)
        if (!id.empty()) ++count;
    if (count < kTeamSize) return Prompt::autoAlert(Lang::get("HERO_ARRAY_FIGHT_COUNT_MIN_LIMIT"));
    if (count > kTeamSize) return Prompt::autoAlert(Lang::get("HERO_ARRAY_COUNT_MAX_LIMIT_SIX"));
    auto& heroes = HeroProxy::getInstance();
    std::string team, all;
    for (const auto& id : hero_ids) {
        if (id.empty()) continue;
        if (auto hero = heroes.getHero(id)) team += std::to_string(hero->cid) + "|";
        all += (all.empty() ? "" : "|") + id;
    }
    // Each config id was added with a bar behind it. The check is needed because pop_back on an
    // empty string is undefined.
    if (!team.empty()) team.pop_back();
    GuildWarMananger::getInstance().RequestChangeUserTeam(team, heroes.getFightValue(all));
}

}  // namespace GuildWarUtils

GuildWarPKContainner& GuildWarPKContainner::Instance() {
    return engine::instanceUntilStartOver<GuildWarPKContainner>([] { return new GuildWarPKContainner; });
}

void GuildWarPKContainner::Update(const std::vector<ProtoMessage::MsgGuildWarPKInfo>& list) {
    _refresh_time = Tavrel::TimeUtil::now();
    // Matches absent from the new list must go. This also ends the life of every pointer GetPK
    // gave out before, so callers may not keep one across an Update.
    _pk_maps.clear();
    for (const auto& pk : list) _pk_maps[pk.pk_id()] = pk;
}

const ProtoMessage::MsgGuildWarPKInfo* GuildWarPKContainner::GetPK(const std::string& pk_id) {
    IfDoRefresh();
    auto it = _pk_maps.find(pk_id);
    return it == _pk_maps.end() ? nullptr : &it->second;
}

bool GuildWarPKContainner::IfDoRefresh() {
    auto& war = GuildWarMananger::getInstance();
    if (!war.season) return false;
    const int32_t due =
        war.season->next_round_time() != 0 ? war.season->next_round_time() : war.season->next_step_time();
    const int32_t now = Tavrel::TimeUtil::now();
    const int32_t last = _refresh_time;
    // With due 1000 and now 1100, a fill at 1030 is 70 s old and asks again; at 1350 a fill from
    // 1100 does not, being under 300 s old. Asking leaves _refresh_time alone: it moves in Update.
    bool ask = now <= due ? last == 0 : last == 0 || now > last + 300 || (now < due + 300 && now > last + 60);
    if (ask) war.RequestPKList();
    return ask;
}
