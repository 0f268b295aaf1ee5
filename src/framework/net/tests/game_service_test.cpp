/*
 * Drives game calls from HttpPost to a callback or a toast against a local HTTP server. A test
 * sets the server's reply, posts, and settles; the reply's leading result code then decides
 * between the success callback, the local failure handler, a global handler and a toast. Caller
 * records the callbacks and RecordingHost the toasts. The waiting overlay, the HTTP service and
 * the server address are shared by the whole process. The remaining tests cover retries,
 * start-overs, the overlay's count and timers, and masked log addresses.
 */
#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <future>

#include "PushTestKit.h"
#include "RecordingHost.h"
#include "engine/core/StartOver.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/net/TransportRetry.h"
#include "framework/net/tests/ReplyBytes.h"

using ServerShared::ResultCode;
using Tavrel::HttpService;
using Tavrel::NetWaitingUI;

namespace {

using replybytes::refusal;
using replybytes::varint;

using Reply = loopback::LoopbackHttpServer::Reply;

// Records what the callbacks of one call saw.
struct Caller : engine::Object {
    std::vector<std::string> seen;
    bool handles = false;
    // Starts true, so a check for false passes only if a callback ran after the mask had gone.
    bool overlayAtCallback = true;

    void onDone() { note("done"); }
    void onText(const google::protobuf::StringValue& value) { note("text:" + value.value()); }
    void onFlag(const bool& value) { note(value ? "flag:true" : "flag:false"); }
    void onNumber(const int32_t& value) { note("number:" + std::to_string(value)); }
    bool onFail(ResultCode code, const std::string& msg) {
        note("fail:" + std::to_string(static_cast<uint32_t>(code)) + ":" + msg);
        return handles;
    }
    void onGlobal(const std::string& msg) { note("global:" + msg); }
    void onGlobalThrows(const std::string& msg) { throw std::runtime_error("bad goods id " + msg); }
    void note(const std::string& what) {
        seen.push_back(what);
        overlayAtCallback = NetWaitingUI::getInstance().maskVisible();
    }
};

class GameServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pushkit::useSteppedClock();
        // The address outlives a test, and one test below changes it, so it is set again for the
        // port of this test's server.
        GameService::SetHostAddress("http://127.0.0.1:" + std::to_string(server.port));
    }
    void reply(int status, std::string body) {
        server.setResponder([status, body](const auto&) { return Reply{status, body}; });
    }
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
    Caller caller;
};

TEST_F(GameServiceTest, AddressGetsOneFinalSlash) {
    GameService::SetHostAddress("http://a/b");
    EXPECT_EQ(GameService::GetHostAddress(), "http://a/b/");
    GameService::SetHostAddress("http://a/b/");
    EXPECT_EQ(GameService::GetHostAddress(), "http://a/b/");
}

TEST_F(GameServiceTest, ASuccessfulCallPostsTheFieldsInOrderAndDeliversTheMessage) {
    google::protobuf::StringValue value;
    value.set_value("hero");
    // The body is the result code as a varint, 1 for success, with the serialized message straight
    // after it.
    reply(200, varint(1) + value.SerializeAsString());
    GameService::HttpPost<google::protobuf::StringValue>("lobby/out/reload_hero_data",
                                                         {{"pid", "p"}, {"uid", 7}, {"flag", true}, {"off", false}},
                                                         {&caller, &Caller::onText});
    EXPECT_TRUE(NetWaitingUI::getInstance().maskVisible());
    finish();
    EXPECT_EQ(caller.seen, std::vector<std::string>{"text:hero"});
    EXPECT_FALSE(caller.overlayAtCallback);
    const auto requests = server.seen();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/lobby/out/reload_hero_data");
    EXPECT_EQ(requests[0].body, "pid=p&uid=7&flag=True&off=False");
}

