#pragma once
// A gold pack of the store: the gold it gives, the bonus gold, the VIP experience, the store's price and the
// double badge of a pack bought for the first time this month. Its buy button starts the store purchase; the
// gold arrives with the store's delivery, not from here.

#include "ItemShopRubyUITplGen.h"
#include "platform/ChargeManager.h"

class ItemShopRubyUITpl : public engine::FreshCloneable<ItemShopRubyUITpl, UICodeGenerate::ItemShopRubyUITplGen> {
  public:
    // Shows the pack; an empty one keeps what the cell showed.
    void setContent(const ChargeManager::Product& productInfo);
    const ChargeManager::Product& product() const { return _product; }
    void setProduct(ChargeManager::Product product) { _product = std::move(product); }

  protected:
    void _OnClickButton_buy() override;

  private:
    ChargeManager::Product _product;
};
