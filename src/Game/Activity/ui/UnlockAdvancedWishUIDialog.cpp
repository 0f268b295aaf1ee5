/*
 * Offers the paid unlock of a wish activity, with its price, its hero and two reward grids: all
 * that the unlock gives, and the part the present score has already reached. OnShowDialog derives
 * the charge id from the activity id, and the price display and the purchase both depend on it. If
 * the product is not known yet, the dialog waits for the store list and fills in the price later.
 * A completed purchase requests fresh activity info and closes the dialog.
 */
#include "Game/Activity/ui/UnlockAdvancedWishUIDialog.h"

#include "Game/Activity/ActivityScreens.h"
#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Activity/HotActivityProxy.h"
#include "Game/Activity/widgets/HotActivityHero.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<UnlockAdvancedWishUIDialog> kDialog{UnlockAdvancedWishUIDialog::PREFAB_PATH};

constexpr float kHeroScale = 0.9f;

// Switches off the direct children only and keeps them in place; a null node is accepted.
void hideChildren(engine::Node* node) {
    if (!node) return;
    for (std::size_t i = 0; i < node->childCount(); ++i) node->child(i)->setActive(false);
}

// Builds a list separated by bars: "a" and "b" give "a|b". An empty piece returns the list
// unchanged, so no empty entry appears between two bars.
std::string join(const std::string& list, const std::string& piece) {
    if (piece.empty()) return list;
    return list.empty() ? piece : list + "|" + piece;
}
}  // namespace

static const Tavrel::ScreenEntry<UnlockAdvancedWishScreen> kUnlockAdvancedWishScreenEntry{
    [](const UnlockAdvancedWishScreen& s) { UnlockAdvancedWishUIDialog::Open(s.activity); }};

void UnlockAdvancedWishUIDialog::Open(int activity_id) {
    Tavrel::PopUpManager::instance().AddPopUp<UnlockAdvancedWishUIDialog>(
        {.param = engine::Any(activity_id), .mask_alpha = kMaskAlpha});
}

// Collects the unlock rewards of every level in total, and in reached those whose score is met.
// With levels A at 100 and B at 200 and a score of 150, total is "A|B" and reached is "A"; a score
// of exactly 200 would include B.
UnlockAdvancedWishUIDialog::Rewards UnlockAdvancedWishUIDialog::AdvancedRewards(
    const std::vector<ProtoMessage::MsgActivityHotWishRewardConfig>& levels, int64_t score) {
    Rewards rewards;
    for (const auto& level : levels) {
        rewards.total = join(rewards.total, level.reward_unlock());
        if (score >= level.score()) rewards.reached = join(rewards.reached, level.reward_unlock());
    }
    return rewards;
}

void UnlockAdvancedWishUIDialog::OnAwake() {
    UnlockAdvancedWishUIDialogGen::OnAwake();
    // The layout's icons only hold the grids' places.
    hideChildren(c_now_reward ? c_now_reward->node() : nullptr);
    hideChildren(c_total_reward ? c_total_reward->node() : nullptr);
}

