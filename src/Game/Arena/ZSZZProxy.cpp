#include "Game/Arena/ZSZZProxy.h"

#include "engine/core/NotBuiltYet.h"

void ZSZZCommand::Show() { engine::NotBuiltYetScreen("war of the gods"); }
void ZSZZCommand::RequestInfoAndPostRedDot() {}
