/*
 * Binds numbered shard pieces and switches each between its held and missing images.
 * setDebrisCount has to run before showDebris, which walks only the pieces already bound.
 */
#include "Game/Hero/ui/HeroComposeDebris.h"

#include <string>

#include "engine/render/Image.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIBinder.h"

void HeroComposeDebris::setHave(bool have) {
    if (c_image_have) c_image_have->node()->setActive(have);
    if (c_image_unhave) c_image_unhave->node()->setActive(!have);
}

// Reads the state back from the held image, as no separate flag is kept; without that image the
// answer is false.
bool HeroComposeDebris::have() const { return c_image_have && c_image_have->node()->activeSelf(); }

void HeroComposeDebrisGroup::setDebrisCount(int32_t count) {
    Tavrel::UIBinder* keys = binder();
    if (!keys) return;
    for (int32_t i = 1; i <= count; ++i) {
        auto* piece = keys->GetUIComponent<Tavrel::UIBinder>(kPieceKey + std::to_string(i), false);
        if (!piece) continue;
        _lst_debris.emplace_back(Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroComposeDebris>(piece->node()));
    }
}

void HeroComposeDebrisGroup::showDebris(const std::map<int32_t, ThingPtr>& pieces) {
    for (std::size_t k = 1; k <= _lst_debris.size(); ++k) {
        const auto& piece = _lst_debris[k - 1];
        if (!piece) continue;
        // Keys start at 1, so entry 0 looks up piece 1. An absent key, a null shard or a count of
        // 0 marks it missing.
        const auto held = pieces.find(static_cast<int32_t>(k));
        piece->setHave(held != pieces.end() && held->second && held->second->count() > 0);
    }
}
