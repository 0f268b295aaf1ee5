#pragma once
// The count picker of a purchase whose price depends on the count.

#include "Game/Shop/ui/ShopDialogs.h"