TEST_F(GameServiceTest, TheWaitingAnimationFollowsHalfASecondLater) {
    std::atomic<bool> release{false};
    server.setResponder([&](const auto&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Reply{200, varint(1)};
    });
    GameService::HttpPost("lobby/out/dev", {}, {&caller, &Caller::onDone});
    pushkit::pumpFrames(20);  // a third of a second
    EXPECT_TRUE(NetWaitingUI::getInstance().maskVisible());
    EXPECT_FALSE(NetWaitingUI::getInstance().animationVisible());
    // 20 + 15 frames make 35, about 0.58 s, just past the half second.
    pushkit::pumpFrames(15);
    EXPECT_TRUE(NetWaitingUI::getInstance().animationVisible());
    // The checks before this are EXPECTs, which carry on after a failure, so the responder's loop
    // is let go in either case.
    release = true;
    finish();
    EXPECT_EQ(caller.seen, std::vector<std::string>{"done"});
    EXPECT_FALSE(NetWaitingUI::getInstance().maskVisible());
    EXPECT_FALSE(NetWaitingUI::getInstance().animationVisible());
}

TEST_F(GameServiceTest, WithoutBlockingTheOverlayIsNotTouched) {
    reply(200, varint(1));
    GameService::HttpPost("lobby/out/dev", {}, {&caller, &Caller::onDone}, {}, false, true, true);
    EXPECT_FALSE(NetWaitingUI::getInstance().IsShow());
    finish();
    EXPECT_EQ(caller.seen, std::vector<std::string>{"done"});
}

// What the player or the callbacks see for each kind of reply.
struct Case {
    const char* name;
    int status;
    std::string body;
    bool withLocal;
    bool localHandles;
    std::vector<std::string> seen;
    std::vector<std::string> toasts;
};

TEST_F(GameServiceTest, RefusalsAndBrokenRepliesTakeTheirRoad) {
    // Codes 17 and 14 in the table get no global handler, so their refusals end as toasts; 36 is
    // the one whose handler throws.
    GameService::RegistGlobalResultCodeHandler(ResultCode::MONEY_NOT_ENOUGH, {&caller, &Caller::onGlobal});
    GameService::RegistGlobalResultCodeHandler(ResultCode::INVALID_TOKEN, {&caller, &Caller::onGlobal});
    GameService::RegistGlobalResultCodeHandler(ResultCode::GOODS_NOT_ENOUGH, {&caller, &Caller::onGlobalThrows});
    // An HTTP error or an unreadable reply reaches the local handler as code 0 with a ready text.
    // After HTTP 500 its false answer brings no toast, whereas false for code 2 goes on to the
    // global handler.
    const std::vector<Case> cases = {
        {"message hides the code's own text", 200, refusal(17, "cd"), false, false, {}, {"T:SERVER_REEOR_Pelmora"}},
        {"no message: the code's name", 200, refusal(17, ""), false, false, {}, {"T:DUNGEON_CD"}},
        {"unnamed code: its digits", 200, refusal(14, ""), false, false, {}, {"T:14"}},
        {"global handler gets the message", 200, refusal(43, "gold"), false, false, {"global:gold"}, {}},
        {"local first, then global", 200, refusal(2, ""), true, false, {"fail:2:", "global:"}, {}},
        {"local handles it", 200, refusal(2, ""), true, true, {"fail:2:"}, {}},
        {"failing handler", 200, refusal(36, "x"), false, false, {}, {"T:NET_REPLY_UNREADABLE"}},
        {"HTTP 500: the game's text", 500, "oops", false, false, {}, {"T:NET_ERROR"}},
        {"HTTP 500, local answer ignored", 500, "", true, false, {"fail:0:T:NET_ERROR"}, {}},
        {"code without its message", 200, varint(17), true, true, {"fail:0:T:NET_REPLY_UNREADABLE"}, {}},
    };
    for (const Case& c : cases) {
        caller.seen.clear();
        caller.handles = c.localHandles;
        host.toasts.clear();
        reply(c.status, c.body);
        GameService::LocalFailCallBack local;
        if (c.withLocal) local = {&caller, &Caller::onFail};
        GameService::HttpPost("lobby/out/x", {}, {&caller, &Caller::onDone}, local);
        finish();
        EXPECT_EQ(caller.seen, c.seen) << c.name;
        EXPECT_EQ(host.toasts, c.toasts) << c.name;
    }
    host.toasts.clear();
    // 0x0a opens field 1 as a length-delimited value and 0x7f declares 127 bytes, but three
    // follow, so parsing fails. "cut" is a literal of its own because its c is a hex digit and
    // would be taken into the \x7f escape.
    reply(200, varint(1) + "\x0a\x7f" + "cut");
    GameService::HttpPost<google::protobuf::StringValue>("lobby/out/x", {}, {&caller, &Caller::onText});
    finish();
    EXPECT_EQ(host.toasts, std::vector<std::string>{"T:NET_REPLY_UNREADABLE"}) << "a garbled message";
}

