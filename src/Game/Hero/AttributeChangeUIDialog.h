#pragma once
// The floating display of attribute gains: one line per changed attribute, closing by itself; and the
// announcement of a hero group that became active.

#include <cstdint>

#include "Game/Hero/HeroEnums.h"

struct HeroGroupConfig;

class AttributeChangeUIDialog {
  public:
    static void alertAttribute(ServerShared::AttributeType kind, int32_t attr_type, int32_t change);
    static void alertHeroGroup(const HeroGroupConfig& group);
};
