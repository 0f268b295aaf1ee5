#pragma once
// The goods cell and its eight shop kinds, and the strips that lay up to four cells in a row. A cell shows one
// offer (icon, price, limit line, discount badge, armor level) as buyable, sold out or locked; a click checks
// the offer's conditions and opens the buy dialog whose confirm sends the shop's request. The goods cell is
// public: other features' shops derive from it or fill it directly and set `OnClick`.

#include <cstdint>
#include <string>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Item/ThingPtr.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/ShopForeignGoods.h"
#include "ItemShopChuChuangTiaoUITplGen.h"
#include "ItemShopChuChuangUITplGen.h"
#include "ShopProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

class ItemShopchuchuangUITpl
    : public engine::FreshCloneable<ItemShopchuchuangUITpl, UICodeGenerate::ItemShopChuChuangUITplGen> {
  public:
    // `remine` is the bought count and `total` the limit (below 1: none); `sale` the price as a percentage of the
    // full price (a badge between 0 and 100 exclusive).
    void UpdateInfo(const std::string& thing_str, int32_t money_type, int32_t cost, int32_t remine, int32_t total,
                    float sale, int32_t need_dungeon_id, int32_t level, int32_t need_user_level);
    void UpdateInfo(const ProtoMessage::MsgThing& thing, int32_t money_type, int32_t cost, int32_t remine,
                    int32_t total, float sale, int32_t need_dungeon_id, int32_t level, int32_t need_user_level);
    // True when the purchase may go on; otherwise one toast says why not.
    bool CheckAndAlert();

    engine::Callback<void()> OnClick;

    enum class State { Buyable, SoldOut, Locked };
    State state() const { return _state; }

    void OnAwake() override;

  protected:
    void _OnClickButton_click() override;
    void _UpdateInfo(const ThingPtr& thing, int32_t money_type, int32_t cost, int32_t has_buy, int32_t limit,
                     float sale, int32_t need_dungeon_id, int32_t level, int32_t need_user_level);

    int32_t _need_dungeon_id = 0;
    engine::Ref<UIThingClickTips> _icon;
    bool _is_armor = false;
    int32_t _money_type = 0;
    int32_t _cost = 0;
    int32_t _limit = 0;
    int32_t _has_buy = 0;
    int32_t _need_user_level = 0;
    State _state = State::Buyable;
};

// The discount badge text of a sale percentage: "-20%", "-14.5%".
std::string shopDiscountText(float sale);
// The mystical discount (thousandths of the full price) as a sale percentage; above 1000 none.
int32_t mysticalSale(int32_t discount);

template <class Self>
using ShopCell = engine::FreshCloneable<Self, ItemShopchuchuangUITpl>;

class ItemShopGoldUITpl : public ShopCell<ItemShopGoldUITpl> {
  public:
    using Entry = const ShopGoldConfig*;
    void UpdateInfo(const ShopGoldConfig* config, int32_t has_buy_count);
    void Fill(Entry entry);

  protected:
    void _OnClickButton_click() override;

  private:
    const ShopGoldConfig* _config = nullptr;
    int32_t _has_buy_count = 0;
};

class ItemShopStarStoneUITpl : public ShopCell<ItemShopStarStoneUITpl> {
  public:
    using Entry = const ShopStarStoneConfig*;
    void UpdateInfo(const ShopStarStoneConfig* config, int32_t has_buy_count);
    void Fill(Entry entry);

  protected:
    void _OnClickButton_click() override;

  private:
    const ShopStarStoneConfig* _config = nullptr;
    int32_t _has_buy_count = 0;
};

class ItemShopMysticalUITpl : public ShopCell<ItemShopMysticalUITpl> {
  public:
    using Entry = ProtoMessage::MsgMysticalShopItem;
    void UpdateInfo(const ProtoMessage::MsgMysticalShopItem& msg);
    void Fill(const Entry& entry) { UpdateInfo(entry); }

  protected:
    void _OnClickButton_click() override;

  private:
    ProtoMessage::MsgMysticalShopItem _msg;
};

// A row priced in any currency without limit; `Buy` sends its purchase.
template <class Self, class Row, void (*Buy)(int32_t, int32_t)>
class ItemShopPricedUITpl : public ShopCell<Self> {
  public:
    using Entry = const Row*;
    void UpdateInfo(const Row* config);
    void Fill(Entry entry) { UpdateInfo(entry); }

  protected:
    void _OnClickButton_click() override;

  private:
    const Row* _config = nullptr;
};

