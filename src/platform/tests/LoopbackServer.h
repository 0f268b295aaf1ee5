#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers posts by path with game-reply bodies (result code varint,
// then the result bytes or the message), serves files by path, and records every request with its form fields.

#include <httplib.h>

#include <google/protobuf/message.h>
#include <google/protobuf/wrappers.pb.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_loopback {

struct Recorded {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;  // a post's body as sent, for one that is not a form
    std::string field(const std::string& name) const {
        for (auto& [n, v] : fields)
            if (n == name) return v;
        return {};
    }
};

inline std::string varint(uint32_t v) {
    std::string out;
    do {
        uint8_t b = v & 0x7f;
        v >>= 7;
        out += static_cast<char>(v ? (b | 0x80) : b);
    } while (v);
    return out;
}

inline std::string okBody(const google::protobuf::Message& m) { return varint(1) + m.SerializeAsString(); }
// A text result: code 1, then the text length-delimited, as the game server sends one.
inline std::string okString(const std::string& text) {
    return varint(1) + varint(static_cast<uint32_t>(text.size())) + text;
}
inline std::string failBody(uint32_t code, const std::string& text) {
    return varint(code) + varint(static_cast<uint32_t>(text.size())) + text;
}

class LoopbackServer {
  public:
    using Answer = std::function<std::string(const Recorded&)>;

    LoopbackServer() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Recorded r{req.path.substr(1), {}, req.body};
            for (auto& [k, v] : req.params) r.fields.emplace_back(k, v);
            Answer answer;
            {
                std::lock_guard<std::mutex> g(lock_);
                requests_.push_back(r);
                auto it = answers_.find(r.path);
                if (it != answers_.end()) answer = it->second;
            }
            if (!answer) {
                res.set_content(varint(1), "application/octet-stream");
                return;
            }
            auto body = answer(r);
            if (body == "drop") {
                res.status = 503;
                return;
            }
            res.set_content(body, "application/octet-stream");
        });
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            {
                std::lock_guard<std::mutex> g(lock_);
                requests_.push_back({req.path.substr(1), {}, {}});
                auto it = files_.find(req.path.substr(1));
                if (it == files_.end()) {
                    res.status = 404;
                    return;
                }
                body = it->second;
            }
            res.set_content(body, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void answer(const std::string& path, Answer a) {
        std::lock_guard<std::mutex> g(lock_);
        answers_[path] = std::move(a);
    }
    void answer(const std::string& path, std::string body) {
        answer(path, [body](const Recorded&) { return body; });
    }
    void file(const std::string& path, std::string bytes) {
        std::lock_guard<std::mutex> g(lock_);
        files_[path] = std::move(bytes);
    }
    std::vector<Recorded> requests(const std::string& path = {}) const {
        std::lock_guard<std::mutex> g(lock_);
        std::vector<Recorded> out;
        for (auto& r : requests_)
            if (path.empty() || r.path == path) out.push_back(r);
        return out;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex lock_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::string> files_;
    std::vector<Recorded> requests_;
};

}  // namespace testing_loopback
