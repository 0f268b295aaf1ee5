/*
 * Shows a rank as one of six images, hiding all of them before turning on the one for the rank's
 * range. Row widgets fetch the badge with On() when they awake, keep the pointer and set the rank
 * on each redraw.
 */
#include "Game/Rank/widgets/RankValueUITpl.h"

#include <string>

#include "Game/Rank/widgets/WidgetHelpers.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

using RankWidgets::setText;
using RankWidgets::show;

namespace {
const Tavrel::ScreenClass<RankValueUITpl> kBadge{"Rank/Tpl/RankValueUITpl"};

}  // namespace

RankValueUITpl* RankValueUITpl::On(const engine::Ref<Tavrel::UIBinder>& child) {
    if (!child) return nullptr;
    return Tavrel::SceneObjectEx::AddComponentIfNeeded<RankValueUITpl>(child->node());
}

void RankValueUITpl::_clear() {
    show(c_image_1, false);
    show(c_image_2, false);
    show(c_image_3, false);
    show(c_image_4_9, false);
    show(c_image_10_99, false);
    show(c_image_100_99999, false);
}

void RankValueUITpl::setRankValue(int64_t rank) {
    _clear();
    // A negative rank leaves the badge blank, unlike 0, which shows a text.
    if (rank < 0) return;
    const std::string digits = std::to_string(rank);
    if (rank == 0) {
        show(c_image_100_99999, true);
        if (c_text_100_99999) c_text_100_99999->setText(Lang::get("ACTIVE_SUMMON_FIRSTWEEK_BOSS_NORANK"));
    } else if (rank == 1) {
        show(c_image_1, true);
    } else if (rank == 2) {
        show(c_image_2, true);
    } else if (rank == 3) {
        show(c_image_3, true);
    } else if (rank <= 9) {
        // The tests run upwards, so each needs just its upper bound: 57 fails this one, passes the
        // next and shows "57" on the 10 to 99 plate.
        show(c_image_4_9, true);
        if (c_text_4_9) c_text_4_9->setText(digits);
    } else if (rank <= 99) {
        show(c_image_10_99, true);
        if (c_text_10_99) c_text_10_99->setText(digits);
    } else {
        // There is no upper limit: 100000 and above land here too.
        show(c_image_100_99999, true);
        if (c_text_100_99999) c_text_100_99999->setText(digits);
    }
}
