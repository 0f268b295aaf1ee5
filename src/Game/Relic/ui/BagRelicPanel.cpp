/*
 * Shows the unworn relics from RelicProxy as pooled icons in the bag, with their count against the
 * capacity from BagProxy, and lets the player sell them by quality. While shown, the panel
 * rebuilds its icons on RELIC_UPDATE and refreshes just the count on BAG_INFO; hiding it ends both
 * subscriptions and gives the icons back. The sale dialog supplies its base class with the
 * qualities, the pieces and the sell command.
 */
#include "Game/Relic/ui/BagRelicPanel.h"

#include "Game/Item/BagProxy.h"
#include "Game/Item/widgets/BagTabs.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const BagTabPanel kRelicTab{BagTab::TAB_RELIC, &BagTabs::bindOn<PanelBagRelic>};
const Tavrel::ScreenClass<RelicSellUIDialog> kRelicSaleDialog{"Bag/BagSaleUIDialog"};

// The qualities and their label keys run in step, 3 with blue up to 6 with red, so a new quality
// needs an entry at the same place in both lists.
const SaleKind kRelicSale{
    {3, 4, 5, 6},
    {"RELIC_QUALITY_BLUE_ATTR", "RELIC_QUALITY_PURPLE_ATTR", "RELIC_QUALITY_ORANGE_ATTR", "RELIC_QUALITY_RED_ATTR"},
    "RELIC",
    "RELIC_SELL_QUALITY_ALL",
    false};
}  // namespace

void PanelBagRelic::OnShow() {
    PanelBagRelicUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {this, &PanelBagRelic::refreshCount}, false);
    Observer::getInstance().attach(ObserverCode::RELIC_UPDATE, {this, &PanelBagRelic::rebuild});
}

// Detaches first, so that no update can spawn icons again after the pool has taken them back. Each
// pair of object and method must match the one in OnShow.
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
    // Without this, every update would add a second set of icons to those already shown.
    pool.DespawnToHideLayer(group);
    if (engine::Node* content = BagTabs::contentOf(c_content_thing)) {
        for (const RelicInfoPtr& relic : RelicProxy::getInstance().GetLstRelicUndress()) {
            UIThingRelic* icon = pool.Spawn(content, group);
            if (!icon) continue;
            // Puts each icon behind the previous one, so the screen follows the store's order
            // wherever a reused node stood before.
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
        c_text_count->setText(BagTabs::countText(RelicProxy::getInstance().GetUndressCount(),
                                                 BagProxy::getInstance().GetRelicCapacity()));
}

void PanelBagRelic::_OnClickButton_add_limit() {
    PanelBagRelicUITplGen::_OnClickButton_add_limit();
    // At the maximum the player gets only a notice, and no request can be sent.
    if (BagProxy::getInstance().GetRelicCapacity() >= Tavrel::CommonGlobalConfig::Instance().RELIC_CAPACITY_MAX) {
        Prompt::autoAlert(Lang::get("RELIC_CAPACITY_MAX"));
        return;
    }
    Prompt::OKCancel options;
    // Owned by the proxy and capturing nothing, so the callback does not depend on this panel.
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

const SaleKind& RelicSellUIDialog::kind() const { return kRelicSale; }

// Worn relics never enter the list, so a sale cannot take one from a hero.
std::vector<SalePiece> RelicSellUIDialog::pieces() const {
    std::vector<SalePiece> list;
    for (const auto& relic : RelicProxy::getInstance().GetLstRelicUndress())
        if (relic) list.push_back({relic->relic_id, relic->quality()});
    return list;
}

void RelicSellUIDialog::listen(bool on) {
    auto& bus = Observer::getInstance();
    if (on)
        bus.attach(ObserverCode::RELIC_UPDATE, {this, &RelicSellUIDialog::recount});
    else
        bus.detach(ObserverCode::RELIC_UPDATE, {this, &RelicSellUIDialog::recount});
}

// Only sends the request; the pieces are counted again when RELIC_UPDATE arrives.
void RelicSellUIDialog::sell(const std::string& ids) { BagCommand::SellRelic(ids); }
