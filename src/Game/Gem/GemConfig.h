#pragma once
// A row of the gem table "cfg/cfg_gem": its description (which may hold "{0}" for the first added value) and
// the attributes it adds.

#include <string>
#include <vector>

#include "engine/core/NotBuiltYet.h"
#include "engine/core/Ref.h"

struct GemAttrConfig {
    int attr_type = 0;
    int attr_add_type = 0;
    int attr_add_value = 0;
};

struct GemConfig {
    std::string description;
    std::vector<GemAttrConfig> attr_list;

    // Null when the table has no such gem.
    static engine::Ptr<GemConfig> Get(int id) {
        NotBuiltYet("gems");
        return nullptr;
    }
};
