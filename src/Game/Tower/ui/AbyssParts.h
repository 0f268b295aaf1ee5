#pragma once
// What the abyss's scene and its dialogs share: the store and the award icons.

#include <string>
#include <vector>

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Tower/AbyssDataManager.h"
#include "engine/core/Node.h"

namespace AbyssParts {

inline AbyssDataManager& abyss() { return AbyssDataManager::Instance(); }

inline std::vector<ThingPtr> thingsOf(const std::string& text) {
    if (text.empty()) return {};
    return ThingFactory::CreateThings(text, false).value_or(std::vector<ThingPtr>{});
}

// The award's icons under `parent`, in the owner's group of the tips pool, which is emptied first.
inline void showAward(const std::string& award, engine::Node* parent, int owner) {
    auto& pool = UIThingClickTipsPool::getInstance();
    pool.DespawnToHideLayer(owner);
    for (const ThingPtr& thing : thingsOf(award))
        if (UIThing* icon = pool.Spawn(parent, owner)) {
            icon->showThing(thing, false, false, false, false, true);
            icon->node()->setAsLastSibling();
        }
}

}  // namespace AbyssParts
