/*
 * Draws the knockout tables of a guild competition from a flat list of matches, looking each match
 * up by its number. The area and top-four views share one routine: put every winner slot and
 * connecting line back to its undecided look, then reveal what the finished matches settle, round
 * by round, as far as the season step allows. Each winner moves one slot inward and lights the
 * line it came along. The whole-season view instead fills two columns of rows from the last-32
 * matches and colours the lines of every match, after first settling who the champion is, because
 * rows and lines both compare against it.
 */
#include <algorithm>
#include <array>
#include <string>

#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildBattle/widgets/KnockoutBracket.h"
#include "Game/GuildBattle/widgets/WholeSeasonBracket.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<LastSessionTeam01UITpl> kLeftRow{"GuildWar/Tpl/LastSessionTeam01UITpl"};
const Tavrel::ScreenClass<LastSessionTeam02UITpl> kRightRow{"GuildWar/Tpl/LastSessionTeam02UITpl"};

// Returns the first match with this number, or null when the list has none. The pointer leads into
// the caller's vector, so it holds only while that vector is unchanged.
const GuildBattle::MatchView* findMatch(const std::vector<GuildBattle::MatchView>& matches, int32_t pk_no) {
    for (const auto& m : matches)
        if (m.pk_no == pk_no) return &m;
    return nullptr;
}

// "3201" for the first last-32 match and so on: the keys' two-digit numbers.
std::string two(int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }
}  // namespace

