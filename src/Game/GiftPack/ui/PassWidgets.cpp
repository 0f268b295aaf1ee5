/*
 * Draws the reward rows of the three passes, the pass purchase dialog, the growth-fund row and the
 * limited gift row, and sends their claims and purchases on. Pass rows and dialog get a pass's
 * state, goods, product and awards through factsOf, so most of what differs between passes is
 * settled in one switch. The reward icons come from one shared pool, grouped by the id of the
 * widget that shows them; a widget returns its own group before it draws again. Claims go to
 * GiftDataManager, purchases go to the store, and a delivered purchase reloads the state it
 * changed.
 */
#include "Game/GiftPack/ui/PassWidgets.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

using ProtoMessage::MsgGiftLimitConfig;

namespace {
using WidgetRefs::setText;
const Tavrel::ScreenClass<BuyBountySocietyUIDialog> kBuyPass{BuyBountySocietyUIDialog::PREFAB_PATH};

using WidgetRefs::show;

void hideChildren(engine::Node* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) parent->child(i)->setActive(false);
}

// Pool icons under `parent` in the group `group`: the items of `things`, no name, with the claimed mask when
// asked.
void spawnIcons(engine::Node* parent, int group, const std::string& things, bool merge, bool claimed = false) {
    if (!parent) return;
    for (const ThingPtr& thing : ThingFactory::ReadThings(things, "gift config reply, reward", merge))
        if (thing)
            if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(parent, group))
                icon->showThing(thing, claimed, false);
}

// What each pass reads: its state, its table, its goods, its product, its scaling and its claim and reload.
struct PassFacts {
    // The defaults describe no pass at all: no product, no state, nothing bought. factsOf returns
    // them unchanged for NONE, and the dialog's buy handler takes a charge id of 0 as nothing to
    // sell.
    int32_t goods_cfg_id = 0;
    int32_t charge_cfg_id = 0;
    const char* scaling = "";
    bool has_state = false;
    bool bought = false;
    int64_t general = 0, advanced = 0;
    std::vector<std::pair<int32_t, std::string>> advanced_awards;  // precondition, paid items, in table order
};

template <class Table>
void readAwards(PassFacts& facts) {
    for (const auto& [id, row] : Table::getInstance().ConfigMap())
        facts.advanced_awards.emplace_back(row->precondition, row->advanced_award);
}

// Collects a fresh snapshot on each call, so a caller sees the purchase and claims as
// GiftDataManager holds them now.
PassFacts factsOf(BountySocietyType type) {
    auto& gifts = GiftDataManager::getInstance();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    PassFacts facts;
    // Generic so that it takes whichever state type the pass has. Without a state the masks stay
    // 0, which reads as nothing claimed; has_state lets the caller tell that apart from a real 0.
    auto take = [&facts](const auto& state, bool bought) {
        facts.has_state = static_cast<bool>(state);
        facts.bought = bought;
        if (state) {
            facts.general = state->general_award_received();
            facts.advanced = state->advanced_award_received();
        }
    };
    switch (type) {
        case BountySocietyType::ACTIVE:
            facts.goods_cfg_id = global.BOUNTY_SOCIETY_GOODS_CFG_ID;
            facts.charge_cfg_id = global.BOUNTY_SOCIETY_CHARGE_CONFIG_ID;
            take(gifts.bounty_society, gifts.ifBoughtBountySociety());
            readAwards<GiftBountySocietyConfigManager>(facts);
            break;
        case BountySocietyType::GEM_HUNTER:
            facts.goods_cfg_id = global.GEM_HUNTER_GOODS_CFG_ID;
            facts.charge_cfg_id = global.GEM_HUNTER_CHARGE_CONFIG_ID;
            facts.scaling = "gem_hunter";
            take(gifts.gem_hunter, gifts.ifBoughtGemHunter());
            readAwards<GiftGemHunterConfigManager>(facts);
            break;
        case BountySocietyType::HOLYCORE_HUNTER:
            facts.goods_cfg_id = global.HOLYCORE_HUNTER_GOODS_CFG_ID;
            facts.charge_cfg_id = global.HOLYCORE_HUNTER_CHARGE_CONFIG_ID;
            facts.scaling = "holycore_hunter";
            take(gifts.holycore_hunter, gifts.ifBoughtHolyCoreHunter());
            readAwards<GiftHolycoreHunterConfigManager>(facts);
            break;
        case BountySocietyType::NONE:
            break;
    }
    return facts;
}

