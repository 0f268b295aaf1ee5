/*
 * Picks and words a player's guild battle guesses, and fills widgets with standings, awards and a
 * guild's summary. CurrentGuess, GuessHistory and GuessResultText work on GuessView data alone and
 * touch no widget. ShowPointAward hands a row's own widgets and id to ShowStandingAward, which
 * swaps the row's item icons through a shared pool. ShowGuildSummary words its two ranks with
 * RankLine and passes over a text widget that is null.
 */
#include <algorithm>

#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildBattle/widgets/BracketTile.h"
#include "Game/GuildBattle/widgets/GuessingDialog.h"
#include "Game/GuildBattle/widgets/RewardRow.h"
#include "Game/GuildBattle/widgets/SummaryBlock.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<GuildWarRewardUITpl> kRewardRow{"GuildWar/Tpl/GuildWarRewardUITpl"};
}  // namespace

namespace GuildBattle {

// The result points into the caller's vector, so it must not outlive that vector or a change to
// it. If a step occurs twice the first entry wins; null means there is no guess for the step.
const GuessView* CurrentGuess(const std::vector<GuessView>& guesses, int32_t season_step) {
    for (const auto& guess : guesses)
        if (guess.step == season_step) return &guess;
    return nullptr;
}

std::vector<GuessView> GuessHistory(const std::vector<GuessView>& guesses) {
    std::vector<GuessView> out;
    for (const auto& guess : guesses)
        if (guess.result && !guess.guess_winner.empty()) out.push_back(guess);
    // Latest step first. The sort is stable, so guesses of the same step keep the order they came
    // in.
    std::stable_sort(out.begin(), out.end(), [](const GuessView& a, const GuessView& b) { return a.step > b.step; });
    return out;
}

std::string GuessResultText(const GuessView& guess) {
    const bool correct = guess.guess_winner == guess.pk.winner;
    // A settled guess of a step outside the knockout names no field size.
    const int32_t size = GetNumberByStep(guess.step);
    return Lang::format(correct ? "晋级{0}强" : "止步{0}强", size);
}

void ShowStandingAward(int32_t start, const std::string& award, engine::Image* medal_1, engine::Image* medal_2,
                       engine::Image* medal_3, engine::Text* other, engine::Node* icons, int group) {
    if (medal_1) medal_1->node()->setActive(start == 1);
    if (medal_2) medal_2->node()->setActive(start == 2);
    if (medal_3) medal_3->node()->setActive(start == 3);
    if (other) {
        // Places 1 to 3 have their medals, so the text appears for the rest: 4 reads as "4", while
        // 0 and 33 both read as not qualified.
        other->node()->setActive(start < 1 || start > 3);
        other->setText(start >= 4 && start <= 32 ? std::to_string(start) : Lang::get("落选"));
    }
    auto& pool = UIThingClickTipsPool::getInstance();
    // This comes before the early returns below, so a row whose new award yields no things does
    // not keep its previous icons.
    pool.DespawnToHideLayer(group);
    if (!icons) return;
    auto things = ThingFactory::CreateThings(award, false);
    if (!things) return;
    for (const auto& thing : *things)
        if (UIThing* icon = pool.Spawn(icons, group)) {
            icon->showThing(thing, false, false, false);
            // Moving each icon to the end keeps them in the order of the award, wherever the pool
            // had put them.
            icon->node()->setAsLastSibling();
        }
}

}  // namespace GuildBattle

void GuildWarRewardUITpl::ShowPointAward(int32_t start, const std::string& award) {
    // The row's id is the pool group, so refilling one row takes back its own icons and not those
    // of its neighbours.
    GuildBattle::ShowStandingAward(start, award, c_image_1.get(), c_image_2.get(), c_image_3.get(), c_text_other.get(),
                                   c_scroll_view_content ? c_scroll_view_content->node() : nullptr,
                                   static_cast<int>(id()));
}

// --- the own guild's block

namespace GuildBattle {

// Rank 0 counts as no rank and is worded as NONE.
std::string RankLine(std::string_view label_key, int32_t rank) {
    return Lang::get(label_key) + Tavrel::ColorUtil::makeRichTextColor(
                                      rank == 0 ? Lang::get("NONE") : std::to_string(rank), Tavrel::ColorUtil::GREEN);
}

// Red below the limit, green from it on: 29/30 is red, 30/30 is green.
std::string SignUpLine(std::string_view label_key, int32_t count, int32_t limit) {
    return Lang::get(label_key) +
           Tavrel::ColorUtil::makeRichTextColor(std::to_string(count) + "/" + std::to_string(limit),
                                                count < limit ? Tavrel::ColorUtil::RED : Tavrel::ColorUtil::GREEN);
}

void ShowGuildSummary(const SummaryWidgets& w, const std::string& name, int64_t fight_value, const std::string& logo,
                      int32_t best_rank, int32_t last_rank, int64_t owner_key) {
    if (w.name) w.name->setText(name);
    if (w.fight_value)
        w.fight_value->setText(Tavrel::Num2StrUtil::fromNumber(fight_value, Tavrel::NumberFormatType::UNIT));
    if (w.best_rank) w.best_rank->setText(RankLine("公会战最高排名：", best_rank));
    if (w.last_rank) w.last_rank->setText(RankLine("上一届排名：", last_rank));
    ShowGuildLogo(w.logo, logo, false, owner_key);
}

}  // namespace GuildBattle
