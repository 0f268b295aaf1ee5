/*
 * Shows the contents and price of one gift pack and, on confirm, claims it if it is a free limit
 * pack or sends its charge id to the store. Each static opener loads the dialog, stores its own
 * kind of pack, fills the icons and the button label, then adds the pop-up. The confirm handler
 * later tells the kinds apart only by which stored pack is set, so hiding the dialog has to clear
 * them all. After a purchase the callback refreshes the gift data or runs the opener's own
 * callback, then closes the dialog.
 */
#include "Game/GiftPack/ui/ConfirmBuyPackageUIDialog.h"

#include "EventProtocol.pb.h"
#include "Game/GiftPack/PackBuyScreen.h"

#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {
const Tavrel::ScreenClass<ConfirmBuyPackageUIDialog> kDialog{ConfirmBuyPackageUIDialog::PREFAB_PATH};
// Picks the opener by the type the variant holds. The summon offer drops the screen's bought
// callback, since its purchase reloads the daily pack info instead. Weekly and monthly limit packs
// have no branch here and come in through ShowLimitRewards.
const Tavrel::ScreenEntry<PackBuyScreen> kPackBuyScreen{[](const PackBuyScreen& s) {
    if (const auto* summon = std::get_if<SummonPackOffer>(&s.pack))
        ConfirmBuyPackageUIDialog::ShowSummonRewards(summon->rewards, summon->charge_cfg_id);
    else if (const auto* god = std::get_if<ProtoMessage::MsgEventGodGiftConfig>(&s.pack))
        ConfirmBuyPackageUIDialog::ShowGodGiftRewards(*god, s.bought);
    else if (const auto* lucky = std::get_if<ProtoMessage::MsgEventLuckyPlaceGiftConfig>(&s.pack))
        ConfirmBuyPackageUIDialog::ShowLuckyPlaceRewards(*lucky, s.bought);
}};

}  // namespace

ConfirmBuyPackageUIDialog* ConfirmBuyPackageUIDialog::load() {
    return Tavrel::UIManager::instance().LoadUI<ConfirmBuyPackageUIDialog>();
}

// A limit_type of 1 means the weekly pack; any other value is treated as monthly when the player
// confirms. The config is copied into the dialog, so the caller's message need not outlive this
// call.
void ConfirmBuyPackageUIDialog::ShowLimitRewards(const ProtoMessage::MsgGiftLimitConfig& config, int32_t limit_type) {
    auto* dialog = load();
    if (!dialog) return;
    dialog->_limit_type = limit_type;
    dialog->_limit_config = config;
    // Free only when the pack has no store product; a paid pack whose product is unknown shows no price.
    std::string label;
    // A charge id of 0 gets the free label, while 501 gets the store's localized price, or an
    // empty label if the store has no such product. The confirm handler uses the same below-1
    // test, so label and action agree; change both together.
    if (config.charge_cfg_id() < 1) {
        label = Lang::get("免费");
    } else if (auto product = ChargeManager::getInstance().getChargeConfig(config.charge_cfg_id())) {
        label = ChargeManager::getInstance().GetLocalizationPriceText(product);
    }
    if (dialog->c_text_confirm) dialog->c_text_confirm->setText(label);
    dialog->showItems(config.reward_str());
    dialog->show();
}

void ConfirmBuyPackageUIDialog::ShowSummonRewards(const std::string& rewards, int32_t charge_cfg_id) {
    auto* dialog = load();
    if (!dialog) return;
    dialog->_summon_config = SummonPack{rewards, charge_cfg_id};
    dialog->showItems(rewards);
    dialog->showPrice(charge_cfg_id);
    dialog->show();
}

// The bought callback may be empty; it is checked before it is run. It is kept apart from the
// config because both god gift and lucky place packs use it.
void ConfirmBuyPackageUIDialog::ShowGodGiftRewards(const ProtoMessage::MsgEventGodGiftConfig& config,
                                                   std::function<void()> bought) {
    auto* dialog = load();
    if (!dialog) return;
    dialog->_god_gift_config = config;
    dialog->_bought = std::move(bought);
    dialog->showItems(config.thing_des());
    dialog->showPrice(config.change_cfg_id());
    dialog->show();
}

void ConfirmBuyPackageUIDialog::ShowLuckyPlaceRewards(const ProtoMessage::MsgEventLuckyPlaceGiftConfig& config,
                                                      std::function<void()> bought) {
    auto* dialog = load();
    if (!dialog) return;
    dialog->_lucky_place_config = config;
    dialog->_bought = std::move(bought);
    dialog->showItems(config.thing_des());
    dialog->showPrice(config.change_cfg_id());
    dialog->show();
}

