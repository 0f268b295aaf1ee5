/*
 * Turns the gems GemManager reports for a slot into pooled rows, leaving out types already in use.
 * Each show returns the previous rows under the dialog's id before spawning new ones. A tap
 * travels from the row's func_click through _onSelect to the callback the caller has set.
 */
#include "Game/Gem/ui/PanelGemUIDialog.h"

#include <algorithm>

#include "Game/Gem/GemManager.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"

namespace {

const Tavrel::ScreenClass<PanelGemUIDialog> kChoice{"Hero/Tpl/PanelGemUIDialog"};
const Tavrel::ScreenClass<GemSelectUITpl> kItem{"Hero/Tpl/GemSelectUITpl"};

constexpr int kGemKind = 4;

// Drops the row's link to the dialog; OnShowDialog sets it again after each Spawn.
void clearItem(GemSelectUITpl* item) { item->func_click = {}; }

}  // namespace

void GemSelectUITpl::OnAwake() {
    if (_bound) return;
    _bound = true;
    GemSelectUITplGen::OnAwake();
    if (c_uithinguitpl) ui_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl->node());
}

void GemSelectUITpl::ensureBound() {
    if (!_bound && node()) OnAwake();
}

void GemSelectUITpl::setGemInfo(engine::Ptr<GemConfig> gem, int64_t count) {
    ensureBound();
    if (!gem) return;
    _cfg_id = gem->cfg_id;
    // Gem 1203 owned 5 times becomes "4:1203:5".
    const std::string item = std::to_string(kGemKind) + ":" + std::to_string(gem->cfg_id) + ":" + std::to_string(count);
    if (ui_thing) ui_thing->showThing(ThingFactory::create(item), false, false);
    if (c_text_name) c_text_name->setText(Tavrel::ColorUtil::makeRichTextColor(gem->name(), gem->quality));
    if (c_text_attr) c_text_attr->setText(gem->getAttrDesc());
}

void GemSelectUITpl::_OnClickButton_up() {
    GemSelectUITplGen::_OnClickButton_up();
    func_click(_cfg_id);
}

PanelGemUIDialog::PanelGemUIDialog() : pool(std::make_unique<ScreenTemplatePool<GemSelectUITpl>>(&clearItem)) {}

PanelGemUIDialog::~PanelGemUIDialog() { pool->UnloadAllAsset(); }

void PanelGemUIDialog::OnShowDialog(const engine::Any& param) {
    PanelGemUIDialogGen::OnShowDialog(param);
    const int32_t* given = param.tryGet<int32_t>();
    // Without an int32_t parameter the slot id is 0.
    slot_id = given ? *given : 0;
    const int group = static_cast<int>(id());
    pool->DespawnToHideLayer(group);
    auto check = GemManager::getInstance().CheckGemCanUseInHero(slot_id);
    engine::Node* content = c_content_armor_select ? c_content_armor_select->node() : nullptr;
    // Checked after the despawn, so old rows are returned even without a container.
    if (!content) return;
    int shown = 0;
    for (const HeroGemPtr& gem : check.gems) {
        const auto& used = check.used_types;
        // With types 1 and 3 in use, only gems of other types get a row.
        if (std::find(used.begin(), used.end(), gem->config->gem_type) != used.end()) continue;
        GemSelectUITpl* item = pool->Spawn(content, group);
        if (!item) return;
        // Counts rows spawned, not gems looked at, so skipped types leave no gap in the numbering.
        item->node()->setName("Popup_Gem_Select_" + std::to_string(++shown) + "_Name");
        item->setGemInfo(gem->config, gem->count);
        item->func_click = {this, &PanelGemUIDialog::_onSelect};
        // Keeps the rows in the order of check.gems, wherever a pooled row sat before.
        item->node()->setAsLastSibling();
    }
}

void PanelGemUIDialog::_onSelect(int32_t cfg_id) {
    // The caller is told first, while the dialog is still up.
    select_callback(cfg_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
