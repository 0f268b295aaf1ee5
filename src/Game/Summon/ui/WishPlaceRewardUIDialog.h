#pragma once
// What every wish place can give: one box per place in the order of the wish weight table, each item with its
// chance and the place's name under it. The summon drop-rate dialog's template, filled from the wish tables.
// Opened by the wish screen's reward button.

#include <memory>
#include <vector>

#include "ItemPlaceRewardBoxUITplGen.h"
#include "SummonPlaceRewardUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

struct WishWeightConfig;

// One wish place's box.
class ItemWishPlaceRewardBoxUITpl
    : public engine::FreshCloneable<ItemWishPlaceRewardBoxUITpl, UICodeGenerate::ItemPlaceRewardBoxUITplGen> {
  public:
    void OnHide() override;
    void SetConfig(int place_id, const std::vector<WishWeightConfig*>& rows);

  private:
    void _ReturnIcons();
};

class WishPlaceRewardUIDialog : public UICodeGenerate::SummonPlaceRewardUIDialogGen {
  public:
    static constexpr float kMaskAlpha = 0.5f;
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    Tavrel::SceneObjectPool<ItemWishPlaceRewardBoxUITpl> _pool;
};
