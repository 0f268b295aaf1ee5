#pragma once
// A row of the dress table "cfg/armor/cfg_dress": the one or two attribute bonuses of a dress kind. The second
// bonus exists when attr_type_type2 is 1 or more.

#include "engine/core/NotBuiltYet.h"
#include "engine/core/Ref.h"

struct DressConfig {
    int attr_type_type = 0, attr_type = 0, attr_value = 0;
    int attr_type_type2 = 0, attr_type2 = 0, attr_value2 = 0;

    // Null when the table has no such dress.
    static engine::Ptr<DressConfig> Get(int id) {
        NotBuiltYet("dress");
        return nullptr;
    }
};
