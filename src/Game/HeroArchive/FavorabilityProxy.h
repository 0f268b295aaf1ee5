#pragma once
// The heroes' favorability: here only what the hero screens read and send.

#include <cstdint>
#include <string>

#include "engine/core/NotBuiltYet.h"

class FavorabilityProxy {
  public:
    static FavorabilityProxy& getInstance() {
        static FavorabilityProxy proxy;
        return proxy;
    }
    // Server time of the hero's last rename; 0 without a favorability record.
    int64_t lastRenameTime(const std::string& hid) const { return 0; }
};

namespace FavorabilityCommand {
// Posts the new private name of a vowed hero; the favorability store applies it on success.
inline void RequestSetHeroPrivateName(const std::string& hid, const std::string& name) { NotBuiltYet("favorability"); }
}  // namespace FavorabilityCommand
