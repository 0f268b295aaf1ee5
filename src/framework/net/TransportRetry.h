#pragma once
// Start-up loads that must arrive are asked again after a transport failure, quietly, once the configured wait
// (REQUEST_WAIT_TIME_WHEN_RETURN_FAIL seconds) has passed. A refusal by the server is not retried.
//
//   auto failed = [callback](ResultCode code, const std::string&) {
//       Tavrel::retryAfterTransportFailure(code, {&store(), [callback] { reload(callback); }});
//       return false;
//   };

#include "engine/core/Callback.h"
#include "framework/net/ResultCode.h"

namespace Tavrel {

// The wait is never shorter than a second: the table's wait of 0 had a load whose reply could not be read asked
// again from within its failure, at once and for as long as the server answered so, a request every frame.
inline constexpr float kLeastTransportRetryWait = 1.0f;
float transportRetryWait();

// True when `code` is the transport failure (FAIL), and `again` is then scheduled after the wait.
bool retryAfterTransportFailure(ServerShared::ResultCode code, engine::Callback<void()> again);

}  // namespace Tavrel