void UnlockAdvancedWishUIDialog::OnShowDialog(const engine::Any& param) {
    UnlockAdvancedWishUIDialogGen::OnShowDialog(param);
    // The activity travels as a plain int, as Open packs it. A parameter of another type leaves
    // the activity set earlier in place.
    if (param.is<int>()) _current_act_id = static_cast<ActivityHotId>(param.get<int>());
    const auto* config = HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(_current_act_id);
    if (!config) return;
    // Each activity has its own store product, numbered from a common base: a base of 1000 and
    // activity 7 would give 1007.
    _charge_id = Tavrel::CommonGlobalConfig::Instance().CHARGE_ID_ADD + static_cast<int>(_current_act_id);
    showPrice();
    // The store's list may not have been asked for yet; the price shows once it arrives.
    if (!ChargeManager::getInstance().getChargeConfig(_charge_id)) {
        // Attached before the request, so an answer that comes at once is not missed.
        ChargeManager::getInstance().observer.attach(ObserverCode::CHARGE_PRODUCTS_INFO,
                                                     {this, &UnlockAdvancedWishUIDialog::onProducts}, false);
        ChargeManager::getInstance().requestAllProductInfo();
    }
    HotActivity::ShowHero(_spine_hero, config->spine_hero(), c_transform_hero->node(), kHeroScale);
    const auto* held = HotActivityProxy::getInstance().GetScoreInfo(_current_act_id);
    // With no score held the player counts as having 0, so only levels that need nothing are
    // reached.
    const int64_t score = held ? held->score() : 0;
    const auto* levels = HotActivityConfigManager::getInstance().getRewardConfig(config->cfg_id());
    const Rewards rewards = levels ? AdvancedRewards(*levels, score) : Rewards{};
    const int group = static_cast<int>(id());
    // Both grids share one group, so they are cleared together here, before either is filled;
    // clearing between the two calls would empty the first.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(group);
    showRewards(rewards.total, c_total_reward->node(), group);
    showRewards(rewards.reached, c_now_reward->node(), group);
}

// Writes an empty text while the product is unknown, so no price from an earlier activity stays on
// screen.
void UnlockAdvancedWishUIDialog::showPrice() {
    auto& charge = ChargeManager::getInstance();
    auto product = charge.getChargeConfig(_charge_id);
    c_text_price->setText(product ? charge.GetLocalizationPriceText(product) : std::string());
}

void UnlockAdvancedWishUIDialog::onProducts(const engine::Any&) {
    // Detaches itself first, since one arrival of the list is all the dialog waits for.
    ChargeManager::getInstance().observer.detach(ObserverCode::CHARGE_PRODUCTS_INFO,
                                                 {this, &UnlockAdvancedWishUIDialog::onProducts});
    showPrice();
}

void UnlockAdvancedWishUIDialog::OnHideDialog() {
    // Covers a dialog closed before the product list came, which would otherwise still be called
    // back.
    ChargeManager::getInstance().observer.detach(ObserverCode::CHARGE_PRODUCTS_INFO,
                                                 {this, &UnlockAdvancedWishUIDialog::onProducts});
    UnlockAdvancedWishUIDialogGen::OnHideDialog();
}

// Adds to the grid without clearing it. An empty string or a failed parse adds nothing, and single
// items that could not be built are skipped.
void UnlockAdvancedWishUIDialog::showRewards(const std::string& things, engine::Node* grid, int group) {
    if (things.empty()) return;
    auto created = ThingFactory::CreateThings(things, true);
    if (!created) return;
    auto& icons = UIThingClickTipsPool::getInstance();
    for (const ThingPtr& thing : *created) {
        if (!thing) continue;
        UIThing* icon = icons.Spawn(grid, group);
        if (!icon) continue;
        icon->showThing(thing);
        icon->node()->setAsLastSibling();
    }
}

void UnlockAdvancedWishUIDialog::OnDestroyed() {
    // The icons belong to a shared pool and must leave the grids before the dialog's nodes go.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    Tavrel::SpineManager::destroySpine(_spine_hero);
    UnlockAdvancedWishUIDialogGen::OnDestroyed();
}

void UnlockAdvancedWishUIDialog::_OnClickButton_unlock() {
    UnlockAdvancedWishUIDialogGen::_OnClickButton_unlock();
    // Zero means no charge id has been worked out, so there is nothing to buy.
    if (_charge_id == 0) return;
    GameSDKManager::getInstance().Purchase(_charge_id, {this, &UnlockAdvancedWishUIDialog::onBought});
}

void UnlockAdvancedWishUIDialog::onBought() {
    // The unlocked state is not set locally but asked for again. Removing the dialog comes last,
    // so no later step uses it.
    HotActivityCommand::RequestHotActivityInfo();
    Prompt::autoAlert(Lang::format("解锁成功"));
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