TEST_F(GameServiceTest, ScalarResultsAndEmptyBodies) {
    reply(200, varint(1) + varint(1));
    GameService::HttpPost<bool>("lobby/out/dev", {}, {&caller, &Caller::onFlag});
    finish();
    // -5 is widened to 64 bits before it is written, which is how protobuf encodes a negative
    // int32; the reader has to narrow it back.
    reply(200, varint(1) + varint(static_cast<uint64_t>(-5)));
    GameService::HttpPost<int32_t>("lobby/out/buy", {}, {&caller, &Caller::onNumber});
    finish();
    // Nothing follows the code: an empty message is valid protobuf, so the callback gets a
    // StringValue with an empty value.
    reply(200, varint(1));
    GameService::HttpPost<google::protobuf::StringValue>("lobby/out/m", {}, {&caller, &Caller::onText});
    finish();
    EXPECT_EQ(caller.seen, (std::vector<std::string>{"flag:true", "number:-5", "text:"}));

    caller.seen.clear();
    // The reply is still the lone code 1; a bool needs a second varint, so what was an empty
    // message above is a cut reply here.
    GameService::HttpPost<bool>("lobby/out/dev", {}, {&caller, &Caller::onFlag}, {&caller, &Caller::onFail});
    finish();
    reply(200, "");
    GameService::HttpPost("lobby/out/dev", {}, {&caller, &Caller::onDone}, {&caller, &Caller::onFail});
    finish();
    // A cut number and an empty body: the player's text, the details in the log.
    EXPECT_EQ(caller.seen,
              (std::vector<std::string>{"fail:0:T:NET_REPLY_UNREADABLE", "fail:0:T:NET_REPLY_UNREADABLE"}));
}

TEST(TransportRetry, ALoadIsAskedAgainASecondLaterAtTheSoonestAndARefusalNever) {
    pushkit::useSteppedClock();
    RecordingHost host;
    Caller caller;
    int asked = 0;
    // The sample tables wait 0 s: the load was asked again from within its own failure, every frame.
    EXPECT_TRUE(Tavrel::retryAfterTransportFailure(ResultCode::FAIL, {&caller, [&asked] { ++asked; }}));
    EXPECT_EQ(asked, 0);
    // 50 frames are about 0.83 s and 70 about 1.17 s, so the retry falls on the far side of one
    // second.
    pushkit::pumpFrames(50);
    EXPECT_EQ(asked, 0);
    pushkit::pumpFrames(20);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(Tavrel::retryAfterTransportFailure(ResultCode::SERVER_ERROR, {&caller, [&asked] { ++asked; }}));
    pushkit::pumpFrames(70);
    EXPECT_EQ(asked, 1);
}

// A call still waiting for its reply when the game starts over answers no one: neither its callback nor the toast
// of its refusal reaches the next start, and the next start's calls go on.
TEST_F(GameServiceTest, ACallInFlightAcrossAStartOverAnswersNoOne) {
    std::promise<void> release;
    // Both slow requests wait on copies of one shared future, so a single set_value lets them both
    // go.
    std::shared_future<void> released = release.get_future().share();
    struct Release {
        std::promise<void>& promise;
        // Covers an early return from a failed ASSERT, which would leave the responder waiting. On
        // the normal path the promise has been set already, and the second set_value throws the
        // future_error caught here.
        ~Release() {
            try {
                promise.set_value();
            } catch (const std::future_error&) {
            }
        }
    } releaseAtTheEnd{release};
    server.setResponder([released](const auto& request) {
        if (request.path.find("slow") != std::string::npos) released.wait();
        return Reply{200, request.path.find("slow") != std::string::npos ? refusal(17, "") : varint(1)};
    });
    // Stays alive to the end of the test, so an empty record means that no callback ran, not that
    // its object had gone.
    Caller earlier;
    GameService::HttpPost("lobby/out/slow", {}, {&earlier, &Caller::onDone}, {&earlier, &Caller::onFail});
    // Has no failure handler, so its refusal with code 17 would be shown as a toast if it were
    // delivered.
    GameService::HttpPost("lobby/out/slow", {}, {&earlier, &Caller::onDone});
    // Both requests must have reached the server first; otherwise the start-over might end calls
    // that were never on the wire.
    ASSERT_TRUE(pushkit::pumpUntil([&] { return server.seen().size() == 2; }));

    engine::startOver();
    EXPECT_EQ(HttpService::Instance().inFlight(), 0u);
    release.set_value();
    pushkit::useSteppedClock();
    GameService::HttpPost("lobby/out/next", {}, {&caller, &Caller::onDone});
    finish();
    for (int frame = 0; frame < 30; ++frame) engine::World::instance().frame();
    EXPECT_EQ(caller.seen, std::vector<std::string>{"done"});
    EXPECT_TRUE(earlier.seen.empty());
    EXPECT_TRUE(host.toasts.empty()) << "an ended run's refusal was toasted in the next";
}