// The ratio is applied only for a pass that set a scaling key in factsOf, as the two hunters do;
// for ACTIVE the string comes back as the table has it.
std::string scaled(const PassFacts& facts, const std::string& things) {
    return *facts.scaling ? GiftDataManager::getInstance().CalcAwardByRatio(things, facts.scaling) : things;
}

void reloadPass(BountySocietyType type) {
    auto& gifts = GiftDataManager::getInstance();
    if (type == BountySocietyType::ACTIVE) gifts.ReloadBountySocietyInfo();
    if (type == BountySocietyType::GEM_HUNTER) gifts.ReloadGemHunterInfo();
    if (type == BountySocietyType::HOLYCORE_HUNTER) gifts.ReloadHolyCoreHunterInfo();
}
}  // namespace

// The pass rows.
template <class Gen, BountySocietyType Type>
void PassAwardRow<Gen, Type>::OnAwake() {
    Gen::OnAwake();
    if (this->c_general_award_content) hideChildren(this->c_general_award_content->node());
    if (this->c_advanced_award_content) hideChildren(this->c_advanced_award_content->node());
}

template <class Gen, BountySocietyType Type>
void PassAwardRow<Gen, Type>::OnHide() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(this->id());
    Gen::OnHide();
}

// Draws in two stages. The progress line and the condition need just the goods count; icons, masks
// and buttons need the pass state, and without it the method returns early and leaves them as they
// were.
template <class Gen, BountySocietyType Type>
template <class Row>
void PassAwardRow<Gen, Type>::ShowConfig(const Row& row, bool first, bool last) {
    _id = row.id;
    show(this->c_progress_top, !first);
    show(this->c_progress_bottom, !last);
    const PassFacts facts = factsOf(Type);
    const int goods = GoodsManager::getInstance().getGoodsCount(facts.goods_cfg_id);
    // With a precondition of 100, a count of 100 lights the icon and the upper line but not the
    // lower one, which needs 101 because it leads on to the next row.
    const bool reached = goods >= row.precondition;
    show(this->c_icon_yellow, reached);
    show(this->c_progress_top_yellow, reached);
    show(this->c_progress_bottom_yellow, goods > row.precondition);
    setText(this->c_text_condition, std::to_string(row.precondition));
    if (!facts.has_state) return;
    if (this->c_button_yellow) this->c_button_yellow->setInteractable(reached);
    if (this->c_button_blue) this->c_button_blue->setInteractable(reached);
    const bool free_claimed = GiftDataManager::maskHas(facts.general, row.id);
    const bool paid_claimed = GiftDataManager::maskHas(facts.advanced, row.id);
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(this->id());
    spawnIcons(this->c_general_award_content ? this->c_general_award_content->node() : nullptr, this->id(),
               scaled(facts, row.general_award), false, free_claimed);
    spawnIcons(this->c_advanced_award_content ? this->c_advanced_award_content->node() : nullptr, this->id(),
               scaled(facts, row.advanced_award), false, paid_claimed);
    show(this->c_group_lock, !facts.bought);
    // Nothing claimed shows yellow; free claimed without the pass shows blue, the way to buy it;
    // free claimed with the pass shows yellow again for the paid reward; both claimed shows the
    // received mark. Yellow and blue cannot show together: blue needs the free reward claimed and
    // the pass not bought, and then both halves of yellow's test fail.
    const bool both = free_claimed && paid_claimed;
    show(this->c_button_yellow, !both && (!free_claimed || facts.bought));
    show(this->c_button_blue, free_claimed && !facts.bought && !paid_claimed);
    show(this->c_button_received, both);
    show(this->c_general_received, free_claimed);
    show(this->c_advanced_received, paid_claimed);
}

