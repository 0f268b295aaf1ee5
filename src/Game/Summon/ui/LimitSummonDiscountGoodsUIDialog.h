#pragma once
// The choice of a discount ticket for the next activity summon: the four tickets with how many the player holds;
// a tap chooses a ticket, a tap on the chosen one clears the choice, and each change fires
// LIMIT_SUMMON_USE_DISCOUNT_GOODS. A ticket held 0 times only toasts. The choice lives in EggMachineManager.
// Opened by the event summon panel's discount button with Open().

#include <utility>
#include <vector>
#include "ItemDiscountGoodsUITplGen.h"
#include "LimitSummonDiscountGoodsUIDialogGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class ItemDiscountGoodsUITpl : public UICodeGenerate::ItemDiscountGoodsUITplGen {
  public:
    void OnAwake() override;
    void ShowInfo(int goods_id, int have_count, engine::Callback<void(int)> action);
    void ChooseItem(bool choose);
    void Click();
    int goodsId() const { return _goods_id; }

  private:
    int _goods_id = 0;
    int _have_count = 0;
    engine::Callback<void(int)> _choose_action;
};

class LimitSummonDiscountGoodsUIDialog : public UICodeGenerate::LimitSummonDiscountGoodsUIDialogGen {
  public:
    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    engine::Ptr<ItemDiscountGoodsUITpl> item(int goods_id) const;

  protected:
    void _OnClickButton_close() override;

  private:
    void _RefreshInfo(const engine::Any&);
    void _ChooseItem(int goods_id);

    // Ticket goods id to its item, in the order of the four ticket constants.
    std::vector<std::pair<int, engine::Ref<ItemDiscountGoodsUITpl>>> _dic_goods_id__item;
};
