/*
 * Drives HttpClient against a loopback server, and in one test against answers made within the
 * process. A typical test starts transfers, polls until none is in flight, and compares what the
 * callbacks noted with what was expected or what the server recorded. The callbacks change plain
 * local variables without a lock, which relies on their running inside poll() on the test's own
 * thread. The poll wait and the in-process answerer are set through free functions rather than on
 * a client, so a test that sets one puts it back.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>

#include "engine/net/tests/LoopbackHttpServer.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpInProcess.h"
#include "engine/net/HttpPolling.h"
#include "engine/util/Codec.h"

using namespace engine;

namespace {

// Echoes like its base, except that /broken answers with status 500, /get with three raw bytes and
// /slow only after 800 ms.
class Server : public loopback::LoopbackHttpServer {
  public:
    Server() {
        setResponder([](const Seen& request) {
            Reply reply{200, "ok:" + request.body};
            if (request.path == "/broken") reply.status = 500;
            // The length is given because the bytes hold a zero; taken from the literal alone, the
            // string would end after the first byte.
            if (request.path == "/get") reply.body = std::string("\x01\x00\x02", 3);
            if (request.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(800));
            return reply;
        });
    }
};

// Polls as a frame pump would until every transfer has finished.
void pollUntilDone(HttpClient& client) {
    // Bounded at 1000 rounds of 5 ms, at least five seconds in all, so that a stuck transfer fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 1000 && client.inFlight() > 0; ++frame) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(client.inFlight(), 0u);
}

std::string text(const HttpResult& result) { return std::string(result.body.begin(), result.body.end()); }

TEST(HttpClient, FormEncodingKeepsFieldOrderAndEscapes) {
    // A space becomes "+", while "&" and "=" inside a value become %26 and %3D so that they cannot
    // be read as separators; "é" is escaped as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(HttpClient::formEncode({{"uid", "7"}, {"a b", "x&y=z"}, {"flag", "True"}, {"name", "é"}}),
              "uid=7&a+b=x%26y%3Dz&flag=True&name=%C3%A9");
    EXPECT_EQ(HttpClient::formEncode({}), "");
}

TEST(HttpClient, PostsGetsAndUploadsOverLoopback) {
    Server server;
    HttpClient client;
    std::vector<std::string> seen;
    // The fields go in as b, then a, so a client that sorted them would fail the comparison with
    // "b=2&a=1" below.
    client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"b", "2"}, {"a", "1"}}, {}},
                 [&](HttpResult&& r) { seen.push_back("form " + std::to_string(r.ok) + " " + text(r)); });
    // Finished before the other two start, which fixes the form as the first request on the server
    // and the first note in seen.
    pollUntilDone(client);
    EXPECT_EQ(server.seen().at(0).type, "application/x-www-form-urlencoded");
    client.start({HttpRequest::Method::Get, server.url("/get"), {}, {}},
                 [&](HttpResult&& r) { seen.push_back("get " + std::to_string(r.body.size())); });
    HttpRequest upload{HttpRequest::Method::PostMultipart, server.url("/upload"), {}, {}};
    upload.file = {"picture", "face.png", "image/png", {'P', 'N', 'G'}};
    client.start(upload, [&](HttpResult&& r) { seen.push_back("upload " + text(r)); });
    pollUntilDone(client);
    // Whichever of the two finished first, sorting puts "get 3" before "upload ..."; the form's
    // note keeps its place at the front.
    std::sort(seen.begin() + 1, seen.end());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "form 1 ok:b=2&a=1");
    EXPECT_EQ(seen[1], "get 3");
    // rfind from position 0 can match only at the very start, so this is a prefix test; the echoed
    // multipart text follows it.
    EXPECT_EQ(seen[2].rfind("upload ok:", 0), 0u);
    // The get and the upload run side by side, so either may reach the server first.
    const auto requests = server.seen();
    auto upload_seen =
        std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/upload"; });
    ASSERT_NE(upload_seen, requests.end());
    const std::string multipart = upload_seen->body;
    EXPECT_NE(multipart.find("name=\"picture\"; filename=\"face.png\""), std::string::npos);
    // The blank line between the part's headers and its bytes is matched too, so the content must
    // follow directly after the type.
    EXPECT_NE(multipart.find("Content-Type: image/png\r\n\r\nPNG"), std::string::npos);
}

TEST(HttpClient, FailuresCarryAReason) {
    Server server;
    HttpClient client;
    // Both limits lie well under the 800 ms that /slow sleeps, so that transfer runs out of time,
    // while /broken answers at once.
    client.setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
    std::map<std::string, HttpResult> results;
    for (const std::string path : {"/broken", "/slow"}) {
        client.start({HttpRequest::Method::Get, server.url(path), {}, {}},
                     [&results, path](HttpResult&& r) { results[path] = std::move(r); });
    }
    // Nothing is expected to listen on port 1, so the connection is refused and there is no HTTP
    // status to report, just an error text.
    client.start({HttpRequest::Method::Get, "http://127.0.0.1:1/none", {}, {}},
                 [&](HttpResult&& r) { results["refused"] = std::move(r); });
    pollUntilDone(client);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results["/broken"].ok);
    EXPECT_EQ(results["/broken"].status, 500);
    EXPECT_FALSE(results["/slow"].ok);
    EXPECT_FALSE(results["refused"].ok);
    EXPECT_FALSE(results["refused"].error.empty());
}

TEST(HttpClient, AReplyPastItsBoundFailsAsItIsInflated) {
    loopback::LoopbackHttpServer server;
    server.setResponder([](const loopback::LoopbackHttpServer::Seen& request) {
        if (request.path == "/inflating")  // 1 MB of zeros in a few kilobytes
            return loopback::LoopbackHttpServer::Reply{200, codec::gzipCompress(std::string(1u << 20, '\0')),
                                                       "Content-Encoding: gzip\r\n"};
        return loopback::LoopbackHttpServer::Reply{200, std::string(request.path == "/long" ? 1025 : 1024, 'x')};
    });
    HttpClient client;
    std::map<std::string, HttpResult> results;
    for (const std::string path : {"/inflating", "/long", "/fits"}) {
        HttpRequest request{HttpRequest::Method::Get, server.url(path), {}, {}};
        // For /inflating the bound is 65536 bytes: above the size of the compressed reply but
        // below the 1048576 it inflates to, so only a count of the inflated bytes can refuse it.
        // The other two straddle their bound: 1025 bytes against 1024 must fail, and exactly 1024
        // must pass.
        request.maxBodyBytes = path == "/inflating" ? 64u << 10 : 1024;
        client.start(request, [&results, path](HttpResult&& r) { results[path] = std::move(r); });
    }
    pollUntilDone(client);
    for (const char* path : {"/inflating", "/long"}) {
        EXPECT_FALSE(results[path].ok) << path;
        // A refused reply hands over no part of what had already come in.
        EXPECT_TRUE(results[path].body.empty()) << path;
        EXPECT_NE(results[path].error.find("longer than"), std::string::npos) << results[path].error;
    }
    EXPECT_TRUE(results["/fits"].ok);
    EXPECT_EQ(results["/fits"].body.size(), 1024u);
}

TEST(HttpClient, SequentialRequestsReuseOneConnection) {
    Server server;
    HttpClient client;
    for (int i = 0; i < 5; ++i) {
        client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"i", std::to_string(i)}}, {}}, {});
        // Each transfer ends before the next begins, so its connection is idle and can be taken
        // again; started together, the five could open several. The empty callback shows that a
        // caller may ignore the result.
        pollUntilDone(client);
    }
    EXPECT_EQ(server.seen().size(), 5u);
    EXPECT_EQ(server.connections.load(), 1);
}

TEST(HttpClient, ManyTransfersAtOnceEachFinishOnce) {
    Server server;
    HttpClient client;
    std::vector<int> calls(40, 0);
    for (int i = 0; i < 40; ++i) {
        client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"i", std::to_string(i)}}, {}},
                     [&calls, i](HttpResult&& r) {
                         // Each reply must carry its own index, so a reply given to the wrong
                         // callback leaves a 0 in calls, and a callback run twice leaves a 2.
                         if (r.ok && std::string(r.body.begin(), r.body.end()) == "ok:i=" + std::to_string(i))
                             ++calls[i];
                     });
    }
    pollUntilDone(client);
    EXPECT_EQ(calls, std::vector<int>(40, 1));
}

// A driver in stepped time has each poll wait for the replies to what was sent before it, so that a frame hands
// over the same replies however quick the server was; by default a poll takes only what has come.
TEST(HttpClient, APollWithAWaitHandsOverTheRepliesToWhatWasSentBeforeIt) {
    HttpClient client;
    Server server;
    int answered = 0;
    client.start({HttpRequest::Method::Get, server.url("/slow"), {}, {}}, [&](HttpResult&& r) { answered += r.ok; });
    client.poll();
    EXPECT_EQ(answered, 0) << "a poll without a wait took a reply the server was still sleeping over";
    pollUntilDone(client);
    // The waited time adds up across polls, so the test measures the difference from here.
    const auto waitedBefore = http::pollWaited();
    http::setPollWait(std::chrono::seconds(10));
    client.start({HttpRequest::Method::Get, server.url("/slow"), {}, {}}, [&](HttpResult&& r) { answered += r.ok; });
    client.poll();
    // Put back to no wait before the checks, so that the setting does not reach the tests that
    // follow.
    http::setPollWait(std::chrono::milliseconds(0));
    // One answer came through pollUntilDone, the other from the single poll with a wait.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(client.inFlight(), 0u);
    // The wait is counted, for a driver that times frames without it.
    EXPECT_GE(http::pollWaited() - waitedBefore, std::chrono::milliseconds(400));
}

TEST(HttpClient, CountsTransfersOfEveryClient) {
    Server server;
    // Held by pointer so that the test can destroy it while its transfers are still in flight.
    auto first = std::make_unique<HttpClient>();
    HttpClient second;
    first->start({HttpRequest::Method::Get, server.url("/get"), {}, {}}, {});
    first->start({HttpRequest::Method::Get, server.url("/get"), {}, {}}, {});
    second.start({HttpRequest::Method::Get, server.url("/get"), {}, {}}, {});
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 3u);
    // Polling one client leaves the other's transfers in the count: 3 started, less the one of
    // second, makes 2.
    pollUntilDone(second);
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 2u);
    first.reset();  // transfers ended with their client no longer count
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 0u);
}

TEST(HttpClient, AnswersMadeInTheProcessPassTheWiresChecksAtTheNextPoll) {
    answerHttpInProcess([](const HttpRequest& request) {
        // With parentheses the vector takes a count and a fill value: 1025 bytes of 'x' for /long,
        // one past the bound set below, and 3 for the others.
        HttpAnswer answer{200, std::vector<uint8_t>(request.url == "/long" ? 1025 : 3, 'x')};
        if (request.url == "/broken") answer.status = 500;
        if (request.method == HttpRequest::Method::PostForm) {
            const std::string body = "ok:" + HttpClient::formEncode(request.form);
            answer.body.assign(body.begin(), body.end());
        }
        return answer;
    });
    // Removes the answerer even when the test is left early; otherwise later tests would get these
    // answers instead of reaching their server.
    struct Restore {
        ~Restore() { answerHttpInProcess({}); }
    } restore;
    HttpClient client;
    std::vector<std::string> seen;
    auto note = [&seen](const char* name) {
        return [&seen, name](HttpResult&& r) {
            seen.push_back(std::string(name) + " " + (r.ok ? "ok " + text(r) : r.error));
        };
    };
    for (const char* path : {"/long", "/broken", "/fits"}) {
        HttpRequest request{HttpRequest::Method::Get, path, {}, {}};
        request.maxBodyBytes = 1024;
        client.start(request, note(path));
    }
    client.start({HttpRequest::Method::PostForm, "/form", {{"a", "1"}}, {}}, note("/form"));
    // Nothing answers before the poll, and the transfers count as in flight until then.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(client.inFlight(), 4u);
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 4u);
    client.poll();
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 0u);
    // The answers come in the order of the starts. The size bound and the status check apply as on
    // the wire, so /long and /broken report an error in place of their bytes.
    EXPECT_EQ(seen, (std::vector<std::string>{"/long the reply is longer than 1024 bytes", "/broken HTTP status 500",
                                              "/fits ok xxx", "/form ok ok:a=1"}));
}

// Cancelling ends the run's transfers, on the wire or answered, without their callbacks, also those of the poll under
// way; the client goes on with new transfers.
TEST(HttpClient, CancellingDropsEveryTransferAndItsCallback) {
    Server server;
    HttpClient client;
    std::vector<std::string> seen;
    auto note = [&seen](std::string name) { return [&seen, name](HttpResult&&) { seen.push_back(name); }; };
    client.start({HttpRequest::Method::Get, server.url("/slow"), {}, {}}, note("slow"));
    client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"a", "1"}}, {}}, note("form"));
    // Called before any poll, so neither callback can have run yet, and both counts must drop to
    // zero at once.
    client.cancelAll();
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_EQ(HttpClient::inFlightEverywhere(), 0u);
    // 200 rounds of 5 ms last at least a second, longer than the 800 ms of /slow, so a late reply
    // would have had time to show up.
    for (int frame = 0; frame < 200; ++frame) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(seen.empty()) << "a cancelled transfer answered";

    // Both replies are handed over in one poll; the first one's callback cancels the second.
    http::setPollWait(std::chrono::seconds(10));
    client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"a", "1"}}, {}}, [&](HttpResult&&) {
        seen.push_back("first");
        client.cancelAll();
    });
    client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"a", "2"}}, {}}, note("second"));
    client.poll();
    http::setPollWait(std::chrono::milliseconds(0));
    EXPECT_EQ(seen, std::vector<std::string>{"first"});

    client.start({HttpRequest::Method::Get, server.url("/get"), {}, {}}, note("after"));
    pollUntilDone(client);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "after"}));
}

}  // namespace
