#pragma once
// What the driver reads of the stand-in's accounts: whose account a run plays, and a balance as the top bar
// writes it.

#include <cstdint>
#include <cstdio>
#include <string>

#include "StandinControl.h"

namespace drive {

// The player whose account a run reads: the uid of the latest call that sent one (the sample player's before any).
inline std::string playerUid(standin::StandinControl& server) {
    auto seen = server.requests(0);
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        for (const auto& [name, value] : it->fields)
            if (name == "uid" && !value.empty()) return value;
    return "7";
}

// The top bar's short form of a balance: 9999, 29k, 32.5k, 1.2M.
inline std::string balanceText(int64_t number) {
    auto upToOneDecimal = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        std::string out = text;
        if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
        return out;
    };
    constexpr int64_t kThousandsFrom = 10000;
    constexpr int64_t kMillionsFrom = 100000000;
    if (number < kThousandsFrom) return std::to_string(number);
    if (number < kMillionsFrom) return upToOneDecimal(static_cast<float>(number) / 1000.0f) + "k";
    return upToOneDecimal(static_cast<float>(number) / 1000000.0f) + "M";
}

}  // namespace drive