namespace GuildBattle {

// --- knockout bracket

void ShowNextRoundCountdown(engine::Text* text, int32_t next_round_time) {
    if (!text) return;
    // Zero means no next round is set. Past that, a time already gone by also hides the text,
    // while one that is exactly now still shows. The remaining time is worked out once per call,
    // so the caller must call again for the clock to run.
    if (next_round_time == 0) return text->node()->setActive(false);
    const int32_t remain = next_round_time - Tavrel::TimeUtil::now();
    text->node()->setActive(remain >= 0);
    text->setText(Lang::get("开始倒计时：") + Tavrel::TimeUtil::GetTimeStrHHMMSS(remain));
}

// Finds the area holding the player's guild by its last-32 match, whose numbers are the ones above
// 1000: a guild in match 1211 gets area 2. Without a guild, or with one not in the bracket, area 1
// is the default.
int32_t KnockoutBracket::OwnArea(const std::vector<MatchView>& matches, const std::string& my_gid) {
    if (my_gid.empty()) return 1;
    for (const auto& m : matches)
        if (m.pk_no > 1000 && (m.attack.gid == my_gid || m.defend.gid == my_gid)) return AreaOfTop32(m.pk_no);
    return 1;
}

// One lost match anywhere in the list is enough, so a guild that won its last-32 match and fell
// later is greyed in its earlier slots too. A finished match without a named winner beats nobody.
bool KnockoutBracket::IsLoser(const std::vector<MatchView>& matches, const std::string& gid) {
    for (const auto& m : matches)
        if (m.finished() && !m.winner.empty() && (m.attack.gid == gid || m.defend.gid == gid) && m.winner != gid)
            return true;
    return false;
}

// Side 0 is the attacker, 1 the defender and any other value the winner. The winner's tile belongs
// to the next round, hence half the size: match 1211 gives 32 for its two sides and 16 for its
// winner.
TileInfo KnockoutBracket::TileOf(const MatchView& match, int side, const std::vector<MatchView>& matches) {
    const int32_t size = BracketSize(match.pk_no);
    auto of = [&](const SideView& s, int32_t tile_size, bool can_play) {
        return TileInfo{match.pk_id,   s.gid,     s.name,   s.logo,
                        s.fight_value, tile_size, can_play, IsLoser(matches, s.gid)};
    };
    if (side == 0) return of(match.attack, size, false);
    if (side == 1) return of(match.defend, size, false);
    const SideView& winner = match.winner == match.attack.gid ? match.attack : match.defend;
    // Replay is offered on the winner's tile alone, and not for a walkover, where one side has no
    // guild and there was no fight to show.
    return of(winner, size / 2, match.finished() && !match.attack.gid.empty() && !match.defend.gid.empty());
}

// A key the layout lacks is skipped, so the drawing code can name nodes without checking for them.
void KnockoutBracket::show(std::string_view key, bool shown) {
    if (engine::Node* node = _node(key)) node->setActive(shown);
}

void KnockoutBracket::fill(std::string_view tile_key, const MatchView& match, int side,
                           const std::vector<MatchView>& matches) {
    if (IBracketTile* tile = _tile(tile_key)) tile->SetInfo(TileOf(match, side, matches));
}

// Only switches lines on; the drawing that calls it must have hidden them all beforehand, or the
// loser's line from an earlier draw would stay lit. An empty stem means this round has no shared
// piece to show.
void KnockoutBracket::lines(const MatchView& match, std::string_view attack_line, std::string_view defend_line,
                            std::string_view stem) {
    if (!stem.empty()) show(stem, true);
    show(match.winner == match.attack.gid ? attack_line : defend_line, true);
}

void KnockoutBracket::DrawArea(const std::vector<MatchView>& matches, int32_t step, int32_t area) {
    show("Panel_32_04", true);
    show("Panel_area", true);
    // Back to undecided before anything is revealed, since the same nodes serve every area and
    // step.
    for (int i = 1; i <= 4; ++i)
        for (const char* end : {"00", "01", "02"}) show("Image_l_y_32" + two(i) + end, false);
    for (const char* key : {"Image_l_y_160101", "Image_l_y_160102", "Image_l_y_160201", "Image_l_y_160202",
                            "Image_l_y_080101", "Image_l_y_080102"})
        show(key, false);
    for (const char* key : {"Image_empty_1601", "Image_empty_1602", "Image_empty_1603", "Image_empty_1604",
                            "Image_empty_0801", "Image_empty_0802", "Image_empty_0401"})
        show(key, true);
    for (const char* key : {"DuizhanUITpl1601", "DuizhanUITpl1602", "DuizhanUITpl1603", "DuizhanUITpl1604",
                            "DuizhanUITpl0801", "DuizhanUITpl0802", "DuizhanUITpl0401"})
        show(key, false);

    // The last-32 slots are filled at any step. Match i takes slots 2i+1 and 2i+2 and sends its
    // winner to slot i+1 of the next round: for area 2, match 1212 (i = 1) fills 3203 and 3204,
    // and its winner 1602.
    const auto top32 = AreaTop32(area);
    for (int i = 0; i < 4; ++i) {
        const MatchView* m = findMatch(matches, top32[i]);
        if (!m) continue;
        fill("DuizhanUITpl32" + two(2 * i + 1), *m, 0, matches);
        fill("DuizhanUITpl32" + two(2 * i + 2), *m, 1, matches);
        if (!m->finished()) continue;
        show("Image_empty_16" + two(i + 1), false);
        show("DuizhanUITpl16" + two(i + 1), true);
        fill("DuizhanUITpl16" + two(i + 1), *m, 2, matches);
        std::string base = "Image_l_y_32" + two(i + 1);
        lines(*m, base + "01", base + "02", base + "00");
    }
    const auto top16 = AreaTop16(area);
    // The losing and winning sides already stand in the 16 slots from the loop above, so this
    // round adds just the winners and their lines.
    if (step >= 3 && findMatch(matches, top16[0])) {
        for (int i = 0; i < 2; ++i) {
            const MatchView* m = findMatch(matches, top16[i]);
            if (!m || !m->finished()) continue;
            show("Image_empty_08" + two(i + 1), false);
            show("DuizhanUITpl08" + two(i + 1), true);
            fill("DuizhanUITpl08" + two(i + 1), *m, 2, matches);
            std::string base = "Image_l_y_16" + two(i + 1);
            lines(*m, base + "01", base + "02", {});
        }
    }
    // The area's single last-8 match; its winner is the guild this area sends to the top four.
    if (step >= 4) {
        const MatchView* m = findMatch(matches, AreaTop8(area));
        if (m && m->finished()) {
            show("Image_empty_0401", false);
            show("DuizhanUITpl0401", true);
            fill("DuizhanUITpl0401", *m, 2, matches);
            lines(*m, "Image_l_y_080101", "Image_l_y_080102", {});
        }
    }
}

// Same reset-then-reveal order as DrawArea. It shows its own panel but leaves DrawArea's panels as
// they are, so switching between the two views is up to the caller.
void KnockoutBracket::DrawTopFour(const std::vector<MatchView>& matches, int32_t step) {
    for (const char* key : {"Image_line_y_040100", "Image_line_y_040101", "Image_line_y_040102", "Image_line_y_040200",
                            "Image_line_y_040201", "Image_line_y_040202", "Image_line_y_020101", "Image_line_y_020102"})
        show(key, false);
    for (const char* key : {"Image_0201", "Image_0202", "Image_0101"}) show(key, true);
    for (const char* key : {"DuizhanUITpl_0201", "DuizhanUITpl_0202", "DuizhanUITpl_0101"}) show(key, false);
    show("Panel_04_01", true);
    if (step >= 5 && findMatch(matches, 1)) {
        // Semi-final 2 fills slots 0403 and 0404, and its winner goes to 0202.
        for (int semi = 1; semi <= 2; ++semi) {
            const MatchView* m = findMatch(matches, semi);
            if (!m) continue;
            fill("DuizhanUITpl_04" + two(2 * semi - 1), *m, 0, matches);
            fill("DuizhanUITpl_04" + two(2 * semi), *m, 1, matches);
            if (!m->finished()) continue;
            show("Image_02" + two(semi), false);
            show("DuizhanUITpl_02" + two(semi), true);
            fill("DuizhanUITpl_02" + two(semi), *m, 2, matches);
            std::string base = "Image_line_y_04" + two(semi);
            lines(*m, base + "01", base + "02", base + "00");
        }
    }
    // Both finalists were placed by the semi-finals, leaving the champion's slot and line.
    if (step >= 6) {
        const MatchView* m = findMatch(matches, kFinal);
        if (m && m->finished()) {
            show("Image_0101", false);
            show("DuizhanUITpl_0101", true);
            fill("DuizhanUITpl_0101", *m, 2, matches);
            lines(*m, "Image_line_y_020101", "Image_line_y_020102", {});
        }
    }
}

// --- whole-season bracket

void DrawSeasonRow(const SeasonRowInfo& info, engine::Image* red, engine::Image* yellow, engine::Image* green,
                   engine::Image* blue, engine::Image* symbol, engine::Image* frame, engine::Text* name,
                   engine::Text* rank) {
    // The order matters: colour numbers run from 1, so 2 picks the second entry, yellow. A number
    // outside 1 to 4 leaves all four hidden.
    std::array<engine::Image*, 4> colours{red, yellow, green, blue};
    for (engine::Image* image : {red, yellow, green, blue, symbol, frame})
        if (image) image->node()->setActive(false);
    if (name) name->setText(info.gid.empty() ? Lang::get("轮空") : info.guild_name);
    if (rank) rank->setText(info.rank != 0 ? std::to_string(info.rank) : std::string());
    if (info.color >= 1 && info.color <= 4 && colours[info.color - 1]) colours[info.color - 1]->node()->setActive(true);
    if (frame && info.if_my_guild) frame->node()->setActive(true);
    if (symbol && info.winner) symbol->node()->setActive(true);
}

// Keeps the matches numbered first to last, both included, in number order, because Draw places
// them by position in the result.
std::vector<MatchView> WholeSeasonBracket::Half(const std::vector<MatchView>& matches, int32_t first, int32_t last) {
    std::vector<MatchView> out;
    for (const auto& m : matches)
        if (m.pk_no >= first && m.pk_no <= last) out.push_back(m);
    std::stable_sort(out.begin(), out.end(), [](const MatchView& a, const MatchView& b) { return a.pk_no < b.pk_no; });
    return out;
}

void WholeSeasonBracket::Draw(const std::vector<MatchView>& matches, const std::string& my_gid, bool with_ranks) {
    if (_lines_container) {
        for (engine::Image* image : _lines_container->getComponentsInChildren<engine::Image>(true))
            image->setColor(kGrey);
    }
    // Each drawing names its own champion: a list without a final has none.
    _winner_gid = std::string(kNoChampion);
    // An undecided final has an empty winner, which would equal the empty gid of a vacant slot and
    // mark it as champion; kNoChampion is stored instead.
    if (const MatchView* final_match = findMatch(matches, kFinal))
        _winner_gid = final_match->winner.empty() ? std::string(kNoChampion) : final_match->winner;

    auto rows = [&](const std::vector<MatchView>& half, const std::vector<ISeasonRow*>& list) {
        // Match k takes rows 2k and 2k+1, attacker first. The loop stops when a full pair of rows
        // is no longer left, and null rows are skipped.
        for (size_t k = 0; k < half.size() && 2 * k + 1 < list.size(); ++k) {
            const MatchView& m = half[k];
            // Gives the seeds of a last-32 match, such as 13 and 20 for 1212. Without them the
            // rank is 0, which DrawSeasonRow shows as blank.
            auto ranks = Top32Ranks(m.pk_no);
            auto info = [&](const SideView& side, int32_t rank) {
                return SeasonRowInfo{AreaColour(m.pk_no),
                                     side.gid,
                                     side.name,
                                     with_ranks ? rank : 0,
                                     !my_gid.empty() && side.gid == my_gid,
                                     side.gid == _winner_gid};
            };
            if (list[2 * k]) list[2 * k]->SetInfo(info(m.attack, ranks ? ranks->first : 0));
            if (list[2 * k + 1]) list[2 * k + 1]->SetInfo(info(m.defend, ranks ? ranks->second : 0));
        }
    };
    rows(Half(matches, 1001, 1999), _left);
    rows(Half(matches, 2001, 2999), _right);

    // Later rounds have no rows here, only lines. The line key is the match number times ten plus
    // 1 for the attacker or 2 for the defender, so 1211 owns 12111 and 12112. The champion's
    // winning lines turn yellow, other winners' red, and losers' or undecided ones stay grey.
    for (const auto& m : matches) {
        const bool decided = !m.winner.empty();
        const bool attack_won = decided && m.winner == m.attack.gid;
        const bool defend_won = decided && !attack_won;
        auto colour = [&](bool won, const std::string& gid) {
            return won ? (gid == _winner_gid ? kYellow : kRed) : kGrey;
        };
        if (engine::Image* line = _line("Image_line_red_" + std::to_string(m.pk_no * 10 + 1)))
            line->setColor(colour(attack_won, m.attack.gid));
        if (engine::Image* line = _line("Image_line_red_" + std::to_string(m.pk_no * 10 + 2)))
            line->setColor(colour(defend_won, m.defend.gid));
    }
}

}  // namespace GuildBattle
