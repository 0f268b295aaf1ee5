/*
 * Turns a FAIL result into one delayed call of the given callback through the global scheduler;
 * for other codes nothing is scheduled.
 */
#include "framework/net/TransportRetry.h"

#include <algorithm>

#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace Tavrel {

float transportRetryWait() {
    // A configured 0 waits 1.0, a configured 5 waits 5.0.
    return std::max(kLeastTransportRetryWait,
                    static_cast<float>(CommonGlobalConfig::Instance().REQUEST_WAIT_TIME_WHEN_RETURN_FAIL));
}

bool retryAfterTransportFailure(ServerShared::ResultCode code, engine::Callback<void()> again) {
    if (code != ServerShared::ResultCode::FAIL) return false;
    Global::Instance()->registerScheduleOnce(transportRetryWait(), std::move(again));
    return true;
}

}  // namespace Tavrel
