/*
 * Builds the rate list from configuration. Open packs the place id and mask into the pop-up
 * options, and OnShowDialog later takes the id back out, sums the weights of the place's rows,
 * groups them by type and fills one pooled box per group. The boxes go back to the pool on hide,
 * so each showing starts with an empty list.
 */
#include "Game/Summon/ui/SummonPlaceRewardUIDialog.h"

#include <fmt/format.h>

#include <map>

#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonScreens.h"
#include "engine/core/Any.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<SummonPlaceRewardUIDialog> kRatesDialog{SummonPlaceRewardUIDialog::PREFAB_PATH};
}

static const Tavrel::ScreenEntry<SummonPlaceRewardScreen> kSummonPlaceRewardScreenEntry{
    [](const SummonPlaceRewardScreen& s) { SummonPlaceRewardUIDialog::Open(s.place, s.mask_alpha); }};

void SummonPlaceRewardUIDialog::Open(int32_t place_id, float mask_alpha) {
    Tavrel::PopUpOptions options;
    // OnShowDialog reads this back with tryGet<int32_t>, so the stored type must stay int32_t or
    // the dialog shows nothing.
    options.param = place_id;
    options.mask_alpha = mask_alpha;
    Tavrel::PopUpManager::instance().AddPopUp<SummonPlaceRewardUIDialog>(options);
}

std::string SummonPlaceRewardUIDialog::ChanceText(double weight, double total) {
    // The zero check avoids a division by zero. A weight of 25 in a total of 2000 gives "1.250%".
    return fmt::format("{:.3f}%", total == 0 ? 0.0 : weight * 100.0 / total);
}

void SummonPlaceRewardUIDialog::OnAwake() {
    SummonPlaceRewardUIDialogGen::OnAwake();
    if (c_itemplacerewardboxuitpl) _pool.SetTemplateObjectTemplate(c_itemplacerewardboxuitpl->node());
}

void SummonPlaceRewardUIDialog::OnShowDialog(const engine::Any& param) {
    SummonPlaceRewardUIDialogGen::OnShowDialog(param);
    const auto* place_id = param.tryGet<int32_t>();
    if (!place_id) return;
    c_text_title->setText(Lang::get("TITLE_SUMMON_PLACE_REWARD"));
    auto list = SummonConfigManager::GetWeightConfigListByPlaceId(*place_id);
    if (!list) return;
    int64_t total = 0;
    std::map<int32_t, SummonConfigManager::WeightList, std::greater<>> by_type;
    for (const auto& row : *list) {
        total += row->weight();
        by_type[row->type()].push_back(row);
    }
    // Runs only after the loop above, because each box needs the total over all types, not just
    // its own.
    for (const auto& [type, rows] : by_type) {
        ItemPlaceRewardBoxUITpl* box = _pool.Spawn(c_content_list->node());
        if (!box) continue;
        // A reused box may still hold an old position among its siblings; moving it last keeps the
        // boxes in map order.
        box->node()->setAsLastSibling();
        box->UpdateInfo(type, rows, total);
    }
}

void SummonPlaceRewardUIDialog::OnHideDialog() {
    _pool.DespawnAllToHideLayer();
    SummonPlaceRewardUIDialogGen::OnHideDialog();
}

void SummonPlaceRewardUIDialog::_OnClickButton_ok() {
    SummonPlaceRewardUIDialogGen::_OnClickButton_ok();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void SummonPlaceRewardUIDialog::_OnClickButton_close() {
    SummonPlaceRewardUIDialogGen::_OnClickButton_close();
    postSound("btn_close");
}
