/*
 * Takes one snapshot per show: OnShowDialog asks GemConfigManager what the owned stack would merge
 * into and keeps the gem id, the coin cost and one pooled icon for each gem made. The upgrade
 * button works from those three fields and does not compute again; an empty icon list tells it
 * that nothing can be made. The request carries only the gem id. Hiding resets the fields and
 * returns the icons to the pool under this dialog's id.
 */
#include "Game/Gem/ui/GemOneKeyUpgradeUIDialog.h"

#include "Game/Common/PushRead.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/GemScreens.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
// The gem an icon shows, for the tip its tap opens.
ThingPtr gemThing(int32_t id, int64_t count) {
    // Joins type number, id and count with colons, so id 1203 with count 5 ends in ":1203:5".
    return ThingFactory::create(std::to_string(static_cast<int>(ThingType::Gem)) + ":" + std::to_string(id) + ":" +
                                std::to_string(count));
}

using WidgetRefs::show;

const Tavrel::ScreenClass<GemOneKeyUpgradeUIDialog> kOneKey{GemOneKeyUpgradeUIDialog::PREFAB_PATH};

std::string coloured(int64_t value, bool enough) {
    return Tavrel::ColorUtil::makeRichTextColor(std::to_string(value),
                                                enough ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED);
}

}  // namespace

// The parameter has to hold exactly an engine::Ptr<GemConfig>, since OnShowDialog asks for that
// type and treats anything else as no gem.
static const Tavrel::ScreenEntry<GemOneKeyUpgradeScreen> kGemOneKeyUpgradeScreenEntry{
    [](const GemOneKeyUpgradeScreen& s) {
        Tavrel::PopUpManager::instance().AddPopUp<GemOneKeyUpgradeUIDialog>({.param = s.gem});
    }};

void GemOneKeyUpgradeUIDialog::OnAwake() {
    GemOneKeyUpgradeUIDialogGen::OnAwake();
    if (c_uithinguitpl_gem_need)
        ui_thing_need = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl_gem_need->node());
}

void GemOneKeyUpgradeUIDialog::returnIcons() {
    // The pool is shared, so icons go back by group. The group must be the same id() that Spawn is
    // given in OnShowDialog.
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
    lst_gem_upgrade.clear();
}

void GemOneKeyUpgradeUIDialog::OnHideDialog() {
    cfg_id = 0;
    coin_cost = 0;
    returnIcons();
    GemOneKeyUpgradeUIDialogGen::OnHideDialog();
}

void GemOneKeyUpgradeUIDialog::OnShowDialog(const engine::Any& param) {
    GemOneKeyUpgradeUIDialogGen::OnShowDialog(param);
    const auto* given = param.tryGet<engine::Ptr<GemConfig>>();
    // Without a gem there is nothing to preview.
    show(c_uithinguitpl_gem_need, given && *given);
    // cfg_id keeps the 0 it got at construction or on hide, and the upgrade button then does
    // nothing.
    if (!given || !*given) return;
    auto row = *given;
    cfg_id = row->cfg_id;
    if (ui_thing_need) {
        ui_thing_need->showThing(cfg_id, row->iconFullPath(), row->quality, ThingType::Gem, 1);
        ui_thing_need->thing = gemThing(cfg_id, 1);
    }
    auto& gems = GemConfigManager::getInstance();
    // No row for the next level means the gem is at the top; this one flag sets the button and
    // picks which of the two areas shows.
    const bool can_upgrade = static_cast<bool>(gems.getConfigNextLevel(cfg_id));
    if (c_button_upgrade) c_button_upgrade->setInteractable(can_upgrade);
    show(c_rect_can_upgrade, can_upgrade);
    show(c_rect_cannot_upgrade, !can_upgrade);
    if (!can_upgrade) return;
    const int64_t owned = GemManager::getInstance().getGemCount(cfg_id);
    std::optional<engine::OrderedMap<int32_t, int64_t>> made;
    coin_cost = gems.oneKeyUpgrade(cfg_id, owned, made);
    engine::Node* content = c_content_gem ? c_content_gem->node() : nullptr;
    if (coin_cost > 0 && made) {
        // An entry in made for the starting gem itself is what stays unmerged. Owning 10 with 1
        // left over and 3 of the next level made shows 9 used, and only the 3 get an icon.
        int64_t consumed = owned;
        for (const auto& [id, count] : *made) {
            if (count < 1) continue;
            if (id == cfg_id) {
                consumed -= count;
                continue;
            }
            auto gem = GemConfig::Get(id);
            if (!gem || !content) continue;
            UIThingClickTips* icon = UIThingClickTipsPool::getInstance().Spawn(content, static_cast<int>(this->id()));
            if (!icon) continue;
            // A pooled icon may come back at any place among its siblings; moving it last keeps
            // the icons in the map's order.
            icon->node()->setAsLastSibling();
            icon->showThing(id, gem->iconFullPath(), gem->quality, ThingType::Gem, static_cast<int>(count), false, true,
                            gem->name());
            icon->thing = gemThing(id, count);
            lst_gem_upgrade.push_back(icon);
        }
        if (c_text_gem_need) c_text_gem_need->setText(coloured(consumed, true));
    } else if (c_text_gem_need) {
        // With no cost or no result the text shows the owned count in red instead of an amount
        // used.
        c_text_gem_need->setText(coloured(owned, false));
    }
    if (c_text_coin_need) c_text_coin_need->setText(coloured(coin_cost, User::coin >= coin_cost));
}

void GemOneKeyUpgradeUIDialog::_OnClickButton_upgrade() {
    if (cfg_id < 1) return;
    GemOneKeyUpgradeUIDialogGen::_OnClickButton_upgrade();
    if (lst_gem_upgrade.empty()) {
        Utils::alertCode(ServerShared::ResultCode::GEM_NOT_ENOUGH);
        CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::GEM_UPGRADE, 1);
        return;
    }
    // Tests the cost worked out when the dialog was shown. A failed test leaves the dialog open.
    if (!Utils::checkThingEnough(ServerShared::ThingType::Money, static_cast<int32_t>(ServerShared::MoneyType::COIN),
                                 coin_cost, true))
        return;
    // Sent before closing, because hiding the dialog sets cfg_id back to 0.
    GemManager::getInstance().requestGemOneKeyUpgrade(cfg_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
