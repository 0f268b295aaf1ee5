// The VIP level the player's record reads from its VIP experience, from the VIP table.

#include "Game/GiftPack/VipConfig.h"
#include "Game/Player/UserLookups.h"

namespace {
const bool kVipLevels = [] {
    UserLookups::setVipLevelOf([](int64_t vip_exp) {
        auto row = VipConfigManager::getInstance().getConfigByExp(vip_exp);
        return row ? row->level : 0;
    });
    return true;
}();
}  // namespace
