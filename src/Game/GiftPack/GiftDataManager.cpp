#include "Game/GiftPack/GiftDataManager.h"

#include "Game/Player/User.h"
#include "framework/core/TimeUtil.h"

std::int64_t GiftDataManager::GetFirstChargeLeftTime() {
    return static_cast<std::int64_t>(User::create_time) + kFirstChargeWindow - Tavrel::TimeUtil::now();
}
