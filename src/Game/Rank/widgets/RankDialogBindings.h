#pragma once
// The common rank dialog and rank-reward dialog with their rows: bindings that the activity rankings derive their
// dialogs and rows from. They hold no rank rules; each handler plays the click sound and the subclasses add the
// rest. The boss-damage row of the hero practice ranking is here too, with the other rank rows.

#include <memory>

#include "CommonRankUIDialogGen.h"
#include "Game/Rank/RankInfo.h"
#include "ItemCommonRankUITplGen.h"
#include "ItemRankDamageUITplGen.h"
#include "ItemRankRewardUITplGen.h"
#include "RankRewardUIDialogGen.h"

class RankValueUITpl;

class CommonRankUIDialog : public UICodeGenerate::CommonRankUIDialogGen {};
class ItemCommonRankUITpl : public engine::FreshCloneable<ItemCommonRankUITpl, UICodeGenerate::ItemCommonRankUITplGen> {
};
class RankRewardUIDialog : public UICodeGenerate::RankRewardUIDialogGen {};
class ItemRankRewardUITpl : public engine::FreshCloneable<ItemRankRewardUITpl, UICodeGenerate::ItemRankRewardUITplGen> {
};

// One row of the boss-damage ranking; the player's own row shows the live profile.
class ItemRankDamageUITpl : public engine::FreshCloneable<ItemRankDamageUITpl, UICodeGenerate::ItemRankDamageUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const std::shared_ptr<RankChallengeBossDamageInfo>& info);
    void UpdateTileListItemData(const std::shared_ptr<RankChallengeBossDamageInfo>& info, int) { SetInfo(info); }
    std::shared_ptr<RankChallengeBossDamageInfo> _rank_info;

  protected:
    void _OnClickButton_head() override;

  private:
    void show();
    RankValueUITpl* _rank_value = nullptr;
};
