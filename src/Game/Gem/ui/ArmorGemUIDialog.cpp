/*
 * Draws the gem held in one hero slot, works out what its next level costs and sends the upgrade
 * or removal request. UPDATE_HERO_GEM_INFO and the auto-buy toggle both lead to refreshGem, which
 * gives the old cost icons back to the shared pool, looks the slot up again and goes on to
 * refreshNeed. That step fills coin_need and gem_ticket_need, the figures the upgrade click later
 * checks, and has showGemsUsed add the cost icons. The upgrade and remove handlers leave the slot
 * data alone and pass the hero's id and slot_id to HeroGemCommand.
 */
#include "Game/Gem/ui/ArmorGemUIDialog.h"

#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/HeroGemCommand.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ArmorGemUIDialog> kDialog{ArmorGemUIDialog::PREFAB_PATH};

// A chain longer than this is a table fault; the walk gives up rather than loop.
constexpr int kMaxRounds = 40;
constexpr int kCostIconSize = 90;
// Cost icons are shrunk to kCostIconSize while shown here and set back to this size before they
// return to the pool.
constexpr int kPoolIconSize = 130;
constexpr int32_t kGemIdPerType = 100;

using ServerShared::MoneyType;
using Tavrel::NumberFormatType;

// The owned amount is shortened by the UNIT format while the needed one is written in full, so a
// need of 12000 ends the text in "/12000". The caller decides the colour through enough.
std::string haveNeed(int64_t have, int64_t need, bool enough) {
    return Tavrel::ColorUtil::makeRichTextColor(
        Tavrel::Num2StrUtil::fromNumber(have, NumberFormatType::UNIT) + "/" + std::to_string(need),
        enough ? Tavrel::ColorUtil::GREEN : Tavrel::ColorUtil::RED);
}

engine::Color colorOf(const Tavrel::ColorUtil::Rgba& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

void ArmorGemUIDialog::OnAwake() {
    ArmorGemUIDialogGen::OnAwake();
    if (c_uithinguitpl_gem)
        ui_thing_gem = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl_gem->node());
    // Until a slot's gem is shown there is nothing to draw.
    show(c_uithinguitpl_gem, false);
}

void ArmorGemUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorGemUIDialogGen::OnShowDialog(param);
    const int32_t* given = param.tryGet<int32_t>();
    // A parameter of another type, or none, gives slot 0. The slot is stored before attaching, so
    // a refresh reads the slot of this showing.
    slot_id = given ? *given : 0;
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_GEM_INFO, {this, &ArmorGemUIDialog::refreshGem});
}

void ArmorGemUIDialog::OnHideDialog() {
    // Detaching comes before the icons go back, so no later notice can spawn new ones for a hidden
    // dialog.
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_GEM_INFO, {this, &ArmorGemUIDialog::refreshGem});
    returnCostIcons();
    ArmorGemUIDialogGen::OnHideDialog();
}

// A prefab without the toggle counts as auto-buy off.
bool ArmorGemUIDialog::autoBuy() const { return c_toggle_auto_buy && c_toggle_auto_buy->isOn(); }

// The icons come from a pool shared with other screens, so the size and the red tint given here
// are undone first; otherwise the next user would get a small or red icon. The despawn uses the
// same id() key as the spawn in addCostIcon, and the list is cleared last because the loop needs
// it.
void ArmorGemUIDialog::returnCostIcons() {
    for (auto& icon : list_gem_cost) {
        if (!icon) continue;
        icon->SetSizeDelta(kPoolIconSize);
        icon->setColor(engine::Color{1, 1, 1, 1});
    }
    UIThingPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    list_gem_cost.clear();
}

void ArmorGemUIDialog::refreshGem(const engine::Any&) {
    returnCostIcons();
    // The gem id is read afresh from the hero, since an upgrade puts a different id in the same
    // slot. With no hero or no such slot, held is null and the lookup ends there.
    HeroRef hero = Heroes::shownHero();
    const int32_t* held = hero ? hero->dic_gem_slot.find(slot_id) : nullptr;
    auto gem = held ? GemConfig::Get(*held) : nullptr;
    // A slot gone or a gem not in the table: what was shown stays.
    if (!gem) return;
    // refreshNeed and the upgrade click work from cfg_id, so it has to be set before the costs are
    // drawn.
    cfg_id = gem->cfg_id;
    show(c_uithinguitpl_gem, true);
    if (ui_thing_gem) ui_thing_gem->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, 1);
    if (c_text_name) c_text_name->setText(Tavrel::ColorUtil::makeRichTextColor(gem->name(), gem->quality));
    if (c_text_attr) c_text_attr->setText(gem->getAttrDesc());
    refreshNeed();
}

UIThing* ArmorGemUIDialog::addCostIcon(const GemConfig& gem, int64_t count) {
    engine::Node* content = c_content_items ? c_content_items->node() : nullptr;
    if (!content) return nullptr;
    UIThing* icon = UIThingPool::getInstance().Spawn(content, static_cast<int>(id()));
    if (!icon) return nullptr;
    icon->SetSizeDelta(kCostIconSize);
    icon->showThing(gem.cfg_id, gem.iconFullPath(), gem.quality, ThingType::Gem, static_cast<int>(count), false, true,
                    "Lv." + std::to_string(gem.level));
    // A pooled icon may come back at any place among the children; moving it last keeps the icons
    // in the order they were added.
    icon->node()->setAsLastSibling();
    list_gem_cost.push_back(icon);
    return icon;
}

