/*
 * Shows one tower layer as an item with its backdrop, number, figure and click state, all set by
 * setInfo relative to the current layer. setInfo keeps a copy of the record, which a click passes
 * to SkyTowerLayerUIDialog. The figure comes from SpineManager and is given back through
 * releaseFigure, both on reuse and on destruction.
 */
#include "Game/Tower/ui/ItemSkyTowerLayerUITpl.h"

#include "Game/Battle/SpineHero.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Tower/ui/SkyTowerLayerUIDialog.h"
#include "engine/core/Log.h"
#include "framework/assets/SpineManager.h"
#include "framework/ui/PopUpManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ItemSkyTowerLayerUITpl> kLayerItem{ItemSkyTowerLayerUITpl::PREFAB_PATH};

// Casts across from the spine interface to the component behind it; null in gives null out.
engine::Node* figureNode(Tavrel::ISpineHero* spine) {
    auto* component = dynamic_cast<engine::Component*>(spine);
    return component ? component->node() : nullptr;
}
}  // namespace

void ItemSkyTowerLayerUITpl::setInfo(const ProfressionTowerConfig& record, int32_t current_layer) {
    c_text_layer->setText(std::to_string(record.layer));
    _skydata = record;

    // Even layers are turned by 180 degrees and shifted by kItemWidth, so the layers alternate.
    // The label and button are turned once more, and 180 + 180 = 360 keeps them readable.
    const bool mirrored = record.layer % 2 == 0;
    engine::Node* self = node();
    self->setLocalPosition({mirrored ? kItemWidth : 0, self->localPosition().y});
    const glm::vec3 turn{0, mirrored ? 180.f : 0.f, 0};
    self->setLocalEuler(turn);
    c_text_layer->node()->setLocalEuler(turn);
    c_c_change->node()->setLocalEuler(turn);

    show(c_taijieguang_effect, false);
    c_c_change->setInteractable(false);
    show(c_image_bg_sky, record.type == TowerType::Common);
    show(c_image_bg_soldier, record.type == TowerType::SOLDIER_TOWER);
    show(c_image_bg_archer, record.type == TowerType::ARCHER_TOWER);
    show(c_image_bg_wizard, record.type == TowerType::WIZARD_TOWER);
    // Layer 0 has no figure and stays unclickable.
    if (record.layer == 0) return releaseFigure();
    releaseFigure();
    // With current layer 10, layer 8 stops here, 9 and 10 get a lit figure and 11 a gray one; only
    // 10 and above can be clicked.
    if (record.layer < current_layer - 1) return;

    std::string spine_name;
    if (!record.normal_monster_npc_id_list.empty())
        if (NpcFields* npc = towerNpc(record.type, record.normal_monster_npc_id_list.front()))
            spine_name = npc->spine_name;
    if (spine_name.empty()) engine::log::error("没有找到spinename");
    engine::Node* holder = record.type == TowerType::Common ? c_m_spine->node() : c_m_spine_boss->node();
    const bool lit = record.layer >= current_layer - 1 && record.layer <= current_layer;
    if (!spine_name.empty())
        _spine = Tavrel::SpineManager::getInstance().getSpine(
            spine_name, holder, lit, lit ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    if (record.layer == current_layer) {
        show(c_taijieguang_effect, true);
        c_c_change->setInteractable(true);
    } else if (record.layer > current_layer) {
        c_c_change->setInteractable(true);
    }
}

bool ItemSkyTowerLayerUITpl::clickable() const { return c_c_change && c_c_change->interactable(); }

void ItemSkyTowerLayerUITpl::SetFade(const char* how) {
    engine::Node* figure = figureNode(_spine);
    if (!figure) return;
    // "hide" drops the figure at once; any other word fades it out, provided the spine is a
    // SpineHero.
    if (std::string_view(how) == "hide") {
        figure->setActive(false);
    } else if (auto* hero = dynamic_cast<SpineHero*>(_spine)) {
        hero->SetFade(kFadeSeconds, 0);
    }
}

void ItemSkyTowerLayerUITpl::releaseFigure() {
    if (_spine) Tavrel::SpineManager::destroySpine(_spine);
}

void ItemSkyTowerLayerUITpl::OnDestroyed() {
    releaseFigure();
    ItemSkyTowerLayerUITplGen::OnDestroyed();
}

void ItemSkyTowerLayerUITpl::_OnClickc_change() {
    ItemSkyTowerLayerUITplGen::_OnClickc_change();
    SkyTowerLayerUIDialog::OpenFor(_skydata);
}
