#include "Game/Item/ui/BagPanels.h"

#include <algorithm>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/HeroGrowth/GodDebrisConfig.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/ui/BagSaleUIDialog.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/ui/DialogBagDebrisInfo.h"
#include "Game/Item/ui/DialogBagGoodsInfo.h"
#include "Game/Item/ui/ShardOrder.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/SpecialArmor/SpecialArmorScreens.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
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

namespace {
std::string countText(int count, int capacity) { return std::to_string(count) + "/" + std::to_string(capacity); }

engine::Node* contentOf(const engine::Ref<engine::GridLayoutGroup>& grid) { return grid ? grid->node() : nullptr; }

void clearArmorCell(ItemBagArmor* cell) { cell->clear(); }

const Tavrel::ScreenClass<ItemBagArmor> kArmorCell{ItemBagArmor::OBJECT_TEMPLATE_PATH};
}  // namespace

void PanelBagGoods::OnShow() {
    PanelBagGoodsUITplGen::OnShow();
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &PanelBagGoods::refresh});
}

void PanelBagGoods::OnHide() {
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE, {this, &PanelBagGoods::refresh});
    _icons.despawnAll();
    PanelBagGoodsUITplGen::OnHide();
}

void PanelBagGoods::refresh(const engine::Any&) {
    _icons.despawnAll();
    const auto& goods = GoodsManager::getInstance().dic_goods();
    for (const auto& [cfg_id, info] : goods) {
        auto row = GoodsConfigManager::getInstance().getConfig(cfg_id);
        if (!row || !row->show_in_bag()) continue;
        UIThing* icon = _icons.spawn(contentOf(c_content_thing));
        if (!icon) return;
        icon->node()->setName("Scene_Bag_Goods_" + std::to_string(cfg_id));
        icon->showThing(cfg_id, row->icon_path(), row->quality(), ThingType::Goods, info->count(), false, true,
                        row->name(), "");
        icon->func_click = {this, &PanelBagGoods::onGoodsClick};
    }
    if (!goods.empty()) postSound("card_open");
}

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
    DebrisProxy::getInstance().observer.attach(static_cast<int>(ObserverCode::DEBRIS_CHANGE),
                                               {this, &PanelBagDebris::refresh}, false);
    Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE, {this, &PanelBagDebris::refresh}, false);
    auto* pump = Tavrel::Global::Instance();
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

void PanelBagDebris::refresh(const engine::Any&) {
    _icons.despawnAll();
    auto& gods = HeroGodAwakeProxy::getInstance();
    auto god_list = gods.GetLstGodDebrisHave();
    std::stable_sort(god_list.begin(), god_list.end(), godShardBefore);
    for (const auto& shard : god_list) {
        if (!GodDebrisConfig::Get(shard->thing_id())) continue;
        UIThing* icon = _icons.spawn(contentOf(c_content_thing));
        if (!icon) return;
        icon->node()->setName("Scene_Bag_GodThing_" + std::to_string(shard->thing_id()) + "_Name");
        icon->showThing(shard, false, true, false, gods.IfHaveHeroCanAdvance(shard->thing_id()));
        icon->onIconClick = {this, &PanelBagDebris::onDebrisClick};
    }
    auto& store = DebrisProxy::getInstance();
    auto list = store.getLstDebrisHave();
    std::stable_sort(list.begin(), list.end(), heroShardBefore);
    for (const auto& shard : list) {
        if (!DebrisConfig::Get(shard->thing_id())) continue;
        UIThing* icon = _icons.spawn(contentOf(c_content_thing));
        if (!icon) return;
        // The guide finds shard icons by this name.
        icon->node()->setName("Scene_Bag_Thing_" + std::to_string(shard->thing_id()) + "_Name");
        icon->showThing(shard, false, true, false, store.ifHaveDebrisCanCompose(shard->thing_id()));
        icon->onIconClick = {this, &PanelBagDebris::onDebrisClick};
    }
    if (!list.empty() || !god_list.empty()) postSound("card_open");
}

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

namespace {
// The cells of every bag come from one pool built from the cell's own template.
Tavrel::SceneObjectPoolAutoSetTemplate<ItemBagArmor>& armorCells() {
    static Tavrel::SceneObjectPoolAutoSetTemplate<ItemBagArmor> pool(
        [] {
            auto path = Tavrel::UIManager::instance().GetUIPath(Tavrel::screenClassName<ItemBagArmor>());
            return Tavrel::uiHost().instantiateTemplate(path);
        },
        {}, {}, {}, {&clearArmorCell});
    return pool;
}
}  // namespace

void ItemBagArmor::OnAwake() {
    ItemBagArmorUITplGen::OnAwake();
    if (c_iconarmoruitpl) _ui_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
}

void ItemBagArmor::OnHide() {
    clear();
    ItemBagArmorUITplGen::OnHide();
}

