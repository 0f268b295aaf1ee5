#include "Game/GiftPack/GiftDataManager.h"

#include "Game/Player/User.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"

std::int64_t GiftDataManager::GetFirstChargeLeftTime() {
    return static_cast<std::int64_t>(User::create_time) + kFirstChargeWindow - Tavrel::TimeUtil::now();
}

bool GiftDataManager::IfBountySocietyOpen() {
    if (!User::get_user_info_suc) return false;
    const std::int64_t creation_day = Tavrel::TimeUtil::dateTimeParseUnixTimestamp(User::create_day);
    return creation_day + Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_START_DELAY < Tavrel::TimeUtil::now();
}
