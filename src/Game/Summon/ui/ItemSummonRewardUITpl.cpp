/*
 * Reveals one summon reward in two steps: setThing fills the cell and leaves it transparent, then
 * play makes it visible and starts a countdown in update frames. When the countdown ends,
 * complete_action runs, and a hero or fragment of high enough quality gets a coloured border.
 */
#include "Game/Summon/ui/ItemSummonRewardUITpl.h"

#include "Game/Hero/HeroConfig.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Summon/SummonProxy.h"
#include "engine/render/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"

using ServerShared::SummonQualityColor;
using ServerShared::ThingType;

namespace {
constexpr float kAppearFrom = 1.4f;
constexpr float kAppearSeconds = 0.3f;

bool heroOrFragments(const ThingPtr& thing) {
    return thing && (thing->thing_type() == static_cast<int>(ThingType::Hero) ||
                     thing->thing_type() == static_cast<int>(ThingType::Debris));
}
}  // namespace

void ItemSummonRewardUITpl::OnAwake() {
    ItemSummonRewardUITplGen::OnAwake();
    if (c_uithinguitpl) _ui_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl->node());
    _cvs_grp = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::CanvasGroup>(node());
}

// A cell that is activated again must not carry on an earlier scale tween or show its old appear
// effect.
void ItemSummonRewardUITpl::OnActivated() {
    ItemSummonRewardUITplGen::OnActivated();
    engine::tween::killTweensOf(node());
    if (c_effect_appear) c_effect_appear->node()->setActive(false);
}

void ItemSummonRewardUITpl::setThing(ThingPtr thing_set, int32_t hcid_bless, int32_t quality_for_show_effect) {
    _quality_for_show_effect = quality_for_show_effect;
    if (c_effect_appear) c_effect_appear->node()->setActive(false);
    thing = std::move(thing_set);
    // Blessed means a hero or fragment whose id equals the blessed hero's; other kinds of thing
    // may share that number and do not count.
    const bool blessed = thing && heroOrFragments(thing) && hcid_bless == thing->thing_id();
    if (c_image_double) c_image_double->node()->setActive(blessed);
    if (_ui_thing && thing) {
        _ui_thing->showThing(thing, false, true, false, false, true);
        // The icon shows half of a blessed draw; the item itself keeps its count.
        if (blessed) _ui_thing->setCount(thing->count() / 2);
    }
    for (const auto& border : {c_effect_lan, c_effect_zi, c_effect_huang, c_effect_hong})
        if (border) border->node()->setActive(false);
    // Keeps the cell in place but invisible until play sets the alpha back to 1.
    if (_cvs_grp) _cvs_grp->setAlpha(0);
}

void ItemSummonRewardUITpl::play() {
    // From a start of 2, two updates count down to 0 and the third one finishes the reveal.
    _frame_now = ANIM_FRAME;
    Tavrel::Global::Instance()->registerUpdate({this, &ItemSummonRewardUITpl::_updateFrame});
    if (_cvs_grp) _cvs_grp->setAlpha(1);
    if (c_effect_appear) c_effect_appear->node()->setActive(true);
    node()->setLocalScale(glm::vec3(kAppearFrom));
    engine::tween::scale(node(), 1.0f, kAppearSeconds).setEase(engine::Ease::OutBack);
}

void ItemSummonRewardUITpl::clear() {
    _frame_now = -1;
    engine::tween::killTweensOf(node());
    node()->setLocalScale(glm::vec3(1));
    if (_ui_thing) _ui_thing->clear();
}

void ItemSummonRewardUITpl::_updateFrame() {
    if (_frame_now >= 1) {
        --_frame_now;
        return;
    }
    _frame_now = -1;
    // Must name the same object and method as the registration in play, so the countdown stops
    // being called.
    Tavrel::Global::Instance()->unregisterUpdate({this, &ItemSummonRewardUITpl::_updateFrame});
    if (c_effect_appear) c_effect_appear->node()->setActive(false);
    if (complete_action) complete_action();
    _showBorder();
}

// A threshold below 1 turns borders off. With a threshold of 4, a level 3 hero gets none and a
// level 4 hero does. For fragments the thing id is looked up as a hero id, so they follow their
// hero's quality.
void ItemSummonRewardUITpl::_showBorder() {
    if (_quality_for_show_effect < 1 || !heroOrFragments(thing)) return;
    auto row = HeroConfig::Get(thing->thing_id());
    if (!row || row->quality_level < _quality_for_show_effect) return;
    auto color =
        SummonProxy::GetColorByHeroQualityLevel(static_cast<ServerShared::HeroQualityLevel>(row->quality_level));
    const engine::Ref<engine::Image>* border = nullptr;
    switch (color) {
        case SummonQualityColor::ZI:
            border = &c_effect_zi;
            break;
        case SummonQualityColor::HUANG:
            border = &c_effect_huang;
            break;
        case SummonQualityColor::HONG:
            border = &c_effect_hong;
            break;
        // Every colour not named above falls back to the c_effect_lan border, so the pointer is
        // set before it is read below.
        default:
            border = &c_effect_lan;
            break;
    }
    if (*border) (*border)->node()->setActive(true);
}