void ItemBagArmor::setArmorInfo(const HeroArmorPtr& armor) {
    if (!armor) return;
    string_id = armor->armor_id;
    if (_ui_armor) _ui_armor->setInfo(armor);
    if (c_text_level) c_text_level->setText("LV " + std::to_string(armor->level));
}

void ItemBagArmor::setClickCallBack(engine::Callback<void(const std::string&)> callback) {
    if (_ui_armor) _ui_armor->armor_id_select_call_back = std::move(callback);
}

void ItemBagArmor::clear() {
    string_id.clear();
    if (_ui_armor) _ui_armor->clear();
}

void ItemBagArmor::setArmorIconEffectLocalOffset(float x, float y) {
    if (!_ui_armor || !_ui_armor->icon_effect()) return;
    auto at = _ui_armor->node()->anchoredPosition();
    _ui_armor->icon_effect()->setAnchoredPosition({at.x + x, at.y + y});
}

void ItemBagArmor::AddQualityEffectIfNull() {
    if (_ui_armor) _ui_armor->AddQualityEffectIfNull();
}

void PanelBagArmor::OnShow() {
    PanelBagArmorUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &PanelBagArmor::refreshCount});
    ArmorProxy::getInstance().observer.attach(ArmorProxy::ARMOR_CHANGE, {this, &PanelBagArmor::rebuild});
}

void PanelBagArmor::OnHide() {
    Observer::getInstance().detach(ObserverCode::BAG_INFO, {this, &PanelBagArmor::refreshCount});
    ArmorProxy::getInstance().observer.detach(ArmorProxy::ARMOR_CHANGE, {this, &PanelBagArmor::rebuild});
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
    armorCells().DespawnToHideLayer(static_cast<int>(id()));
    _armors.reset();
    PanelBagArmorUITplGen::OnHide();
}

void PanelBagArmor::OnDestroyed() {
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
    PanelBagArmorUITplGen::OnDestroyed();
}

std::vector<ItemBagArmor*> PanelBagArmor::cells() const { return armorCells().GetActive(static_cast<int>(id())); }

void PanelBagArmor::refreshCount(const engine::Any&) {
    if (!c_text_count) return;
    c_text_count->setText(countText(static_cast<int>(ArmorProxy::getInstance().undressedArmorCount()),
                                    BagProxy::getInstance().GetArmorCapacity()));
}

void PanelBagArmor::rebuild(const engine::Any&) {
    armorCells().DespawnToHideLayer(static_cast<int>(id()));
    _step = 0;
    _armors = ArmorProxy::getInstance().getUndressedArmors();
    refreshCount();
    if (!_armors->empty()) postSound("card_open");
    if (auto* pump = Tavrel::Global::Instance()) pump->registerUpdate({this, &PanelBagArmor::step});
}

void PanelBagArmor::step() {
    engine::Node* content = contentOf(c_content_thing);
    for (int made = 0; _armors && _step < _armors->size() && made < kCellsPerFrame; ++made) {
        const HeroArmorPtr& armor = (*_armors)[_step++];
        ItemBagArmor* cell = armorCells().Spawn(content, static_cast<int>(id()));
        if (!cell) break;
        cell->node()->setName("Scene_Bag_Armor_" + armor->armor_id);
        cell->setArmorInfo(armor);
        cell->setClickCallBack({this, &PanelBagArmor::onArmorClick});
        cell->node()->setAsLastSibling();
    }
    if (_armors && _step < _armors->size()) return;
    _armors.reset();
    if (auto* pump = Tavrel::Global::Instance()) pump->unregisterUpdate({this, &PanelBagArmor::step});
}

void PanelBagArmor::onArmorClick(const std::string& armor_id) {
    HeroArmorPtr armor = ArmorProxy::getInstance().getArmor(armor_id);
    if (!armor) return;
    Tavrel::openScreen(ArmorDetailScreen{armor});
}

void PanelBagArmor::_OnClickButton_add_limit() {
    PanelBagArmorUITplGen::_OnClickButton_add_limit();
    Prompt::OKCancel options;
    options.ok_click_callback = {&BagProxy::getInstance(), [] { BagCommand::AddArmorCapacity(); }};
    Prompt::alertOKCancel(Lang::get("BAG_ADD_CAPACITY"), std::move(options));
}

void PanelBagArmor::_OnClickButton_fusion() {
    PanelBagArmorUITplGen::_OnClickButton_fusion();
    if (!Utils::CheckFunctionOpenAndPrompt("armor_fusion")) return;
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::openScreen(ArmorMakeScreen{});
}

void PanelBagArmor::_OnClickButton_sell_out() {
    PanelBagArmorUITplGen::_OnClickButton_sell_out();
    Tavrel::PopUpManager::instance().AddPopUp<DialogSellArmors>();
}

