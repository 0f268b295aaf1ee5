#pragma once
// The big-bonus dialogs of the wishing fountain: the preview lists the chosen big bonus and the ordinary rewards
// of the season's place with their shares of the total weight; the choice lists the big bonuses the player's
// level opens and sets the picked one as the wish target. Both close at once outside a season.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game/Item/ThingPtr.h"
#include "Game/Summon/SummonConfigManager.h"
#include "ItemTFBigBonusUITplGen.h"
#include "TFBigBonusPreviewUIDialogGen.h"
#include "TFChooseBigBonusUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

namespace Game {
class UIThingSelectable;
}

class ItemTFBigBonusUITpl : public engine::FreshCloneable<ItemTFBigBonusUITpl, UICodeGenerate::ItemTFBigBonusUITplGen> {
  public:
    void OnHide() override;
    // Each entry's share of the list's total weight, in percent with three decimals.
    void UpdateInfo(bool have_choice, const SummonConfigManager::WeightList& list);
};

class TFBigBonusPreviewUIDialog : public UICodeGenerate::TFBigBonusPreviewUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    Tavrel::SceneObjectPool<ItemTFBigBonusUITpl> _pool;
};

class TFChooseBigBonusUIDialog : public UICodeGenerate::TFChooseBigBonusUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int32_t current_select_cid() const { return _current_select_cid; }

  protected:
    void _OnClickButton_ok() override;

  private:
    void _OnChoiceClick(const ThingPtr& thing);

    engine::Ref<Game::UIThingSelectable> _select_thing;
    Tavrel::SceneObjectPool<Game::UIThingSelectable> _pool;
    int32_t _place_id = 0;
    int32_t _current_select_cid = 0;
    std::map<int32_t, int32_t> _dic_thing_id__bonus_cid;
};
