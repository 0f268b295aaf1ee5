/*
 * Fills the bag's gem tab with one pooled icon per held gem kind and opens a detail dialog when
 * one is clicked. While the panel is shown, GEM_CHANGE runs refresh, which rebuilds the whole list
 * from GemManager rather than patching single icons. The click callback carries the gem's cfg_id,
 * which onGemClick looks up in GemConfig.
 */
#include "Game/Gem/ui/BagGemPanel.h"

#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Gem/GemConfig.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/ui/DialogBagGemInfo.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "framework/core/Observer.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
const BagTabPanel kGemTab{BagTab::TAB_GEM, &BagTabs::bindOn<PanelBagGem>};
}  // namespace

void PanelBagGem::OnShow() {
    PanelBagGemUITplGen::OnShow();
    Observer::getInstance().attach(ObserverCode::GEM_CHANGE, {this, &PanelBagGem::refresh});
}

void PanelBagGem::OnHide() {
    // Detached before the icons are despawned, so a gem change cannot refill a hidden panel.
    Observer::getInstance().detach(ObserverCode::GEM_CHANGE, {this, &PanelBagGem::refresh});
    _icons.despawnAll();
    PanelBagGemUITplGen::OnHide();
}

void PanelBagGem::refresh(const engine::Any&) {
    // Old icons go back first; without this each refresh would add a second set.
    _icons.despawnAll();
    const auto gems = GemManager::getInstance().GetGems();
    for (const HeroGemPtr& gem : gems) {
        UIThing* icon = _icons.spawn(BagTabs::contentOf(c_content_thing));
        if (!icon) return;
        icon->node()->setName("Scene_Bag_Gem_" + std::to_string(gem->cfg_id));
        icon->showThing(gem->cfg_id, GemConfig::kIconFolder + gem->config->icon, gem->config->quality, ThingType::Gem,
                        gem->count, false, true, gem->config->name(), "");
        icon->func_click = {this, &PanelBagGem::onGemClick};
    }
    if (c_text_count) c_text_count->setText(std::to_string(User::gem_ticket));
    if (c_image_gem_ticket_icon)
        c_image_gem_ticket_icon->setSprite(
            Utils::loadMoneyIcon(static_cast<int32_t>(ServerShared::MoneyType::GEM_TICKET), ownerKey()));
    if (!GemManager::getInstance().dic_gem.empty()) postSound("card_open");
}

void PanelBagGem::onGemClick(int cfg_id) {
    auto row = GemConfig::Get(cfg_id);
    // An id with no table row ends here, before a dialog is loaded.
    if (!row) return;
    auto* detail = Tavrel::UIManager::instance().LoadUI<DialogBagGemInfo>();
    if (!detail) return;
    Tavrel::PopUpManager::instance().AddPopUp(detail);
    detail->setGemInfo(row);
}