void PanelBagRelic::OnShow() {
    PanelBagRelicUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &PanelBagRelic::refreshCount}, false);
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &PanelBagRelic::rebuild});
}

void PanelBagRelic::OnHide() {
    Observer::getInstance().detach(ObserverCode::BAG_INFO, {this, &PanelBagRelic::refreshCount});
    Observer::getInstance().detach(ObserverCode::RELIC_UPDATE, {this, &PanelBagRelic::rebuild});
    UIThingRelicPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    PanelBagRelicUITplGen::OnHide();
}

void PanelBagRelic::rebuild(const engine::Any&) {
    constexpr float kFullOpacity = 1.0f;
    auto& pool = UIThingRelicPool::getInstance();
    const int group = static_cast<int>(id());
    pool.DespawnToHideLayer(group);
    if (engine::Node* content = contentOf(c_content_thing)) {
        for (const RelicInfoPtr& relic : RelicProxy::getInstance().GetLstRelicUndress()) {
            UIThingRelic* icon = pool.Spawn(content, group);
            if (!icon) continue;
            icon->node()->setAsLastSibling();
            icon->SetRelic(relic, kFullOpacity);
            icon->act_relic_click = {this, &PanelBagRelic::onRelicClick};
        }
    }
    refreshCount();
}

void PanelBagRelic::onRelicClick(const RelicInfoPtr& relic) {
    if (relic) Tavrel::openScreen(RelicInfoScreen{relic});
}

void PanelBagRelic::refreshCount(const engine::Any&) {
    if (c_text_count)
        c_text_count->setText(
            countText(RelicProxy::getInstance().GetUndressCount(), BagProxy::getInstance().GetRelicCapacity()));
}

void PanelBagRelic::_OnClickButton_add_limit() {
    PanelBagRelicUITplGen::_OnClickButton_add_limit();
    if (BagProxy::getInstance().GetRelicCapacity() >= Tavrel::CommonGlobalConfig::Instance().RELIC_CAPACITY_MAX) {
        Prompt::autoAlert(Lang::get("RELIC_CAPACITY_MAX"));
        return;
    }
    Prompt::OKCancel options;
    options.ok_click_callback = {&BagProxy::getInstance(), [] { BagCommand::AddRelicCapacity(); }};
    Prompt::alertOKCancel(Lang::get("RELIC_ADD_CAPACITY"), std::move(options));
}

void PanelBagRelic::_OnClickButton_sell_out() {
    PanelBagRelicUITplGen::_OnClickButton_sell_out();
    Tavrel::PopUpManager::instance().AddPopUp<RelicSellUIDialog>();
}

void PanelBagRelic::_OnClickButton_strengthen() {
    PanelBagRelicUITplGen::_OnClickButton_strengthen();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::openScreen(RelicStrengthenScreen{});
}

PanelBagArmorSpecialUITpl::PanelBagArmorSpecialUITpl() : _pool(std::make_unique<IconArmorSpecialPool>()) {}

PanelBagArmorSpecialUITpl::~PanelBagArmorSpecialUITpl() { _pool->UnloadAllAsset(); }

void PanelBagArmorSpecialUITpl::OnShow() {
    PanelBagArmorSpecialUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::UPDATE_SPECIAL_ARMOR, {this, &PanelBagArmorSpecialUITpl::refresh});
}

void PanelBagArmorSpecialUITpl::OnHide() {
    Observer::getInstance().detach(ObserverCode::UPDATE_SPECIAL_ARMOR, {this, &PanelBagArmorSpecialUITpl::refresh});
    _pool->DespawnToHideLayer(static_cast<int>(id()));
    PanelBagArmorSpecialUITplGen::OnHide();
}

void PanelBagArmorSpecialUITpl::refresh(const engine::Any&) {
    const int group = static_cast<int>(id());
    _pool->DespawnToHideLayer(group);
    const auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
    engine::Node* content = contentOf(c_content_thing);
    if (!content) return;
    for (const SpecialArmorPtr& armor : armors) {
        IconArmorSpecialUITpl* icon = _pool->Spawn(content, group);
        if (!icon) return;
        icon->node()->setAsLastSibling();
        icon->node()->setName("Scene_Bag_SpecialArmor_" + armor->armor_id);
        icon->SetInfo(armor, true);
        icon->armor_id_select_call_back = {this, &PanelBagArmorSpecialUITpl::onArmorClick};
    }
    if (!armors.empty()) postSound("card_open");
}

void PanelBagArmorSpecialUITpl::onArmorClick(const std::string& armor_id) {
    SpecialArmorPtr armor = SpecialArmorProxy::getInstance().GetArmor(armor_id);
    if (!armor) return;
    Tavrel::openScreen(SpecialArmorInfoScreen{armor});
}
