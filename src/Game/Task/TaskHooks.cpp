/*
 * Holds one registered function and asks it; unregistered answers false.
 */
#include "Game/Task/TaskHooks.h"

namespace {
bool (*passOpen)() = nullptr;
}  // namespace

BountyPassOpen::BountyPassOpen(bool (*open)()) { passOpen = open; }

bool bountyPassOpen() { return passOpen && passOpen(); }
