#pragma once
// What the guild's main panel shows of a guild competition's season in its block (the guild war's, the golden
// apple's): two lines of title and value, by the season's step, and the button's caption.
//
//   GuildBattle::drawSeason<true>(block, *war.season, war.guild.get(), war.HasSignUp(), limit, now, remain, caption);

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

namespace GuildBattle {

// A countdown's text, hh:mm:ss; a passed one as the clock's text of -1.
inline std::string countdown(int64_t seconds) {
    return Tavrel::TimeUtil::GetTimeStrHHMMSS(static_cast<int32_t>(std::max<int64_t>(seconds, -1)));
}

// The text widget of that name under a block's node; null when there is none.
inline engine::Text* textIn(engine::Node* block, const char* name) {
    engine::Node* found = block ? block->findDeep(name) : nullptr;
    return found ? found->getComponent<engine::Text>().get() : nullptr;
}

inline std::string coloured(const std::string& value, bool red) {
    return Tavrel::ColorUtil::makeRichTextColor(value, red ? Tavrel::ColorUtil::RED : Tavrel::ColorUtil::GREEN);
}

// Knockout progress and final result texts, shared by both blocks.
inline std::string knockoutProgress(bool has_guild, int32_t status, int32_t rank) {
    if (!has_guild) return Lang::get("未参赛");
    if (status != 0) return rank < 1 ? Lang::get("止步预选赛") : Lang::format("止步{0}强", rank);
    return rank == 2 ? Lang::get("晋级决赛") : Lang::format("晋级{0}强", rank);
}
inline std::string finalResult(bool has_guild, int32_t rank) {
    if (!has_guild) return Lang::get("未参赛");
    if (rank == 1) return Lang::get("冠军");
    if (rank == 2) return Lang::get("亚军");
    if (rank < 1) return Lang::get("止步预选赛");
    return Lang::format("止步{0}强", rank);
}
inline int32_t knockoutSize(int32_t step) {
    static const int32_t sizes[] = {32, 16, 8, 4, 2};
    return step >= 2 && step <= 6 ? sizes[step - 2] : 0;
}

// The line widgets of one competition block.
struct Block {
    engine::Text *title1 = nullptr, *value1 = nullptr, *title2 = nullptr, *value2 = nullptr;
    void line1(const std::string& t, const std::string& v) const { set(title1, t), set(value1, v); }
    void line2(const std::string& t, const std::string& v) const { set(title2, t), set(value2, v); }
    static void set(engine::Text* text, const std::string& value) {
        if (text) text->setText(value);
    }
};

// The first line counts down to `until` under `title`, or says the step is running once it has passed.
template <class Remain>
void lineCountdown(const Block& b, const char* title, const char* running, int64_t until, int32_t now, Remain remain,
                   const std::string& n = {}) {
    const std::string t =
        n.empty() ? Lang::get(until - now < 1 ? running : title) : Lang::format(until - now < 1 ? running : title, n);
    b.line1(t, until - now < 1 ? Lang::get("进行中") : remain(until));
}

// The sign-up step: its deadline, the sign-up count and the button's sign-up (or schedule) caption.
template <bool war, class S, class G, class Remain, class Caption>
void drawSignUp(const Block& b, const S& s, const G* g, bool signed_up, int32_t limit, int32_t now, Remain remain,
                Caption caption) {
    lineCountdown(b, "截止报名时间", "报名结算进行中", s.next_step_time(), now, remain);
    const int32_t count = g ? g->sign_up_count() : 0;
    b.line2(Lang::get("报名人数"), coloured(std::to_string(count), count < limit));
    if constexpr (war)
        caption(Lang::get(signed_up ? "赛程" : "报名"));
    else
        caption(Lang::get(signed_up ? "更改报名" : "报名"));
}

// The preliminaries: the countdown to their first fight, then the guild's losses (the war) or points.
template <bool war, class S, class G, class Remain>
void drawPreliminary(const Block& b, const S& s, const G* g, bool signed_up, int32_t now, Remain remain) {
    if (s.next_round() == 1 && s.next_round_time() > 0) {
        lineCountdown(b, "预选赛战斗开始于", "预选赛战斗进行中", s.next_round_time(), now, remain);
        if constexpr (war)
            b.line2(Lang::get("公会个数"), std::to_string(s.guild_alive_count()));
        else
            b.line2("", "");
    } else if constexpr (war) {
        b.line1(Lang::get("失败场次"), g ? std::to_string(g->lose_count()) : std::string("0"));
        b.line2(Lang::get("剩余公会个数"), std::to_string(s.guild_alive_count()));
    } else {
        if (signed_up)
            b.line1(Lang::get("积分"), g ? std::to_string(g->point()) : std::string("0"));
        else
            b.line1(Lang::get("进度"), Lang::get("未参赛"));
        b.line2("", "");
    }
}

// The one state routine of both competition blocks, for a season that exists and is not a skipped golden-apple
// one; `war` for the guild war's block. G is the competition's guild entry; `limit` is the sign-up count under which
// the count shows red. remain(t) counts down to t and asks for new data once it has passed; caption(text) writes the
// button.
template <bool war, class S, class G, class Remain, class Caption>
void drawSeason(const Block& b, const S& s, const G* g, bool signed_up, int32_t limit, int32_t now, Remain remain,
                Caption caption) {
    if (now < s.start_time()) {
        b.line1(Lang::get("新赛季开启时间"), remain(s.start_time()));
        return b.line2("", "");
    }
    switch (s.step()) {
        case 0:
            drawSignUp<war>(b, s, g, signed_up, limit, now, remain, caption);
            break;
        case 1:
            drawPreliminary<war>(b, s, g, signed_up, now, remain);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            lineCountdown(b, "{0}强开始于", "{0}强战斗进行中", s.next_round_time(), now, remain,
                          std::to_string(knockoutSize(s.step())));
            b.line2(Lang::get("进度"), knockoutProgress(g != nullptr, g ? g->status() : 0, g ? g->knockout_rank() : 0));
            break;
        case 7:
            if (war && s.skip()) {
                b.line1(Lang::get("新赛季开启时间"), remain(s.end_time()));
                b.line2("", "");
            } else {
                b.line1(Lang::get("冠军"), s.champion_name());
                b.line2(Lang::get("进度"), finalResult(g != nullptr, g ? g->knockout_rank() : 0));
            }
            break;
        default:
            break;
    }
}

}  // namespace GuildBattle
