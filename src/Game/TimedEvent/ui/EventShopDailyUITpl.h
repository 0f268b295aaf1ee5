#pragma once
// The daily shops of the goddess and of the lucky place: twin pages of strips of four goods tiles, with the
// player's gold and coins and the shop keeper's figure. A tile shows the bought count against its limit
// (below 1: none) and buys through its event's request; the reply redraws the page.

#include <cstdint>
#include <vector>

#include "EventLuckyPlaceShopDailyUITplGen.h"
#include "EventProtocol.pb.h"
#include "EventShopDailyUITplGen.h"
#include "Game/Shop/widgets/ShopCells.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}

// What tells the goddess's shop from the lucky place's.
struct GodShopDaily {
    using Config = ProtoMessage::MsgEventGodShopDailyConfig;
    static constexpr int kCode = EventManager::UPDATE_SHOP_DAILY_INFO;
    // The goddess's page asks the server for its counts on show; the lucky place's draws those in hand.
    static constexpr bool kAsksOnShow = true;
    static const engine::OrderedMap<int, Config>& Configs() { return EventManager::Instance().ShopDailyConfigMaps; }
    static int32_t Bought(int32_t cfg_id) { return EventManager::Instance().GetShopDailyBuyCount(cfg_id); }
    static void Buy(int32_t cfg_id) { EventManager::Instance().RequestEventGodShopDailyBuy(cfg_id); }
    static void Ask() { EventManager::Instance().RequestEventShopDailyInfo(); }
};

struct LuckyPlaceShopDaily {
    using Config = ProtoMessage::MsgEventLuckyPlaceShopDailyConfig;
    static constexpr int kCode = EventManager::UPDATE_LUCKY_PLACE_SHOP_DAILY_INFO;
    static constexpr bool kAsksOnShow = false;
    static const engine::OrderedMap<int, Config>& Configs() {
        return EventManager::Instance().LuckyPlaceShopDailyConfigMaps;
    }
    static int32_t Bought(int32_t cfg_id) { return EventManager::Instance().GetLuckyPlaceShopDailyBuyCount(cfg_id); }
    static void Buy(int32_t cfg_id) { EventManager::Instance().RequestEventLuckyPlaceShopDailyBuy(cfg_id); }
    static void Ask() {}
};

// A goods tile of an event's daily shop.
template <class Self, class Shop>
class EventShopDailyTile : public ShopCell<Self> {
  public:
    using Entry = typename Shop::Config;
    void UpdateInfo(const Entry& config, int32_t has_buy_count);
    void Fill(const Entry& config) { UpdateInfo(config, Shop::Bought(config.cfg_id())); }
    const Entry& config() const { return _config; }

  protected:
    void _OnClickButton_click() override;

  private:
    Entry _config;
};

class ItemEventGodShopDailyUITpl : public EventShopDailyTile<ItemEventGodShopDailyUITpl, GodShopDaily> {};
class ItemEventLuckyPlaceShopDailyUITpl
    : public EventShopDailyTile<ItemEventLuckyPlaceShopDailyUITpl, LuckyPlaceShopDaily> {};

class ItemEventGodShopDailychuchuangtiaoUITpl
    : public ItemShopStripUITpl<ItemEventGodShopDailychuchuangtiaoUITpl, ItemEventGodShopDailyUITpl> {};
class ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl
    : public ItemShopStripUITpl<ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl, ItemEventLuckyPlaceShopDailyUITpl> {};

// The page: strips of four tiles in the shop's order, redrawn whole on every change of counts.
template <class Gen, class Shop, class Strip>
class EventShopDailyPage : public Gen {
  public:
    static constexpr int kTilesPerStrip = 4;
    static constexpr const char* kFigure = "LXF0";
    // The keeper stands in the corner of the money strip.
    static constexpr float kFigureScale = 0.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<Strip*> strips() const;

  private:
    void _OnMoneyChange(const engine::Any& = {});
    void _OnUpdate(const engine::Any& = {});
    void _Release();

    Tavrel::SceneObjectPool<Strip> _pool;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    bool _attached = false;
};

class EventShopDailyUITpl : public EventShopDailyPage<UICodeGenerate::EventShopDailyUITplGen, GodShopDaily,
                                                      ItemEventGodShopDailychuchuangtiaoUITpl> {};
class EventLuckyPlaceShopDailyUITpl
    : public EventShopDailyPage<UICodeGenerate::EventLuckyPlaceShopDailyUITplGen, LuckyPlaceShopDaily,
                                ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl> {};
