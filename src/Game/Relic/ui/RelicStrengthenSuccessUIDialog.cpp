/*
 * Presents a relic before and after strengthening, together with the big picture of the
 * strengthened one. Show loads the dialog, stores both relics in it and then adds it as a pop-up;
 * OnShowDialog reads them from those fields instead of from its parameter. Each of the two states
 * is drawn by an ItemRelicStrengthenSuccessUITpl, which fills its icon, attributes and exclusive
 * text and lights the badge of the quality level.
 */
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Relic/RelicScreens.h"
#include "Game/Relic/widgets/RelicAttributeFixdUITpl.h"
#include "Game/Relic/widgets/UIThingRelic.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenEntry<RelicStrengthenSuccessScreen> kRelicStrengthenSuccessScreen{
    [](const RelicStrengthenSuccessScreen& s) { RelicStrengthenSuccessUIDialog::Show(s.before, s.after); }};
const Tavrel::ScreenClass<RelicStrengthenSuccessUIDialog> kSuccess{RelicStrengthenSuccessUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemRelicStrengthenSuccessUITpl> kSuccessItem{"Relic/Tpl/ItemRelicStrengthenSuccessUITpl"};

constexpr float kFullOpacity = 1.0f;

engine::Ref<ItemRelicStrengthenSuccessUITpl> itemOn(const engine::Ref<Tavrel::UIBinder>& nested) {
    if (!nested) return nullptr;
    return nested->node()->getOrAddComponent<ItemRelicStrengthenSuccessUITpl>();
}
}  // namespace

// Levels count from 1 and images from 0, so level 3 lights images[2] and turns the others off.
// Level 0, or one above kLevels, lights none.
void RelicQualityBadges::Show(int32_t quality_level) const {
    for (std::size_t i = 0; i < kLevels; ++i)
        if (images[i]) images[i]->node()->setActive(static_cast<int32_t>(i) + 1 == quality_level);
}

void ItemRelicStrengthenSuccessUITpl::OnAwake() {
    ItemRelicStrengthenSuccessUITplGen::OnAwake();
    if (c_relicattributefixduitpl)
        _relic_attr = c_relicattributefixduitpl->node()->getOrAddComponent<RelicAttributeFixdUITpl>();
    if (c_uithinguitpl) _icon_relic = c_uithinguitpl->node()->getOrAddComponent<UIThingRelic>();
    // The order carries the meaning: the place in this list plus one is the quality level for
    // which the badge lights, so an image must not be moved or left out.
    _dic__quality_level__image.images = {c_image_n,        c_image_r,        c_image_r_plus,   c_image_sr,
                                         c_image_sr_plus,  c_image_ssr,      c_image_ssr_plus, c_image_ur,
                                         c_image_ur_plus,  c_image_ur_plus1, c_image_ur_plus2, c_image_ur_plus3,
                                         c_image_ur_plus4, c_image_ur_plus5};
}

void ItemRelicStrengthenSuccessUITpl::SetRelic(const RelicInfoPtr& relic) {
    _relic = relic;
    if (!relic) return;
    // SetRelic may be called before the component has awoken, so a missing icon makes it fetch its
    // widgets now.
    if (!_icon_relic) OnAwake();
    if (_icon_relic) _icon_relic->SetRelic(relic, kFullOpacity);
    if (_relic_attr) _relic_attr->SetRelic(relic);
    if (c_text_attr_exclusive) c_text_attr_exclusive->setText(relic->attr_exclusive_desc_two_row());
    _dic__quality_level__image.Show(relic->quality_level);
}

void RelicStrengthenSuccessUIDialog::Show(const RelicInfoPtr& before, const RelicInfoPtr& after) {
    if (!before || !after) return;
    auto* dialog = Tavrel::UIManager::instance().LoadUI<RelicStrengthenSuccessUIDialog>();
    if (!dialog) return;
    // Both fields are set before AddPopUp, because OnShowDialog reads them when the dialog is
    // shown.
    dialog->relic_before = before;
    dialog->relic_after = after;
    Tavrel::PopUpOptions options;
    options.mask_alpha = kMaskAlpha;
    Tavrel::PopUpManager::instance().AddPopUp(dialog, options);
}

void RelicStrengthenSuccessUIDialog::OnAwake() {
    RelicStrengthenSuccessUIDialogGen::OnAwake();
    _item_before = itemOn(c_itemrelicstrengthensuccessuitpl_before);
    _item_after = itemOn(c_itemrelicstrengthensuccessuitpl_after);
}

void RelicStrengthenSuccessUIDialog::OnShowDialog(const engine::Any& param) {
    RelicStrengthenSuccessUIDialogGen::OnShowDialog(param);
    if (_item_before) _item_before->SetRelic(relic_before);
    if (_item_after) _item_after->SetRelic(relic_after);
    // The big picture needs both the relic and its config row; if either is missing, the image
    // keeps its current sprite.
    if (c_image_relic && relic_after && relic_after->config_relic)
        c_image_relic->setSprite(
            Utils::loadSprite(RelicConfig::kBigIconFolder + relic_after->config_relic->icon_path, ownerKey()));
}
