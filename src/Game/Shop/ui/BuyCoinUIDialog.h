#pragma once
// The coin exchange: gold for coins, once or for every exchange left.

#include "Game/Shop/ui/ShopDialogs.h"

using BuyCoinUIDialog = BuyCoinConfirmUIDialog;
