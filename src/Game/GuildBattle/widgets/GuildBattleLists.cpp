#include <algorithm>

#include "Game/GuildBattle/GuildBattleSteps.h"
#include "Game/GuildBattle/widgets/GuessingDialog.h"
#include "Game/GuildBattle/widgets/RewardRow.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<GuildWarRewardUITpl> kRewardRow{"GuildWar/Tpl/GuildWarRewardUITpl"};
}  // namespace

namespace GuildBattle {

const GuessView* CurrentGuess(const std::vector<GuessView>& guesses, int32_t season_step) {
    for (const auto& guess : guesses)
        if (guess.step == season_step) return &guess;
    return nullptr;
}

std::vector<GuessView> GuessHistory(const std::vector<GuessView>& guesses) {
    std::vector<GuessView> out;
    for (const auto& guess : guesses)
        if (guess.result && !guess.guess_winner.empty()) out.push_back(guess);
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
        other->node()->setActive(start < 1 || start > 3);
        other->setText(start >= 4 && start <= 32 ? std::to_string(start) : Lang::get("落选"));
    }
    auto& pool = UIThingClickTipsPool::getInstance();
    pool.DespawnToHideLayer(group);
    if (!icons) return;
    auto things = ThingFactory::CreateThings(award, false);
    if (!things) return;
    for (const auto& thing : *things)
        if (UIThing* icon = pool.Spawn(icons, group)) {
            icon->showThing(thing, false, false, false);
            icon->node()->setAsLastSibling();
        }
}

}  // namespace GuildBattle

void GuildWarRewardUITpl::ShowPointAward(int32_t start, const std::string& award) {
    GuildBattle::ShowStandingAward(start, award, c_image_1.get(), c_image_2.get(), c_image_3.get(), c_text_other.get(),
                                   c_scroll_view_content ? c_scroll_view_content->node() : nullptr,
                                   static_cast<int>(id()));
}
