#include "Game/OutlandAnimal/ui/AnimalUiKit.h"

#include "Game/Battle/SpineHero.h"
#include "Game/OutlandAnimal/AnimalProxy.h"

namespace AnimalUi {

Tavrel::ISpineHero* showFigure(Tavrel::ISpineHero*& figure, int32_t animal_cid, engine::Node* parent, bool alive,
                               bool touch) {
    if (figure) Tavrel::SpineManager::destroySpine(figure);
    const std::string name = AnimalProxy::GetSpineNameByAnimal(animal_cid, 0);
    if (name.empty() || !parent) return nullptr;
    figure = Tavrel::SpineManager::getInstance().getSpine(
        name, parent, alive, alive ? Tavrel::SpineMaterialType::NOMRAL : Tavrel::SpineMaterialType::GRAY);
    if (auto* hero = dynamic_cast<SpineHero*>(figure); hero && touch) hero->SetUseMultiTouch(true);
    return figure;
}

}  // namespace AnimalUi