// Type is a compile-time constant, so an instantiation makes just one of these requests. It sends
// the id stored by the last ShowConfig and leaves the row's look alone until the next one.
template <class Gen, BountySocietyType Type>
void PassAwardRow<Gen, Type>::claim() {
    auto& gifts = GiftDataManager::getInstance();
    if (Type == BountySocietyType::ACTIVE) gifts.GetBountySocietyAward(_id);
    if (Type == BountySocietyType::GEM_HUNTER) gifts.GetGemHunterAward(_id);
    if (Type == BountySocietyType::HOLYCORE_HUNTER) gifts.GetHolyCoreHunterAward(_id);
}

template <class Gen, BountySocietyType Type>
void PassAwardRow<Gen, Type>::_OnClickButton_yellow() {
    Gen::_OnClickButton_yellow();
    claim();
}

template <class Gen, BountySocietyType Type>
void PassAwardRow<Gen, Type>::_OnClickButton_blue() {
    Gen::_OnClickButton_blue();
    // The purchase state is read again at the press, because the pass may have been bought after
    // the row was drawn with its blue button. The press then claims the reward instead of offering
    // the pass a second time.
    if (factsOf(Type).bought) return claim();
    BuyBountySocietyUIDialog::Open(Type);
}

// The member bodies are in this source file, so other files can link only to the combinations
// instantiated here. ShowConfig is a member template of its own, which instantiating the class
// does not cover, so it is named again for each pass with its row type.
template class PassAwardRow<UICodeGenerate::BountySocietyAwardItemUITplGen, BountySocietyType::ACTIVE>;
template class PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen, BountySocietyType::GEM_HUNTER>;
template class PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen, BountySocietyType::HOLYCORE_HUNTER>;
template void PassAwardRow<UICodeGenerate::BountySocietyAwardItemUITplGen, BountySocietyType::ACTIVE>::ShowConfig(
    const GiftBountySocietyConfig&, bool, bool);
template void PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen, BountySocietyType::GEM_HUNTER>::ShowConfig(
    const GiftGemHunterConfig&, bool, bool);
template void PassAwardRow<UICodeGenerate::HunterAwardItemUITplGen, BountySocietyType::HOLYCORE_HUNTER>::ShowConfig(
    const GiftHolycoreHunterConfig&, bool, bool);

