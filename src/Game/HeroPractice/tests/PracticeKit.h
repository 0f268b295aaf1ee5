#pragma once
// A loopback game server answering by path, the frame pump that waits for the client's calls, and builders of
// the practice's configuration and state as the server sends them.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/text/Lang.h"

namespace practicetest {

using replybytes::success;
using replybytes::varint;
inline std::string refusal(uint32_t code) { return replybytes::refusal(code, ""); }

inline int32_t now() { return Tavrel::TimeUtil::now(); }

// A season around Yara with the given sub-activities (type, sort id), each open from an hour ago for a day.
inline ProtoMessage::MsgActivityHeroPracticeConfigResult season(int32_t number, int32_t open, int32_t end,
                                                                std::vector<std::pair<int, int>> types = {}) {
    ProtoMessage::MsgActivityHeroPracticeConfigResult config;
    auto* global = config.add_config_global();
    global->set_season(number);
    global->set_hero_cid(1007);
    global->set_open_time(open);
    global->set_end_time(end);
    global->set_entrance_name("ENTRANCE_" + std::to_string(number));
    for (auto [type, sort] : types) {
        auto* act = config.add_config_activity();
        act->set_season(number);
        act->set_activity_type(type);
        act->set_sort_id(sort);
        act->set_is_open(true);
        act->set_open_time(now() - 3600);
        act->set_end_time(now() + 86400);
    }
    return config;
}

inline ProtoMessage::MsgActivityHeroPracticeLimitTimeSummonConfig* addWish(
    ProtoMessage::MsgActivityHeroPracticeConfigResult& config, int32_t number, int32_t place, int32_t place_ur) {
    auto* wish = config.add_config_limit_time_summon();
    wish->set_season(number);
    wish->set_summon_place_id(place);
    wish->set_summon_place_id_ur(place_ur);
    return wish;
}

class PracticeKit : public ::testing::Test {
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
    void settle() {
        for (int i = 0; i < 3000 && Tavrel::HttpService::Instance().inFlight() > 0; ++i) {
            engine::World::instance().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(Tavrel::HttpService::Instance().inFlight(), 0u);
        engine::World::instance().frame();
    }
    std::vector<loopback::LoopbackHttpServer::Seen> seen() { return server.seen(); }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& call : server.seen()) out.push_back(call.path.substr(1));
        return out;
    }
    // Counts the fires of a code on the global bus from now on.
    int& count(ObserverCode code) {
        int& fired = fires[static_cast<int>(code)];
        Observer::getInstance().attach(code, {&counter, [&fired](const engine::Any&) { ++fired; }}, false);
        return fired;
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
    std::mutex lock;
    std::map<std::string, std::string> answers;
    std::map<int, int> fires;
    engine::Object counter;
};

}  // namespace practicetest