// Prices the next level of cfg_id. It adds cost icons without removing old ones, so it relies on
// refreshGem having emptied the list. At the top level it shows the cannot-upgrade part, disables
// the button and leaves the stored costs as they were.
void ArmorGemUIDialog::refreshNeed() {
    auto& table = GemConfigManager::getInstance();
    auto next = table.getConfigNextLevel(cfg_id);
    show(c_rect_cannot_upgrade, !next);
    show(c_rect_can_upgrade, static_cast<bool>(next));
    if (c_button_upgrade) c_button_upgrade->setInteractable(static_cast<bool>(next));
    if (!next) return;

    coin_need = next->upgrade_need_coin;
    const int64_t need = showGemsUsed(*next);
    // The price is widened to 64 bits before the multiplication. With a GEM_PRICE of 5 and 7 gems
    // missing the result is 35; with nothing missing it is 0.
    gem_ticket_need = need >= 1 ? static_cast<int64_t>(Tavrel::CommonGlobalConfig::Instance().GEM_PRICE) * need : 0;
    if (c_text_coin_need) c_text_coin_need->setText(haveNeed(User::coin, coin_need, User::coin >= coin_need));
    if (autoBuy()) {
        if (c_text_gem_ticket_need)
            c_text_gem_ticket_need->setText(
                haveNeed(User::gem_ticket, gem_ticket_need, User::gem_ticket >= gem_ticket_need));
        // With auto-buy on, tickets cover the missing gems, so no red icon is added for them.
        return;
    }
    // With auto-buy off the text reads "/0" because no tickets would be spent, but gem_ticket_need
    // keeps the full price. The upgrade click uses that to tell that gems are missing.
    if (c_text_gem_ticket_need)
        c_text_gem_ticket_need->setText(Tavrel::ColorUtil::makeRichTextColor(
            Tavrel::Num2StrUtil::fromNumber(User::gem_ticket, NumberFormatType::UNIT) + "/0",
            Tavrel::ColorUtil::GREEN));
    if (need < 1) return;
    auto gem = GemConfig::Get(cfg_id);
    auto first = gem ? table.getConfigByLevel(gem->gem_type, 1) : nullptr;
    if (!first) return;
    if (UIThing* missing = addCostIcon(*first, need))
        missing->setColor(colorOf(Tavrel::ColorUtil::parseColor(Tavrel::ColorUtil::RED)));
}

// The gems the next level takes from the bag, highest level first and each level's shortfall made up from the
// level below, one icon per level used; gives what is still missing, counted in gems of the lowest level.
int64_t ArmorGemUIDialog::showGemsUsed(const GemConfig& next) {
    // Suppose the next level takes 3 gems of level 3 and each of those takes 3 of level 2. The
    // slot's gem leaves need at 2; one owned level-3 gem brings it to 1, which becomes 3 at level
    // 2. Three owned there bring it to 0, and the icons show 1 and 3.
    int32_t gid = next.upgrade_need_gid;
    // The slot's own gem is one of those the next level needs.
    int64_t need = next.upgrade_need_count - 1;
    engine::OrderedMap<int32_t, int64_t> used;
    auto& store = GemManager::getInstance();
    for (int round = 0; round < kMaxRounds; ++round) {
        auto row = GemConfig::Get(gid);
        if (!row) break;
        const int64_t owned = store.getGemCount(gid);
        if (owned > 0) {
            if (owned >= need) {
                used[gid] = need;
                need = 0;
                break;
            }
            used[gid] = owned;
            need -= owned;
        }
        gid = row->upgrade_need_gid;
        // The walk stops before the multiplication when there is no level below, so need stays
        // counted in gems of the level just looked at.
        if (need == 0 || gid == 0) break;
        // What is still missing, counted in gems of the level below.
        need *= row->upgrade_need_count;
    }
    for (const auto& [id, count] : used)
        if (auto gem = GemConfig::Get(id)) addCostIcon(*gem, count);
    return need;
}

void ArmorGemUIDialog::_OnClickButton_upgrade() {
    // Short of coin the buy-coin dialog opens, once.
    if (!Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int32_t>(MoneyType::COIN), coin_need,
                                 false))
        return Utils::ShowBuyCoinDialog();
    // Missing gems with auto-buy off, or too few tickets for them with it on, lead to the
    // how-to-get dialog instead of a request. The id passed is the first of the gem's block of
    // kGemIdPerType: 305 - 5 + 1 gives 301.
    if ((gem_ticket_need > 0 && !autoBuy()) ||
        !Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int32_t>(MoneyType::GEM_TICKET),
                                 gem_ticket_need, true))
        return Utils::CheckGemBagCountAndShowHowToGet(cfg_id - cfg_id % kGemIdPerType + 1);
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    ArmorGemUIDialogGen::_OnClickButton_upgrade();
    // Nothing is redrawn here; refreshGem does that once UPDATE_HERO_GEM_INFO comes in.
    HeroGemCommand::requestUpdateGemInHero(hero->hid, slot_id, autoBuy());
}

void ArmorGemUIDialog::_OnClickButton_remove() {
    HeroRef hero = Heroes::shownHero();
    if (!hero) return;
    ArmorGemUIDialogGen::_OnClickButton_remove();
    HeroGemCommand::requestRemoveGemFromHero(hero->hid, slot_id);
    // The dialog closes as soon as the request is sent, without waiting for its outcome.
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

void ArmorGemUIDialog::_OnClickButton_help() {
    ArmorGemUIDialogGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}

void ArmorGemUIDialog::_OnClickToggle_auto_buy(bool on) {
    ArmorGemUIDialogGen::_OnClickToggle_auto_buy(on);
    // This goes through refreshGem rather than straight to refreshNeed, because the old cost icons
    // must be returned before new ones are added.
    refreshGem();
}
