/*
 * Fills the special-armour tab of the bag with one pooled icon for each undressed armour that
 * SpecialArmorProxy lists. The panel listens for UPDATE_SPECIAL_ARMOR between OnShow and OnHide,
 * and each notice rebuilds the whole list through refresh. A tap on an icon comes back as an
 * armour id, which is looked up again before the detail screen opens.
 */
#include "Game/SpecialArmor/ui/BagSpecialArmorPanel.h"

#include "Game/Item/widgets/BagTabs.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/SpecialArmor/SpecialArmorScreens.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "framework/core/Observer.h"
#include "framework/ui/ScreenEntry.h"

namespace {
const BagTabPanel kSpecialArmorTab{BagTab::TAB_ARMOR_SPECIAL, &BagTabs::bindOn<PanelBagArmorSpecialUITpl>};
}  // namespace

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
    // Icons are spawned under the panel's id as their group, so clearing that group first keeps a
    // repeated notice from showing the list twice.
    _pool->DespawnToHideLayer(group);
    const auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
    engine::Node* content = BagTabs::contentOf(c_content_thing);
    if (!content) return;
    for (const SpecialArmorPtr& armor : armors) {
        IconArmorSpecialUITpl* icon = _pool->Spawn(content, group);
        if (!icon) return;
        // A reused icon may sit anywhere among its siblings; moving it to the end keeps the
        // proxy's order on screen.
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
