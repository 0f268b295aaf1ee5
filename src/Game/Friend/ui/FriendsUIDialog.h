#pragma once
// The friends dialog; see ui/FriendScreens.h.

#include "Game/Friend/ui/FriendScreens.h"
