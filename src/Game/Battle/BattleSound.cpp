/*
 * Keeps the ids of the nodes whose sounds are heard and passes a sound event on only for those.
 * Storing ids instead of pointers means the set never touches a node that has been destroyed.
 */
#include "Game/Battle/BattleSound.h"

#include <unordered_set>

#include "framework/ui/UIHost.h"

namespace BattleSound {
namespace {

std::unordered_set<engine::ObjectId>& heard() {
    static std::unordered_set<engine::ObjectId> ids;
    return ids;
}

}  // namespace

void setListened(engine::Node* object, bool on) {
    if (!object) return;
    if (on) {
        heard().insert(object->id());
    } else {
        heard().erase(object->id());
    }
}

bool listened(const engine::Node* object) { return object && heard().count(object->id()) != 0; }

bool post(std::string_view event, engine::Node* object) {
    if (!listened(object)) return false;
    Tavrel::uiHost().postSound(event, object);
    return true;
}

}  // namespace BattleSound
