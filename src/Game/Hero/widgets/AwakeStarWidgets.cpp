#include "Game/Hero/widgets/AwakeStarWidgets.h"

#include <string>

#include "Game/Hero/HeroEnums.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "engine/render/Image.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ItemHeroAwakenStarUITpl> kStar{"Hero/Tpl/ItemHeroAwakenStarUITpl"};
const Tavrel::ScreenClass<ItemHeroAwakenStarBarUITpl> kStarBar{"Hero/Tpl/ItemHeroAwakenStarBarUITpl"};
constexpr const char* kStarChild = "ItemHeroAwakenStarUITpl_";
}  // namespace

void ItemHeroAwakenStarUITpl::OnAwake() {
    ItemHeroAwakenStarUITplGen::OnAwake();
    _dic_type__star_go = {{AwakeStarType::EMPTY, c_image_empty},
                          {AwakeStarType::RED, c_image_red},
                          {AwakeStarType::CLOUR, c_image_clour}};
}

void ItemHeroAwakenStarUITpl::ShowStar(AwakeStarType type) {
    _type = type;
    for (const auto& [look, image] : _dic_type__star_go)
        if (image) image->node()->setActive(look == type);
}

void ItemHeroAwakenStarBarUITpl::OnAwake() {
    ItemHeroAwakenStarBarUITplGen::OnAwake();
    _lst_star.clear();
    if (!_ui_binder) return;
    const int32_t most = HeroAwakeConfigManager::getInstance().getAwakeCountMax(
        static_cast<int32_t>(ServerShared::HeroQualityLevel::SSR));
    for (int32_t i = 1; i <= most; ++i) {
        auto* child = _ui_binder->GetUIComponent<Tavrel::UIBinder>(kStarChild + std::to_string(i), false);
        if (!child) break;
        _lst_star.emplace_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemHeroAwakenStarUITpl>(child->node()));
    }
    apply();
}

void ItemHeroAwakenStarBarUITpl::setStarCount(int32_t count) {
    _count = count;
    apply();
}

void ItemHeroAwakenStarBarUITpl::setStar(int32_t awake, int32_t god_awake) {
    _awake = awake;
    _god_awake = god_awake;
    apply();
}

AwakeStarType ItemHeroAwakenStarBarUITpl::typeAt(int index, int32_t awake, int32_t god_awake) {
    if (index >= awake) return AwakeStarType::EMPTY;
    return index < god_awake ? AwakeStarType::CLOUR : AwakeStarType::RED;
}

void ItemHeroAwakenStarBarUITpl::apply() {
    for (std::size_t i = 0; i < _lst_star.size(); ++i) {
        const auto& star = _lst_star[i];
        if (!star) continue;
        const int index = static_cast<int>(i);
        if (_count >= 0) star->node()->setActive(index < _count);
        if (_awake >= 0) star->ShowStar(typeAt(index, _awake, _god_awake));
    }
}

AwakeStarType ItemHeroAwakenStarBarUITpl::starType(int index) const {
    if (index < 0 || index >= starCount()) return AwakeStarType::NONE;
    const auto& star = _lst_star[static_cast<std::size_t>(index)];
    if (!star || !star->node()->activeSelf()) return AwakeStarType::NONE;
    return star->shown();
}
