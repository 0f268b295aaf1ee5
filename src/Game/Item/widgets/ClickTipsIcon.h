#pragma once
// The click-tip icon on an included item cell, for screens that bind the cell and fill it themselves.
//
//   _icon = attachClickTips(c_uithinguitpl_1);

#include "engine/core/Ref.h"
#include "framework/ui/UIBinder.h"

class UIThingClickTips;

// Made the first time in place of the cell's plain icon, found afterwards; null for no cell.
UIThingClickTips* attachClickTips(const engine::Ref<Tavrel::UIBinder>& cell);
