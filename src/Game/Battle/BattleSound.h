#pragma once
// Routes the sounds of on-field widgets: a controller sends its widgets' objects to its own listener while its
// battle is on top, and to none otherwise, so a battle that is not on screen stays silent.

#include <string_view>

#include "engine/core/Node.h"

namespace BattleSound {

// Whether sounds posted on the object are heard (objects start muted).
void setListened(engine::Node* object, bool listened);
bool listened(const engine::Node* object);
// Posts the sound event on the object when the object is listened to; returns whether it was posted.
bool post(std::string_view event, engine::Node* object);

}  // namespace BattleSound