void buyAbyss(int32_t id, int32_t count);
void buyGuildApple(int32_t id, int32_t count);
void buyGuild(int32_t id, int32_t count);

class ItemShopAbyssUITpl : public ItemShopPricedUITpl<ItemShopAbyssUITpl, ShopAbyssConfig, &buyAbyss> {};
class ItemShopGuildAppleUITpl
    : public ItemShopPricedUITpl<ItemShopGuildAppleUITpl, ShopGuildAppleConfig, &buyGuildApple> {};
class ItemShopGuildUITpl : public ItemShopPricedUITpl<ItemShopGuildUITpl, ShopForeignGoods, &buyGuild> {};
class ItemShopArenaUITpl
    : public ItemShopPricedUITpl<ItemShopArenaUITpl, ShopForeignGoods, &ShopForeign::buyArenaGoods> {};
class ItemShopHonorUITpl
    : public ItemShopPricedUITpl<ItemShopHonorUITpl, ShopForeignGoods, &ShopForeign::buyArenaGoods> {};

// A row of up to four cells of one kind, spawned from the cell template inside the strip.
template <class Self, class Cell>
class ItemShopStripUITpl : public engine::FreshCloneable<Self, UICodeGenerate::ItemShopChuChuangTiaoUITplGen> {
  public:
    using Entry = typename Cell::Entry;
    void OnAwake() override;
    void OnDestroyed() override;
    void UpdateInfo(const std::vector<Entry>& entries);
    std::vector<Cell*> cells() const;

  private:
    Tavrel::SceneObjectPool<Cell> _pool;
};

// Other features' strips instantiate these for their own cells.
template <class Self, class Cell>
inline void ItemShopStripUITpl<Self, Cell>::OnAwake() {
    UICodeGenerate::ItemShopChuChuangTiaoUITplGen::OnAwake();
    if (this->c_itemshopchuchuanguitpl) _pool.SetTemplateObjectTemplate(this->c_itemshopchuchuanguitpl->node());
}

template <class Self, class Cell>
inline void ItemShopStripUITpl<Self, Cell>::OnDestroyed() {
    _pool.UnloadAllAsset();
    UICodeGenerate::ItemShopChuChuangTiaoUITplGen::OnDestroyed();
}

template <class Self, class Cell>
inline void ItemShopStripUITpl<Self, Cell>::UpdateInfo(const std::vector<Entry>& entries) {
    int group = static_cast<int>(this->id());
    _pool.Despawn(group);
    engine::Node* content = this->c_content_item ? this->c_content_item->node() : this->node();
    for (const Entry& entry : entries) {
        Cell* cell = _pool.Spawn(content, group);
        if (!cell) continue;
        cell->node()->setAsLastSibling();
        cell->Fill(entry);
    }
}

template <class Self, class Cell>
inline std::vector<Cell*> ItemShopStripUITpl<Self, Cell>::cells() const {
    return _pool.GetActive(static_cast<int>(this->id()));
}

class ItemShopGoldchuchuangtiaoUITpl : public ItemShopStripUITpl<ItemShopGoldchuchuangtiaoUITpl, ItemShopGoldUITpl> {};
class ItemShopStarStonechuchuangtiaoUITpl
    : public ItemShopStripUITpl<ItemShopStarStonechuchuangtiaoUITpl, ItemShopStarStoneUITpl> {};
class ItemShopMysticalchuchuangtiaoUITpl
    : public ItemShopStripUITpl<ItemShopMysticalchuchuangtiaoUITpl, ItemShopMysticalUITpl> {};
class ItemShopAbysschuchuangtiaoUITpl : public ItemShopStripUITpl<ItemShopAbysschuchuangtiaoUITpl, ItemShopAbyssUITpl> {
};
class ItemShopGuildApplechuchuangtiaoUITpl
    : public ItemShopStripUITpl<ItemShopGuildApplechuchuangtiaoUITpl, ItemShopGuildAppleUITpl> {};
class ItemShopGuildchuchuangtiaoUITpl : public ItemShopStripUITpl<ItemShopGuildchuchuangtiaoUITpl, ItemShopGuildUITpl> {
};
class ItemShopArenachuchuangtiaoUITpl : public ItemShopStripUITpl<ItemShopArenachuchuangtiaoUITpl, ItemShopArenaUITpl> {
};
class ItemShopHonorchuchuangtiaoUITpl : public ItemShopStripUITpl<ItemShopHonorchuchuangtiaoUITpl, ItemShopHonorUITpl> {
};
