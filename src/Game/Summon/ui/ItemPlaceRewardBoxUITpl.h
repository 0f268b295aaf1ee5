#pragma once
// One box of the drop-rate dialog: the rewards of one reward type, each labelled with its chance, and a line with
// the type's total chance and, when it has one, its pity floor.

#include <cstdint>

#include "Game/Summon/SummonConfigManager.h"
#include "ItemPlaceRewardBoxUITplGen.h"

class ItemPlaceRewardBoxUITpl
    : public engine::FreshCloneable<ItemPlaceRewardBoxUITpl, UICodeGenerate::ItemPlaceRewardBoxUITplGen> {
  public:
    void OnHide() override;
    void UpdateInfo(int32_t reward_type, const SummonConfigManager::WeightList& list, int64_t weight_sum);

  private:
    void _ReturnIcons();
};
