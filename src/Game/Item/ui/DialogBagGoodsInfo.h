#pragma once
// The goods detail: icon, name, description and the use buttons that the goods kind decides; a custom box gets
// its own open button. Opened with the goods object (GoodsPtr) as show parameter. It follows the goods store:
// it refills on each change and closes itself once the player holds none.

#include "BagPropsDetailUIDialogGen.h"
#include "DialogBagSellGoodsGen.h"
#include "Game/Item/Goods.h"

class UIThing;

class DialogBagGoodsInfo : public UICodeGenerate::BagPropsDetailUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void onBtnSellClick();

  protected:
    void _OnClickButton_use_1() override;
    void _OnClickButton_use_10() override;
    void _OnClickButton_use() override;
    void _OnClickButton_sell() override;

  private:
    void refresh(const engine::Any& = {});
    void fill(const GoodsPtr& goods);
    void use(int wanted);

    engine::Ref<UIThing> ui_thing;
    glm::vec2 btnvec{};
    GoodsPtr _goods;
};

// Sells one piece or every piece of a goods; stays open after a sale. "Sell all" sells what the store holds at
// the tap, not what it held when the dialog opened.
class DialogBagSellGoods : public UICodeGenerate::DialogBagSellGoodsGen {
  public:
    void setGoodsInfo(const GoodsPtr& goods);
    void onBtnSellOneClick();
    void onBtnSellAllClick();
    // What "sell all" sells now: the count the goods store holds, 0 when none.
    int sellAllCount() const;

  protected:
    void _OnClickButton_sell_one() override;
    void _OnClickButton_sell_all() override;

  private:
    GoodsPtr _goods;
};