// The pass purchase.
void BuyBountySocietyUIDialog::Open(BountySocietyType type) {
    Tavrel::PopUpManager::instance().AddPopUp<BuyBountySocietyUIDialog>(
        {.param = engine::Any(type), .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void BuyBountySocietyUIDialog::OnAwake() {
    BuyBountySocietyUIDialogGen::OnAwake();
    if (c_now_award) hideChildren(c_now_award->node());
    if (c_total_award) hideChildren(c_total_award->node());
}

void BuyBountySocietyUIDialog::OnShowDialog(const engine::Any& param) {
    BuyBountySocietyUIDialogGen::OnShowDialog(param);
    const auto* type = param.tryGet<BountySocietyType>();
    _type = type ? *type : BountySocietyType::NONE;
    const PassFacts facts = factsOf(_type);
    auto product = ChargeManager::getInstance().getChargeConfig(facts.charge_cfg_id);
    setText(c_text_price, product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string());
    const int goods = GoodsManager::getInstance().getGoodsCount(facts.goods_cfg_id);
    std::string total, now;
    // Joins the paid awards into two strings with a bar between the entries. For rows A at 10 and
    // B at 20 with 15 goods held, total becomes A|B and now becomes A. An award is tested against
    // the goods count, not against whether it was claimed, and the table may be in any order.
    for (const auto& [precondition, award] : facts.advanced_awards) {
        total += (total.empty() ? "" : "|") + award;
        if (precondition <= goods) now += (now.empty() ? "" : "|") + award;
    }
    // Cleared outside the two tests below, so that an empty list also removes the icons of the
    // pass shown before.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    if (!total.empty()) spawnIcons(c_total_award ? c_total_award->node() : nullptr, id(), scaled(facts, total), true);
    if (!now.empty()) spawnIcons(c_now_award ? c_now_award->node() : nullptr, id(), scaled(facts, now), true);
}

void BuyBountySocietyUIDialog::OnHideDialog() {
    BuyBountySocietyUIDialogGen::OnHideDialog();
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    _type = BountySocietyType::NONE;
}

void BuyBountySocietyUIDialog::_OnClickButton_close() {
    BuyBountySocietyUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void BuyBountySocietyUIDialog::_OnClickButton_buy() {
    BuyBountySocietyUIDialogGen::_OnClickButton_buy();
    const BountySocietyType type = _type;  // the dialog may show another pass when the store delivers
    const int32_t charge_cfg_id = factsOf(type).charge_cfg_id;
    if (charge_cfg_id == 0) return;
    GameSDKManager::getInstance().Purchase(charge_cfg_id, {this, [this, type] {
                                                               reloadPass(type);
                                                               Tavrel::PopUpManager::instance().RemovePopUp(this);
                                                           }});
}

// The growth fund.
void GrowthAwardUITpl::showConfig(int32_t id, int32_t level, const std::string& award) {
    // Stores the id for the claim and the level for the lock test, so it has to run before
    // setReceived, which compares the player's level with the stored one.
    _id = id;
    _level = level;
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(this->id());
    spawnIcons(c_scroll_view_content ? c_scroll_view_content->node() : nullptr, this->id(), award, false);
    setText(c_text_level, std::to_string(level));
}

void GrowthAwardUITpl::setReceived(bool bought, bool claimed) {
    show(c_text_level, true);
    // One of the three buttons shows: locked wins over claimed, then claimed decides between the
    // other two. With the fund bought and an unclaimed row at level 30, a player at 29 sees the
    // locked button and at 30 the receive button.
    const bool locked = !bought || User::level < _level;
    show(c_button_cant_receive, locked);
    show(c_button_receive, !locked && !claimed);
    show(c_button_received, !locked && claimed);
}

void GrowthAwardUITpl::_OnClickButton_receive() {
    GrowAwadUITplGen::_OnClickButton_receive();
    // 0 is the id of a row that has not been given an award yet, so a press on it asks for
    // nothing.
    if (_id != 0) GiftDataManager::getInstance().GetGrowthAward(_id);
}

// The limited gift row.
void ItemGrowAwadUITpl::SetInfo(int32_t type, const MsgGiftLimitConfig& config, int32_t bought) {
    _type = type;
    // The message is copied, so the buy handler can read the charge id after the caller's message
    // is gone.
    _config = config;
    show(c_image_week, type == 1);
    show(c_image_monty, type != 1);
    // With a buy count of 3 and 1 bought, the text ends in 2/3 and the buy button shows; with 3
    // bought it ends in 0/3 and the bought button takes its place. Only the price label picked by
    // the same test is written.
    const int32_t left = config.buy_count() - bought;
    setText(c_text_count, Lang::get("剩余次数：") + std::to_string(left) + "/" + std::to_string(config.buy_count()));
    auto& charge = ChargeManager::getInstance();
    auto product = charge.getChargeConfig(config.charge_cfg_id());
    setText(c_text_old_price, charge.GetLocalizationPriceText(product, config.old_price()));
    const std::string price = product ? charge.GetLocalizationPriceText(product) : std::string();
    show(c_button_buy, left >= 1);
    show(c_button_buyed, left < 1);
    setText(left < 1 ? c_text_price_buyed : c_text_price, price);
    setText(c_text_name, Lang::get(config.name()));
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    spawnIcons(c_scroll_view_content ? c_scroll_view_content->node() : nullptr, id(), config.reward_str(), false);
}

void ItemGrowAwadUITpl::_OnClickButton_buy() {
    ItemGrowAwadUITplGen::_OnClickButton_buy();
    // Taken before the purchase starts, since SetInfo may have given this row another type by the
    // time the callback runs.
    const bool weekly = _type == 1;
    GameSDKManager::getInstance().Purchase(_config.charge_cfg_id(), {this, [weekly] {
                                                                         auto& gifts = GiftDataManager::getInstance();
                                                                         if (weekly)
                                                                             gifts.ReloadWeekLimitInfo();
                                                                         else
                                                                             gifts.ReloadMonthLimitInfo();
                                                                         Prompt::autoAlert(Lang::get("SUCCESS_BUY"));
                                                                     }});
}
