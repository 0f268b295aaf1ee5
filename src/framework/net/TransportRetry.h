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

// True when `code` is the transport failure (FAIL), and `again` is then scheduled after the wait.
bool retryAfterTransportFailure(ServerShared::ResultCode code, engine::Callback<void()> again);

}  // namespace Tavrel
