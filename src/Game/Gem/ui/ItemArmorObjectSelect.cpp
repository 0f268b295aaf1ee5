/*
 * Fills one row from a gem or an armor piece along the same path: bind the widgets, store the
 * entry's id in select_id, let side() choose the half to show, then write its text and icon. Taps
 * on the row and on the icon both report whatever select_id holds at that moment, so a reused row
 * answers for its latest entry.
 */
#include "Game/Gem/ui/ItemArmorObjectSelect.h"

#include "Game/Armor/HeroArmorSlot.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ItemArmorObjectSelect> kRow{"Armor/Tpl/ItemObjectSelectUITpl"};
constexpr const char* kScorePlaceholder = "{score}";

UIThing* iconOn(const engine::Ref<Tavrel::UIBinder>& binder) {
    return binder ? Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(binder->node()) : nullptr;
}

}  // namespace

void ItemArmorObjectSelect::OnAwake() {
    ItemObjectSelectUITplGen::OnAwake();
    _icon_left = iconOn(c_uithinguitpl_left);
    _icon_right = iconOn(c_uithinguitpl_right);
    show(c_image_select, false);
}

void ItemArmorObjectSelect::ensureBound() {
    // The left icon doubles as the sign that OnAwake has run.
    if (!_icon_left && node()) OnAwake();
}

std::pair<engine::Ref<engine::Text>, engine::Ref<UIThing>> ItemArmorObjectSelect::side(int index) {
    // Index 4 goes left and index 5 right.
    const bool left = index % 2 == 0;
    show(c_canvas_left, left);
    show(c_canvas_right, !left);
    return {left ? c_text_left : c_text_right, left ? _icon_left : _icon_right};
}

void ItemArmorObjectSelect::setGemInfo(engine::Ptr<GemConfig> gem, int index, bool selected, int count) {
    ensureBound();
    // A null gem leaves the row, its id included, as it was.
    if (!gem) return;
    select_id = std::to_string(gem->cfg_id);
    auto [text, icon] = side(index);
    if (text)
        text->setText(Tavrel::ColorUtil::makeRichTextColor(gem->name() + "\n" + gem->getAttrDesc(), gem->quality));
    if (icon) {
        icon->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, count);
        // The icon's own argument is ignored. func_click is read at the tap, so it may be assigned
        // after this call.
        icon->func_click = {this, [this](int) { func_click(select_id); }};
    }
    show(c_image_select, selected);
}

void ItemArmorObjectSelect::setArmorInfo(const HeroArmorPtr& armor, int index) {
    ensureBound();
    if (!armor) return;
    select_id = armor->armor_id;
    auto [text, icon] = side(index);
    if (text) {
        std::string line = "Lv." + std::to_string(armor->level) + " " + armor->name;
        // A strengthening of 0 is left out: level 30 with 5 reads "Lv.30", the name, "+5".
        if (armor->strengthen_level > 0) line += " +" + std::to_string(armor->strengthen_level);
        std::string score = Lang::get("ARMOR_SCORE_FORMAT");
        // Only the first placeholder is replaced; a format without one is shown unchanged.
        if (auto at = score.find(kScorePlaceholder); at != std::string::npos)
            score.replace(at, std::string_view(kScorePlaceholder).size(), std::to_string(armor->score));
        text->setText(Tavrel::ColorUtil::makeRichTextColor(line + "\n" + score, armor->quality));
    }
    if (icon) {
        icon->showThing(armor->cfg_id, HeroArmorSlot::kIconFolder + armor->icon, armor->quality, ThingType::Armor, 1);
        icon->func_click = {this, [this](int) { func_click(select_id); }};
    }
}

bool ItemArmorObjectSelect::selected() const { return c_image_select && c_image_select->node()->activeSelf(); }
