#pragma once
// One of the gift event offers; they are declared together.
#include "Game/GiftPack/ui/EventFirstChargeUIDialog.h"