// Has no free case, unlike the limit packs: an id without a product leaves the button blank. The
// text is set even then, so a price from an earlier pack can't stay on it.
void ConfirmBuyPackageUIDialog::showPrice(int32_t charge_cfg_id) {
    auto product = ChargeManager::getInstance().getChargeConfig(charge_cfg_id);
    if (c_text_confirm)
        c_text_confirm->setText(product ? ChargeManager::getInstance().GetLocalizationPriceText(product)
                                        : std::string());
}

// A tap on the mask doesn't close this pop-up, so leaving without buying goes through the cancel
// button.
void ConfirmBuyPackageUIDialog::show() {
    Tavrel::PopUpManager::instance().AddPopUp<ConfirmBuyPackageUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
}

// Icons are spawned under this dialog's id, the key by which shownCount counts them and
// OnHideDialog takes them back. If the reward string gives no list, or the content node is absent,
// the dialog still opens, just without icons.
void ConfirmBuyPackageUIDialog::showItems(const std::string& things) {
    auto items = ThingFactory::CreateThings(things, false);
    if (!items || !c_transform_content) return;
    for (const ThingPtr& thing : *items) {
        if (!thing) continue;
        if (UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_transform_content->node(), id()))
            icon->showThing(thing, false, true, false);
    }
}

int ConfirmBuyPackageUIDialog::shownCount() const {
    return static_cast<int>(UIThingClickTipsPool::getInstance().GetActive(id()).size());
}

void ConfirmBuyPackageUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

// Every kind of pack must be reset here. One left set could be bought in place of the next pack
// shown, because the confirm handler acts on the first it finds.
void ConfirmBuyPackageUIDialog::RemoveConfig() {
    _limit_config.reset();
    _summon_config.reset();
    _god_gift_config.reset();
    _lucky_place_config.reset();
    _bought = {};
}

// Returns the icons to the shared pool as well as dropping the pack, so the next opening starts
// with an empty list.
void ConfirmBuyPackageUIDialog::OnHideDialog() {
    ConfirmBuyPackageUIDialogGen::OnHideDialog();
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(id());
    RemoveConfig();
}

// Checks the packs in a fixed order and handles only the first one set; with none set, only the
// base handler runs.
void ConfirmBuyPackageUIDialog::_OnClickButton_confirm() {
    ConfirmBuyPackageUIDialogGen::_OnClickButton_confirm();
    auto& gifts = GiftDataManager::getInstance();
    if (_limit_config) {
        const bool weekly = _limit_type == 1;
        if (_limit_config->charge_cfg_id() < 1) {
            if (weekly)
                gifts.RecevieWeekLimitFree(_limit_config->cfg_id());
            else
                gifts.ReceiveMonthLimitFree(_limit_config->cfg_id());
            // A free pack never reaches the store, so the dialog closes right after the claim is
            // requested.
            return close();
        }
        // The kind is taken now: the dialog may show another pack when the store delivers.
        GameSDKManager::getInstance().Purchase(_limit_config->charge_cfg_id(), {this, [this, weekly] {
                                                                                    auto& holder =
                                                                                        GiftDataManager::getInstance();
                                                                                    if (weekly)
                                                                                        holder.ReloadWeekLimitInfo();
                                                                                    else
                                                                                        holder.ReloadMonthLimitInfo();
                                                                                    close();
                                                                                }});
        return;
    }
    if (_summon_config) {
        GameSDKManager::getInstance().Purchase(_summon_config->charge_cfg_id,
                                               {this, [this] {
                                                    GiftDataManager::getInstance().ReloadDailyPackInfo();
                                                    close();
                                                }});
        return;
    }
    if (_god_gift_config) {
        // The callback is copied into the lambda because hiding the dialog empties _bought, and
        // the purchase may finish after that.
        GameSDKManager::getInstance().Purchase(_god_gift_config->change_cfg_id(), {this, [this, bought = _bought] {
                                                                                       if (bought) bought();
                                                                                       close();
                                                                                   }});
        return;
    }
    if (_lucky_place_config) {
        GameSDKManager::getInstance().Purchase(_lucky_place_config->change_cfg_id(), {this, [this, bought = _bought] {
                                                                                          if (bought) bought();
                                                                                          close();
                                                                                      }});
    }
}

void ConfirmBuyPackageUIDialog::_OnClickButton_cancel() {
    ConfirmBuyPackageUIDialogGen::_OnClickButton_cancel();
    close();
}
