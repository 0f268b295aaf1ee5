#pragma once
// An item by pointer, for the headers that only hold or pass items along; what an item is and says is in
// Game/Item/Thing.h, which code that reads an item includes.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "protocol/ServerShared.h"

class IThing;
using ThingPtr = engine::Shared<IThing>;
using ServerShared::ThingType;

// The item string fields as split on ':' (empty fields kept).
using ThingFields = std::vector<std::string>;
