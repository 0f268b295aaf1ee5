#include "Game/Guide/GuideManager.h"

#include "engine/core/NotBuiltYet.h"

bool GuideManager::onHttpFail(ServerShared::ResultCode code, const std::string& msg) {
    NotBuiltYet("guide");
    return false;
}
