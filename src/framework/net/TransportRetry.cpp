#include "framework/net/TransportRetry.h"

#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace Tavrel {

bool retryAfterTransportFailure(ServerShared::ResultCode code, engine::Callback<void()> again) {
    if (code != ServerShared::ResultCode::FAIL) return false;
    const float wait = static_cast<float>(CommonGlobalConfig::Instance().REQUEST_WAIT_TIME_WHEN_RETURN_FAIL);
    Global::Instance()->registerScheduleOnce(wait, std::move(again));
    return true;
}

}  // namespace Tavrel
