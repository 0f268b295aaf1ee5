#pragma once
// Small helpers of the shop and VIP screens over bound widgets that a layout may leave out: show or hide one,
// set its text, and put a click-tips item icon on an included item cell.

#include "Game/Common/WidgetRefs.h"
#include "Game/Item/widgets/ClickTipsIcon.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/ui/UIBinder.h"

namespace ShopWidgets {

using ::attachClickTips;
using WidgetRefs::setText;
using WidgetRefs::show;

}  // namespace ShopWidgets
