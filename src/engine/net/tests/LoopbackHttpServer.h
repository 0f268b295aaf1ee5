#pragma once
// A loopback HTTP server for the tests of the HTTP client and of the layers over it.

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace loopback {

// A small loopback HTTP/1.1 server: keeps connections alive, records what it was sent and counts the
// connections it accepted.
class LoopbackHttpServer {
  public:
    // The method is not kept; path is the whole request target, so a query string would be part of
    // it.
    struct Seen {
        std::string path, type, body;
    };

    // Port 0 lets the system pick a free port, which is read back before the thread starts.
    LoopbackHttpServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        port = acceptor_.local_endpoint().port();
        thread_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackHttpServer() {
        stopping_ = true;
        std::error_code ignored;
        asio::ip::tcp::socket wake(io_);
        // accept blocks without a time limit, so the server connects to itself to wake it;
        // stopping_ must be set before.
        wake.connect(acceptor_.local_endpoint(), ignored);
        // Once this thread has ended nothing adds to open_ or workers_, and workers_ has no lock
        // of its own.
        thread_.join();
        {
            // Clients keep connections alive; end them so the workers return.
            std::lock_guard guard(lock_);
            for (auto& socket : open_) socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        }
        // Joined with the lock released, since a worker may still need it to record a request.
        for (auto& t : workers_) t.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<Seen> seen() {
        std::lock_guard guard(lock_);
        return seen_;
    }

    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;  // more header lines, each ending in "\r\n"
    };
    using Responder = std::function<Reply(const Seen&)>;
    // Answers each request. By default: 200 and "ok:" + the body.
    void setResponder(Responder responder) {
        std::lock_guard guard(lock_);
        respond_ = std::move(responder);
    }

    int port = 0;
    std::atomic<int> connections{0};

  private:
    void acceptLoop() {
        while (true) {
            auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
            std::error_code error;
            acceptor_.accept(*socket, error);
            // Checked before the count, so the destructor's own connection is not counted.
            if (stopping_ || error) return;
            ++connections;
            {
                std::lock_guard guard(lock_);
                open_.push_back(socket);
            }
            workers_.emplace_back([this, socket] { serve(*socket); });
        }
    }

    void serve(asio::ip::tcp::socket& socket) {
        asio::streambuf input;
        std::error_code error;
        while (!stopping_) {
            // read_until may take in bytes past the blank line; they stay in input as the start of
            // the body.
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
                // The name, colon and one space make 14 characters, and getline leaves the "\r":
                // "Content-Type: a/b\r" has 18 characters, and 18 - 15 = 3 gives "a/b".
                if (lower.rfind("content-type:", 0) == 0) request.type = line.substr(14, line.size() - 15);
            }
            if (input.size() < length) asio::read(socket, input, asio::transfer_exactly(length - input.size()), error);
            request.body.assign(asio::buffers_begin(input.data()), asio::buffers_begin(input.data()) + length);
            input.consume(length);
            {
                std::lock_guard guard(lock_);
                seen_.push_back(request);
            }
            Responder respond;
            {
                std::lock_guard guard(lock_);
                // Copied under the lock but called outside it, so a responder that sleeps holds up
                // only its own connection.
                respond = respond_;
            }
            const Reply answer = respond(request);
            const int status = answer.status;
            const std::string& body = answer.body;
            const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                      " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + answer.headers +
                                      "\r\n" + body;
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
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> open_;
    Responder respond_ = [](const Seen& r) { return Reply{200, "ok:" + r.body}; };
};

}  // namespace loopback
