#include <gtest/gtest.h>
#include <asio.hpp>
#include <atomic>
#include <map>
#include <sstream>

#include <thread>

#include "engine/net/HttpClient.h"

using namespace engine;

namespace {

// A small loopback HTTP/1.1 server: keeps connections alive, records what it was sent and counts the
// connections it accepted.
class Server {
  public:
    struct Seen {
        std::string path, type, body;
    };

    Server() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        port = acceptor_.local_endpoint().port();
        thread_ = std::thread([this] { acceptLoop(); });
    }
    ~Server() {
        stopping_ = true;
        std::error_code ignored;
        asio::ip::tcp::socket wake(io_);
        wake.connect(acceptor_.local_endpoint(), ignored);
        thread_.join();
        for (auto& t : workers_) t.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<Seen> seen() {
        std::lock_guard guard(lock_);
        return seen_;
    }

    int port = 0;
    std::atomic<int> connections{0};

  private:
    void acceptLoop() {
        while (true) {
            auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
            std::error_code error;
            acceptor_.accept(*socket, error);
            if (stopping_ || error) return;
            ++connections;
            workers_.emplace_back([this, socket] { serve(*socket); });
        }
    }

    void serve(asio::ip::tcp::socket& socket) {
        asio::streambuf input;
        std::error_code error;
        while (!stopping_) {
            const size_t headEnd = asio::read_until(socket, input, "\r\n\r\n", error);
            if (error) return;
            std::string head(asio::buffers_begin(input.data()), asio::buffers_begin(input.data()) + headEnd);
            input.consume(headEnd);
            Seen request;
            request.path = head.substr(head.find(' ') + 1);
            request.path = request.path.substr(0, request.path.find(' '));
            size_t length = 0;
            std::istringstream lines(head);
            for (std::string line; std::getline(lines, line);) {
                std::string lower = line;
                std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
                if (lower.rfind("content-length:", 0) == 0) length = std::stoul(line.substr(15));
                if (lower.rfind("content-type:", 0) == 0) request.type = line.substr(14, line.size() - 15);
            }
            if (input.size() < length) asio::read(socket, input, asio::transfer_exactly(length - input.size()), error);
            request.body.assign(asio::buffers_begin(input.data()), asio::buffers_begin(input.data()) + length);
            input.consume(length);
            {
                std::lock_guard guard(lock_);
                seen_.push_back(request);
            }
            int status = 200;
            std::string body = "ok:" + request.body;
            if (request.path == "/broken") status = 500;
            if (request.path == "/get") body = std::string("\x01\x00\x02", 3);
            if (request.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(800));
            const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                      " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            asio::write(socket, asio::buffer(reply), error);
            if (error) return;
        }
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> workers_;
    std::mutex lock_;
    std::vector<Seen> seen_;
};

// Polls as a frame pump would until every transfer has finished.
void pollUntilDone(HttpClient& client) {
    for (int frame = 0; frame < 1000 && client.inFlight() > 0; ++frame) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(client.inFlight(), 0u);
}

std::string text(const HttpResult& result) { return std::string(result.body.begin(), result.body.end()); }

TEST(HttpClient, FormEncodingKeepsFieldOrderAndEscapes) {
    EXPECT_EQ(HttpClient::formEncode({{"uid", "7"}, {"a b", "x&y=z"}, {"flag", "True"}, {"name", "é"}}),
              "uid=7&a+b=x%26y%3Dz&flag=True&name=%C3%A9");
    EXPECT_EQ(HttpClient::formEncode({}), "");
}

TEST(HttpClient, PostsGetsAndUploadsOverLoopback) {
    Server server;
    HttpClient client;
    std::vector<std::string> seen;
    client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"b", "2"}, {"a", "1"}}, {}},
                 [&](HttpResult&& r) { seen.push_back("form " + std::to_string(r.ok) + " " + text(r)); });
    pollUntilDone(client);
    EXPECT_EQ(server.seen().at(0).type, "application/x-www-form-urlencoded");
    client.start({HttpRequest::Method::Get, server.url("/get"), {}, {}},
                 [&](HttpResult&& r) { seen.push_back("get " + std::to_string(r.body.size())); });
    HttpRequest upload{HttpRequest::Method::PostMultipart, server.url("/upload"), {}, {}};
    upload.file = {"picture", "face.png", "image/png", {'P', 'N', 'G'}};
    client.start(upload, [&](HttpResult&& r) { seen.push_back("upload " + text(r)); });
    pollUntilDone(client);
    std::sort(seen.begin() + 1, seen.end());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "form 1 ok:b=2&a=1");
    EXPECT_EQ(seen[1], "get 3");
    EXPECT_EQ(seen[2].rfind("upload ok:", 0), 0u);
    const std::string multipart = server.seen().at(2).body;
    EXPECT_NE(multipart.find("name=\"picture\"; filename=\"face.png\""), std::string::npos);
    EXPECT_NE(multipart.find("Content-Type: image/png\r\n\r\nPNG"), std::string::npos);
}

TEST(HttpClient, FailuresCarryAReason) {
    Server server;
    HttpClient client;
    client.setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
    std::map<std::string, HttpResult> results;
    for (const std::string path : {"/broken", "/slow"}) {
        client.start({HttpRequest::Method::Get, server.url(path), {}, {}},
                     [&results, path](HttpResult&& r) { results[path] = std::move(r); });
    }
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

TEST(HttpClient, SequentialRequestsReuseOneConnection) {
    Server server;
    HttpClient client;
    for (int i = 0; i < 5; ++i) {
        client.start({HttpRequest::Method::PostForm, server.url("/form"), {{"i", std::to_string(i)}}, {}}, {});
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
                         if (r.ok && std::string(r.body.begin(), r.body.end()) == "ok:i=" + std::to_string(i))
                             ++calls[i];
                     });
    }
    pollUntilDone(client);
    EXPECT_EQ(calls, std::vector<int>(40, 1));
}

}  // namespace
