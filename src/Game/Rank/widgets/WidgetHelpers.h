#pragma once
// The null-safe widget helpers, under the name the rank and arena screens use.

#include "Game/Common/WidgetRefs.h"

namespace RankWidgets {

using WidgetRefs::setText;
using WidgetRefs::show;

}  // namespace RankWidgets
