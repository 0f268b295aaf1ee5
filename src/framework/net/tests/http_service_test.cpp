/*
 * Runs HttpService against a local server on the stepped clock and checks frame counts, picture
 * transfer and failure reporting. Requests are started one after another and their callbacks write
 * into the test's locals; finish then settles, which waits until nothing is on the wire, so the
 * locals must outlive it. The service is one shared instance, and its end hook is the one thing
 * the fixture resets after a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "PushTestKit.h"
#include "RecordingHost.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "framework/net/HttpService.h"

using Tavrel::HttpService;

namespace {

using Reply = loopback::LoopbackHttpServer::Reply;

class HttpServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { pushkit::useSteppedClock(); }
    // The service outlives the test: a hook that holds the test's locals must not reach the next one.
    void TearDown() override { HttpService::Instance().on_end_rpc_callback = nullptr; }
    std::string url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(server.port) + path; }
    void finish() { ASSERT_TRUE(pushkit::settle(0)); }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

// A slow server costs the shared wait no frames: each answer is handled in the first frame after its request, a
// request sent from a callback is waited for as well, and the stepped clock moves on only by the frames run.
TEST_F(HttpServiceTest, ASlowServerCostsTheWaitNoFrames) {
    server.setResponder([](const auto& request) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Reply{200, request.path};
    });
    auto& clock = engine::Clock::instance();
    auto framesRun = [&clock, start = clock.unscaledTime()] {
        // Frames are derived from the clock: elapsed time over the step, rounded because the
        // division may land just beside a whole number.
        return static_cast<int>(std::lround((clock.unscaledTime() - start) / clock.step()));
    };
    std::vector<std::optional<std::string>> got;
    HttpService::Instance().get(url("/first"), [&](auto result) {
        got.push_back(result);
        // Sent while settle is already waiting, so settle must count this request too before it
        // returns.
        HttpService::Instance().get(url("/second"), [&](auto next) { got.push_back(next); });
    });
    ASSERT_TRUE(pushkit::settle(0));
    EXPECT_EQ(got, (std::vector<std::optional<std::string>>{"/first", "/second"}));
    EXPECT_EQ(framesRun(), 2) << "one frame for each answer, however long the server took";
    ASSERT_TRUE(pushkit::settle(3));
    EXPECT_EQ(framesRun(), 5) << "with nothing on the wire the wait runs the frames it is asked for";
    ASSERT_TRUE(pushkit::settle(0));
    EXPECT_EQ(framesRun(), 5);
}

TEST_F(HttpServiceTest, PicturesGoUpAsPngAndComeDownDecoded) {
    // One opaque red pixel and one blue pixel with alpha 128, so a lost alpha channel or swapped
    // colours would show in the comparison.
    engine::Picture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const auto png = engine::encodePng(picture);
    ASSERT_GT(png.size(), 8u);
    // A PNG file opens with the byte 0x89 followed by these three letters.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    server.setResponder([png](const auto& request) {
        if (request.path == "/picture.png") return Reply{200, std::string(png.begin(), png.end())};
        return Reply{200, "stored"};
    });

    std::optional<engine::Picture> downloaded;
    HttpService::Instance().downloadImage(url("/picture.png"), [&](auto result) { downloaded = std::move(result); });
    std::optional<std::string> uploaded;
    HttpService::Instance().uploadImage(url("/upload"), picture, "face.png", "image/png",
                                        [&](auto result) { uploaded = std::move(result); });
    finish();
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->width, 2);
    EXPECT_EQ(downloaded->rgba, picture.rgba);
    EXPECT_EQ(uploaded, std::optional<std::string>(""));  // the empty text, not the reply body
    std::string multipart;
    // The server saw the download as well, so the upload is picked out by its path.
    for (const auto& seen : server.seen())
        if (seen.path == "/upload") multipart = seen.body;
    EXPECT_NE(multipart.find("name=\"picture\"; filename=\"face.png\""), std::string::npos);
}

TEST_F(HttpServiceTest, FailuresReachTheFailureFormsAndTheEndHook) {
    server.setResponder([](const auto&) { return Reply{404, "none"}; });
    int ends = 0;
    // The count of 1 at the end comes from the get alone: the posts and the image download leave
    // it as it was.
    HttpService::Instance().on_end_rpc_callback = [&] { ++ends; };
    // Starts with a value, as picture does below, so nullopt at the end proves that the callback
    // ran.
    std::optional<std::string> text = "unset";
    HttpService::Instance().get(url("/x?token=abc"), [&](auto result) { text = std::move(result); });
    std::string failure;
    HttpService::Instance().Post(url("/y"), {}, {}, [&](const std::string& error) { failure = error; });
    HttpService::Instance().Post(url("/z"), {}, {}, {});
    std::optional<engine::Picture> picture{engine::Picture{}};
    HttpService::Instance().downloadImage(url("/p"), [&](auto result) { picture = std::move(result); });
    finish();
    EXPECT_EQ(text, std::nullopt);
    EXPECT_EQ(failure, "T:NET_ERROR");
    // Hands every key back unchanged instead of with a T: prefix; the failure text then comes from
    // the V: texts.
    struct StartUpTextsOnly : RecordingHost {
        std::string text(const std::string& key) override { return key; }
    } beforeTheGameTexts;
    HttpService::Instance().Post(url("/y"), {}, {}, [&](const std::string& error) { failure = error; });
    finish();
    EXPECT_EQ(failure, "V:NET_ERROR") << "the start-up table until the game's texts are loaded";
    // The fixture's host goes back in before beforeTheGameTexts leaves scope, so the installed
    // pointer does not dangle.
    Tavrel::NetHost::install(&host);
    EXPECT_EQ(picture, std::nullopt);
    EXPECT_EQ(ends, 1);  // get's end hook; Post has none
}

}  // namespace
