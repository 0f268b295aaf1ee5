#include "Game/Gem/ui/ItemArmorObjectSelect.h"

#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"

namespace {

const Tavrel::ScreenClass<ItemArmorObjectSelect> kRow{"Armor/Tpl/ItemObjectSelectUITpl"};

template <class T>
void show(const engine::Ref<T>& widget, bool on) {
    if (widget) widget->node()->setActive(on);
}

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
    if (!_icon_left && node()) OnAwake();
}

void ItemArmorObjectSelect::setGemInfo(engine::Ptr<GemConfig> gem, int index, bool selected, int count) {
    ensureBound();
    if (!gem) return;
    select_id = std::to_string(gem->cfg_id);
    const bool left = index % 2 == 0;
    show(c_canvas_left, left);
    show(c_canvas_right, !left);
    const auto& text = left ? c_text_left : c_text_right;
    if (text)
        text->setText(Tavrel::ColorUtil::makeRichTextColor(gem->name() + "\n" + gem->getAttrDesc(), gem->quality));
    const auto& icon = left ? _icon_left : _icon_right;
    if (icon) {
        icon->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, count);
        icon->func_click = {this, [this](int) { func_click(select_id); }};
    }
    show(c_image_select, selected);
}

bool ItemArmorObjectSelect::selected() const { return c_image_select && c_image_select->node()->activeSelf(); }
