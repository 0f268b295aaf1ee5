/*
 * Swaps the figure a page holds for the animal's default one and fits it to its place. The pointer
 * is the caller's own, so the next call finds the old figure there and releases it.
 */
#include "Game/OutlandAnimal/ui/AnimalUiKit.h"

#include <algorithm>

#include "Game/Battle/SpineHero.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "engine/figure/FigureGraphic.h"

namespace AnimalUi {

Tavrel::ISpineHero* showFigure(Tavrel::ISpineHero*& figure, int32_t animal_cid, engine::Node* parent, bool alive,
                               bool touch) {
    if (figure) Tavrel::SpineManager::destroySpine(figure);
    const std::string name = AnimalProxy::GetSpineNameByAnimal(animal_cid, 0);
    if (name.empty() || !parent) return nullptr;
    figure = Tavrel::SpineManager::getInstance().getSpine(
        name, parent, alive, alive ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    if (auto* hero = dynamic_cast<SpineHero*>(figure)) {
        if (touch) hero->SetUseMultiTouch(true);
        // The figure stands at the foot of the place its page gives it and fills it, as large as the place allows.
        if (const engine::FigureGraphic* graphic = hero->graphic()) {
            const glm::vec2 own = graphic->node()->sizeDelta();
            const glm::vec2 room = parent->sizeDelta();
            if (own.x > 0 && own.y > 0 && room.y > 0) {
                hero->node()->setAnchoredPosition({0.f, -room.y / 2});
                // The smaller ratio keeps the whole figure inside: a 400 by 500 figure in a 600 by
                // 900 place gets min(1.5, 1.8) = 1.5. A ratio of 1 or less leaves the scale alone.
                const float fit = std::min(room.x / own.x, room.y / own.y);
                if (fit > 1.f) hero->setScale(fit);
            }
        }
    }
    return figure;
}

}  // namespace AnimalUi
