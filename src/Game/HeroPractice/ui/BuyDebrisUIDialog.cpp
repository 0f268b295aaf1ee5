/*
 * Runs the shop dialog for shard offers: on each showing it picks one of two sources by the
 * parameter, returns the old rows to its pool and spawns one row per offer. A row keeps the
 * product id it was last given, and the buy button sends that id to the SDK with a callback that
 * closes the dialog. The row template must reach the pool in OnAwake before any Show method spawns
 * from it.
 */
#include "Game/HeroPractice/ui/BuyDebrisUIDialog.h"

#include "Game/HeroPractice/HeroPracticeConfigManager.h"
#include "Game/Item/ItemScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<BuyDebrisUIDialog> kDialog{"Event/BuyDebrisUIDialog"};
}  // namespace

// A node that already carries UIThingClickTips keeps it, so waking does not add a second one.
// Without the binder _thing stays null and show() skips the item.
void BuyDebrisUITpl::OnAwake() {
    BuyDebrisUITplGen::OnAwake();
    if (!c_uithinguitpl) return;
    engine::Node* holder = c_uithinguitpl->node();
    auto found = holder->getComponent<UIThingClickTips>();
    _thing = found ? found.get() : holder->addComponent<UIThingClickTips>();
}

void BuyDebrisUITpl::ShowDebris(const ProtoMessage::MsgEventSummonDebrisConfig& offer) {
    show(offer.debris(), offer.charge_cfg_id());
}

// With no current summon config the row keeps its earlier content and product id.
void BuyDebrisUITpl::ShowDebris() {
    auto config = HeroPracticeConfigManager::getInstance().CurrentLimitTimeSummonConfig();
    if (!config) return;
    if (HeroPracticeProxy::getInstance().current_summon_type == HeroPracticeProxy::kGodDebrisSummon)
        show(config->debris_ur(), config->charge_cfg_id_ur());
    else
        show(config->debris(), config->charge_cfg_id());
}

void BuyDebrisUITpl::show(const std::string& debris, int charge_cfg_id) {
    _charge_cfg_id = charge_cfg_id;
    if (_thing) _thing->showThing(ThingFactory::ReadThing(debris, "event config reply, summon debris"));
    auto& charge = ChargeManager::getInstance();
    // An offer whose product is not listed keeps the price it showed.
    if (auto product = charge.getChargeConfig(charge_cfg_id); product && c_text_price)
        c_text_price->setText(charge.GetLocalizationPriceText(product));
}

// An id of 0 means no offer has been put in this row yet, so the click buys nothing.
void BuyDebrisUITpl::_OnClickButton_buy() {
    BuyDebrisUITplGen::_OnClickButton_buy();
    if (_charge_cfg_id == 0) return;
    GameSDKManager::getInstance().Purchase(_charge_cfg_id, {this, &BuyDebrisUITpl::onBought});
}

// The dialog is looked up by class because the row holds no pointer to it; a null result means
// there is nothing to close.
void BuyDebrisUITpl::onBought() {
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<BuyDebrisUIDialog>())
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

void BuyDebrisUIDialog::OnAwake() {
    BuyDebrisUIDialogGen::OnAwake();
    if (!c_buydebrisuitpl) return;
    engine::Node* row = c_buydebrisuitpl->node();
    if (!row->getComponent<BuyDebrisUITpl>()) row->addComponent<BuyDebrisUITpl>();
    _pool.SetTemplateObjectTemplate(row);
    row->setActive(false);
}

// The place id travels as an int parameter, and OnShowDialog branches on that type; without
// event_place the parameter stays empty and the practice offer is shown.
static const Tavrel::ScreenEntry<BuyDebrisScreen> kBuyDebrisScreenEntry{[](const BuyDebrisScreen& s) {
    Tavrel::PopUpOptions options{.mask_alpha = s.mask_alpha};
    if (s.event_place) options.param = *s.event_place;
    Tavrel::PopUpManager::instance().AddPopUp<BuyDebrisUIDialog>(options);
}};

void BuyDebrisUIDialog::OnShowDialog(const engine::Any& param) {
    BuyDebrisUIDialogGen::OnShowDialog(param);
    if (param.is<int>())
        ShowEventSummonDebris(param.get<int>());
    else
        ShowHeroPracticeLimitTimeSummonDebris();
}

// Rows are grouped under the dialog's id, the same key spawnRow() uses. The count restarts with
// them, so a repeated showing does not add to the old total.
void BuyDebrisUIDialog::returnRows() {
    _pool.Despawn(static_cast<int>(id()));
    _offers = 0;
}

BuyDebrisUITpl* BuyDebrisUIDialog::spawnRow() {
    engine::Node* content = c_transform_content ? c_transform_content->node() : nullptr;
    if (!content) return nullptr;
    BuyDebrisUITpl* row = _pool.Spawn(content, static_cast<int>(id()));
    if (row) ++_offers;
    return row;
}

void BuyDebrisUIDialog::ShowEventSummonDebris(int summon_place_id) {
    returnRows();
    for (const auto& [offer_id, offer] : EventManager::Instance().SummonDebrisConfigMaps()) {
        if (offer.summon_place_id() != summon_place_id) continue;
        if (auto* row = spawnRow()) row->ShowDebris(offer);
    }
}

void BuyDebrisUIDialog::ShowHeroPracticeLimitTimeSummonDebris() {
    returnRows();
    if (!HeroPracticeConfigManager::getInstance().CurrentLimitTimeSummonConfig()) return;
    if (auto* row = spawnRow()) row->ShowDebris();
}
