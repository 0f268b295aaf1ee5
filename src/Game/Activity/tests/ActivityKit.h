#pragma once
// A loopback game server answering by path, and the frame pump that waits for the client's calls.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/text/Lang.h"

namespace activitytest {

using replybytes::success;
using replybytes::varint;
inline std::string refusal(uint32_t code) { return replybytes::refusal(code, ""); }

class ActivityKit : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Clock::instance().useSteps(1.0 / 60, 1.8e9);
        LangBase::setTableReader([](const std::string&) { return LangBase::Rows{}; });
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port));
        server.setResponder([this](const loopback::LoopbackHttpServer::Seen& seen) {
            std::lock_guard guard(lock);
            auto found = answers.find(seen.path.substr(1));
            if (found == answers.end()) return loopback::LoopbackHttpServer::Reply{200, varint(1)};
            return loopback::LoopbackHttpServer::Reply{200, found->second};
        });
    }
    void answer(const std::string& path, std::string body) {
        std::lock_guard guard(lock);
        answers[path] = std::move(body);
    }
    // Runs frames until every call has been answered and handled, and one more; a slow answer costs no frames.
    void settle() { ASSERT_TRUE(pushkit::settle(2)); }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& seen : server.seen()) out.push_back(seen.path.substr(1));
        return out;
    }

    RecordingHost host;
    std::mutex lock;
    std::map<std::string, std::string> answers;
    // Last, so it stops serving (its thread joined) before the answers it reads go away.
    loopback::LoopbackHttpServer server;
};

}  // namespace activitytest
