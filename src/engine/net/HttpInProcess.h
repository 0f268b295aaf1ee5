#pragma once
// Transfers answered in the process, for a test driver that plays many replies a second (a fuzz target): every
// HttpClient of the process answers each transfer it starts with what the answer makes of the request, without
// a connection. The answer passes the checks a reply from the wire passes (its status, the body's bound), and its
// callback runs at the next poll, in the order the requests were started, as a quick reply from the wire would.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

struct HttpAnswer {
    long status = 200;
    std::vector<uint8_t> body;
};

using HttpInProcessAnswer = std::function<HttpAnswer(const HttpRequest& request)>;

// Main thread only, before any transfer starts; an empty function sends transfers over the network again.
void answerHttpInProcess(HttpInProcessAnswer answer);

}  // namespace engine
