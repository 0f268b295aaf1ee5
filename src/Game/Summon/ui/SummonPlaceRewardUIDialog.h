#pragma once
// The drop rates of a summon place: one box per reward type, highest type first, each reward with its chance
// (its weight over the place's total, three decimals) and a line with the type's total and its pity floor. A place
// without weight rows shows only the title.
//
//   SummonPlaceRewardUIDialog::Open(place_id, SummonPlaceRewardUIDialog::kMaskSummonScene);

#include <cstdint>
#include <string>

#include "Game/Summon/ui/ItemPlaceRewardBoxUITpl.h"
#include "SummonPlaceRewardUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class SummonPlaceRewardUIDialog : public UICodeGenerate::SummonPlaceRewardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Summon/SummonPlaceRewardUIDialog";
    // Mask opacity from the summon screen, and from the event summon screens.
    static constexpr float kMaskSummonScene = 0.5f;
    static constexpr float kMaskEventSummon = 0.78f;

    static void Open(int32_t place_id, float mask_alpha);
    // A chance as shown: three decimals and "%".
    static std::string ChanceText(double weight, double total);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    Tavrel::SceneObjectPool<ItemPlaceRewardBoxUITpl> _pool;
};
