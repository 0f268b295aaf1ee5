#pragma once
// Builders of the practice's configuration as the server sends it, and the loopback game server of the activity
// tests with a counter of the bus's codes.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "Game/Activity/tests/ActivityKit.h"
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

using activitytest::refusal;
using replybytes::success;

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

// The activity tests' loopback server and frame pump, with a counter of the global bus's codes.
class PracticeKit : public activitytest::ActivityKit {
  protected:
    std::vector<loopback::LoopbackHttpServer::Seen> seen() { return server.seen(); }
    // Counts the fires of a code on the global bus from now on.
    int& count(ObserverCode code) {
        int& fired = fires[static_cast<int>(code)];
        Observer::getInstance().attach(code, {&counter, [&fired](const engine::Any&) { ++fired; }}, false);
        return fired;
    }

    std::map<int, int> fires;
    engine::Object counter;
};

}  // namespace practicetest