TEST(NetWaitingOverlay, CountsShowsAndTheSafetyTimer) {
    pushkit::useSteppedClock();
    NetWaitingUI& overlay = NetWaitingUI::getInstance();
    overlay.Show();
    overlay.Show();
    overlay.Hide();
    EXPECT_TRUE(overlay.maskVisible());
    overlay.Hide();
    EXPECT_FALSE(overlay.maskVisible());
    // A hide without a matching show leaves the count at 0; below that, the next Show would only
    // bring it back to 0 and show nothing.
    overlay.Hide();
    EXPECT_EQ(overlay.refCount(), 0);

    // One request that is never answered: the overlay goes 10.5 s after Show.
    overlay.Show();
    for (int i = 0; i < 60 * 10; ++i) engine::World::instance().frame();
    EXPECT_TRUE(overlay.IsShow());
    // The 600 frames above are 10 s; 40 more make about 10.67 s, past the limit.
    for (int i = 0; i < 40; ++i) engine::World::instance().frame();
    EXPECT_FALSE(overlay.IsShow());

    // Hidden by CanShow(false): the count rises but no timer starts.
    overlay.CanShow(false);
    overlay.Show();
    // 720 frames are 12 s, longer than the 10.5 s after which a running timer would have cleared
    // the wait.
    for (int i = 0; i < 60 * 12; ++i) engine::World::instance().frame();
    EXPECT_TRUE(overlay.IsShow());
    EXPECT_FALSE(overlay.animationVisible());
}

TEST(NetWaitingOverlay, StartingOverLeavesNoWaitAndTheOverlayFreeToShow) {
    NetWaitingUI& overlay = NetWaitingUI::getInstance();
    overlay.CanShow(false);
    overlay.Show();
    overlay.Show();
    engine::startOver();
    EXPECT_EQ(overlay.refCount(), 0);
    EXPECT_FALSE(overlay.IsShow());
    EXPECT_FALSE(overlay.maskVisible());
    pushkit::useSteppedClock();
    overlay.Show();
    for (int i = 0; i < 40; ++i) engine::World::instance().frame();
    EXPECT_TRUE(overlay.animationVisible()) << "a wait of the new start shows its animation again";
    overlay.Hide();
    EXPECT_FALSE(overlay.IsShow()) << "one hide ends the one wait of the new start";
}

TEST(HttpServiceLog, SecretQueryValuesAreMasked) {
    EXPECT_EQ(HttpService::redactUrl("http://h/p?uid=1&token=abc&sign=f00#x"), "http://h/p?uid=1&token=***&sign=***#x");
    EXPECT_EQ(HttpService::redactUrl("http://h/token/path"), "http://h/token/path");
    // Names match whatever their case, and Access_Token counts as a token while signal is not
    // taken for sign. An empty pair is kept, and an empty value is masked too.
    EXPECT_EQ(HttpService::redactUrl("http://h/p?Access_Token=a&&PASSWORD=b&signal=c&token="),
              "http://h/p?Access_Token=***&&PASSWORD=***&signal=c&token=***");
    EXPECT_EQ(HttpService::redactUrl("http://h/p?token"), "http://h/p?token");
}

}  // namespace
