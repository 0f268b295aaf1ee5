/*
 * Draws the goods and shard lists of the bag and opens the detail pop-up for a tapped icon.
 * Showing a panel hooks its refresh to the stores' observers, and hiding it unhooks the same
 * callbacks and gives the icons back. A refresh does not patch single icons: it clears the list
 * and rebuilds it from what the stores hold at that moment, so it can run any number of times
 * without doubling icons.
 */
#include "Game/Item/ui/BagPanels.h"

#include <algorithm>

#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/ui/DialogBagDebrisInfo.h"
#include "Game/Item/ui/DialogBagGoodsInfo.h"
#include "Game/Item/ui/ShardOrder.h"
#include "Game/Item/widgets/UIThing.h"
#include "GoodsProtocol.pb.h"
#include "framework/assets/AssetsHost.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

// Nothing here calls refresh directly, and attach keeps its default last argument. The shard panel
// differs: it passes false and arranges its first drawing itself.
void PanelBagGoods::OnShow() {
    PanelBagGoodsUITplGen::OnShow();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &PanelBagGoods::refresh});
}

void PanelBagGoods::OnHide() {
    // The pair of object and method has to match the one given in OnShow. If it stayed attached, a
    // later goods change would spawn icons into a hidden panel.
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &PanelBagGoods::refresh});
    _icons.despawnAll();
    PanelBagGoodsUITplGen::OnHide();
}

// The changed ids are ignored, since every change redraws the whole list.
void PanelBagGoods::refresh(const engine::Any&) {
    _icons.despawnAll();
    const auto& goods = GoodsManager::getInstance().dic_goods();
    for (const auto& [cfg_id, info] : goods) {
        auto row = GoodsConfigManager::getInstance().getConfig(cfg_id);
        // Goods can be held and still not be listed: those without a config row or not meant for
        // the bag are skipped. The sound at the end looks at the held goods, not at the icons
        // drawn.
        if (!row || !row->show_in_bag()) continue;
        UIThing* icon = _icons.spawn(BagTabs::contentOf(c_content_thing));
        if (!icon) return;
        icon->node()->setName("Scene_Bag_Goods_" + std::to_string(cfg_id));
        icon->showThing(cfg_id, row->icon_path(), row->quality(), ThingType::Goods, info->count(), false, true,
                        row->name(), "");
        icon->func_click = {this, &PanelBagGoods::onGoodsClick};
    }
    if (!goods.empty()) postSound("card_open");
}

// The icon passes only its id, so the goods are looked up at the tap. If they are gone by then, no
// dialog opens.
void PanelBagGoods::onGoodsClick(int cfg_id) {
    auto goods = GoodsManager::getInstance().getGoodsInfo(cfg_id);
    if (!goods) return;
    Tavrel::PopUpOptions options;
    options.param = goods;
    Tavrel::PopUpManager::instance().AddPopUp<DialogBagGoodsInfo>(options);
}

namespace {
// The bag's first shard list waits for the tab's layout to settle.
constexpr float kShardRebuildDelay = 0.03f;
}  // namespace

void PanelBagDebris::OnShow() {
    PanelBagDebrisUITplGen::OnShow();
    // Shards come from two sources with separate observers: hero shards report through their own
    // store, god shards through the global one. Both lead to the same refresh, and OnHide has to
    // detach both.
    DebrisProxy::getInstance().observer.attach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &PanelBagDebris::refresh}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &PanelBagDebris::refresh}, false);
    auto* pump = Tavrel::Global::Instance();
    // Without the global pump nothing could run the delayed call, so the list is drawn at once.
    if (!pump) return refresh();
    pump->registerScheduleOnce(kShardRebuildDelay, {this, [this] { refresh(); }});
}

void PanelBagDebris::OnHide() {
    DebrisProxy::getInstance().observer.detach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &PanelBagDebris::refresh});
    Observer::getInstance().detach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &PanelBagDebris::refresh});
    _icons.despawnAll();
    PanelBagDebrisUITplGen::OnHide();
}

// Both kinds share one content node, so the order of spawning is the order of the groups: god
// shards first, then hero shards. If the pool gives no icon, the rebuild ends there, without the
// sound or the guide signal.
void PanelBagDebris::refresh(const engine::Any&) {
    _icons.despawnAll();
    auto god_list = heldGodShards();
    // The stable sort keeps shards that compare equal in the order they came, so they don't swap
    // places between two refreshes.
    std::stable_sort(god_list.begin(), god_list.end(), godShardBefore);
    for (const auto& shard : god_list) {
        if (!GodDebrisConfig::Get(shard->thing_id())) continue;
        UIThing* icon = _icons.spawn(BagTabs::contentOf(c_content_thing));
        if (!icon) return;
        icon->node()->setName("Scene_Bag_GodThing_" + std::to_string(shard->thing_id()) + "_Name");
        icon->showThing(shard, false, true, false, godShardHeroCanAdvance(shard->thing_id()));
        icon->onIconClick = {this, &PanelBagDebris::onDebrisClick};
    }
    auto& store = DebrisProxy::getInstance();
    // This is a copy, so sorting it does not reorder the store's own list.
    auto list = store.getLstDebrisHave();
    std::stable_sort(list.begin(), list.end(), heroShardBefore);
    for (const auto& shard : list) {
        if (!DebrisConfig::Get(shard->thing_id())) continue;
        UIThing* icon = _icons.spawn(BagTabs::contentOf(c_content_thing));
        if (!icon) return;
        // The guide finds shard icons by this name.
        icon->node()->setName("Scene_Bag_Thing_" + std::to_string(shard->thing_id()) + "_Name");
        icon->showThing(shard, false, true, false, store.ifHaveDebrisCanCompose(shard->thing_id()));
        icon->onIconClick = {this, &PanelBagDebris::onDebrisClick};
    }
    // An empty bag stays silent, but the guide signal below is sent even then.
    if (!list.empty() || !god_list.empty()) postSound("card_open");
    // The shard guide waits for the shard list to be drawn.
    GuideSignals::trigger(ServerShared::SpecialTriggerType::DERBIS);
}

// Unlike the goods dialog, which gets its data as a pop-up parameter, this one is loaded first,
// filled, and only then queued. If it can't be loaded, the tap does nothing.
void PanelBagDebris::onDebrisClick(const ThingPtr& thing) {
    auto* detail = Tavrel::UIManager::instance().LoadUI<DialogBagDebrisInfo>();
    if (!detail) return;
    detail->SetGoodsInfo(thing);
    Tavrel::PopUpManager::instance().AddPopUp(detail);
}

void PanelBagDebris::_OnClickButton_exchange() {
    PanelBagDebrisUITplGen::_OnClickButton_exchange();
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
}
