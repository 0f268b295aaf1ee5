#pragma once
// The eight shop panels: the currency the shop is paid in and its goods in strips of four, in the order of
// their source (server order for the mystical shop, file order for the tables). The gold and star-stone panels
// draw at once from the held state and again on each reply; the mystical panel counts its restock down while on
// view, asks again when it runs out, and offers the paid, free or monthly-card refresh.

#include <vector>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/Shop/widgets/ShopCells.h"
#include "PanelShopGoodsUITplGen.h"
#include "engine/core/Any.h"

template <class Strip>
class ShopGoodsPanel : public UICodeGenerate::PanelShopGoodsUITplGen {
  public:
    using Entry = typename Strip::Entry;
    std::vector<Strip*> strips() const;

  protected:
    void OnDestroyed() override;
    // Despawns the strips, then fills one strip per four goods, in order.
    void build(const std::vector<Entry>& goods);
    // The currency icon and the balance line of a panel paid in `money_type`.
    void setMoneyIcon(int32_t money_type);
    void showMoney(int32_t money_type);
    void hideButtons(bool help, bool refresh);

  private:
    ScreenTemplatePool<Strip> _pool;
};

class PanelShopMysticalUITpl : public ShopGoodsPanel<ItemShopMysticalchuchuangtiaoUITpl> {
  public:
    static constexpr int kFaqId = 70054;
    void OnShow() override;
    void OnHide() override;
    void _CheckFresh();
    bool _checkCanMonthVipRefresh() const;

  protected:
    void _OnClickButton_refresh() override;
    void _OnClickButton_help() override;

  private:
    void _OnMysticalUpdate(const engine::Any& = {});
    void _doRefresh();
    void _doRefresh__monthVip();
    void _sendRefresh();
    void _sendMonthVipRefresh();
};

// A panel over a fixed table paid in one currency, rebuilt on each show (and, where the shop has a bus code, on
// each reply).
template <class Strip>
class ShopMoneyPanel : public ShopGoodsPanel<Strip> {
  protected:
    void OnShow() override;
    void OnHide() override;
    virtual int32_t moneyType() const = 0;
    // Attaches to the shop's own bus and asks for its state; by default builds once.
    virtual void attachMore() { _OnUpdate(); }
    virtual void detachMore() {}
    virtual void _OnUpdate(const engine::Any& = {}) = 0;

  private:
    void _OnMoneyChange(const engine::Any& = {});
};

class PanelShopGoldUITpl : public ShopMoneyPanel<ItemShopGoldchuchuangtiaoUITpl> {
  public:
    void OnAwake() override;

  protected:
    int32_t moneyType() const override;
    void attachMore() override;
    void detachMore() override;
    void _OnUpdate(const engine::Any& = {}) override;
};

class PanelShopStarStoneUITpl : public ShopMoneyPanel<ItemShopStarStonechuchuangtiaoUITpl> {
  public:
    static constexpr int kFaqId = 70056;
    void OnAwake() override;

  protected:
    int32_t moneyType() const override;
    void attachMore() override;
    void detachMore() override;
    void _OnUpdate(const engine::Any& = {}) override;
    void _OnClickButton_help() override;
};

class PanelShopGuildUITpl : public ShopMoneyPanel<ItemShopGuildchuchuangtiaoUITpl> {
  public:
    void OnAwake() override;

  protected:
    int32_t moneyType() const override;
    void _OnUpdate(const engine::Any& = {}) override;

  private:
    std::vector<ShopForeignGoods> _goods;
};

// The arena and honor panels: rows of one shop type of the arena table.
template <class Strip, int32_t ShopType, int32_t Money>
class ShopArenaPanel : public ShopMoneyPanel<Strip> {
  public:
    void OnAwake() override;

  protected:
    int32_t moneyType() const override { return Money; }
    void _OnUpdate(const engine::Any& = {}) override;

  private:
    std::vector<ShopForeignGoods> _goods;
};

class PanelShopArenaUITpl : public ShopArenaPanel<ItemShopArenachuchuangtiaoUITpl, 1, 9> {
  protected:
    void attachMore() override;
    void detachMore() override;

  private:
    void _OnShopGoodsBuy(const engine::Any& = {});
};
class PanelShopHonorUITpl : public ShopArenaPanel<ItemShopHonorchuchuangtiaoUITpl, 2, 10> {};

// The abyss and guild-apple panels: a table of priced rows.
template <class Strip, class Row, int32_t Money>
class ShopTablePanel : public ShopMoneyPanel<Strip> {
  public:
    void OnAwake() override;

  protected:
    int32_t moneyType() const override { return Money; }
    void _OnUpdate(const engine::Any& = {}) override;
};

class PanelShopAbyssUITpl : public ShopTablePanel<ItemShopAbysschuchuangtiaoUITpl, ShopAbyssConfig, 15> {};
class PanelShopGuildAppleUITpl : public ShopTablePanel<ItemShopGuildApplechuchuangtiaoUITpl, ShopGuildAppleConfig, 16> {
};
