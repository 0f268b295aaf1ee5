#include "StandinControl.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace standin {

using json = nlohmann::json;

// How long an order may take to be answered. On a machine loaded far past its cores (a CI host running many
// sanitized monkeys side by side) a stand-in busy with the client's calls answered some orders after more than
// ten seconds, and the run ended as if the stand-in were gone.
constexpr time_t kControlTimeoutSeconds = 60;
constexpr time_t kConnectTimeoutSeconds = 10;
// A connection refused or not made sent nothing, so the order is sent again, after a growing pause: a stand-in
// whose listen queue is full for a moment is not one that is gone.
constexpr int kConnectTries = 5;
constexpr auto kFirstPause = std::chrono::milliseconds(200);
// An order answered this late is told on stderr, so a run that slows shows where.
constexpr auto kSlowOrder = std::chrono::seconds(5);
// The library refuses a form body (application/x-www-form-urlencoded) over 8192 bytes before the stand-in sees it;
// the stand-in reads its fields from any body, so the orders go as plain bytes, up to its own limit.
constexpr const char* kOrderType = "application/octet-stream";

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

namespace {
// The client takes a scheme, host and port only: "http://127.0.0.1:PORT/", as addresses are often written,
// would leave it unable to reach anything.
std::string withoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}
}  // namespace

StandinControl::StandinControl(std::string base)
    : client_(std::make_unique<httplib::Client>(withoutTrailingSlash(std::move(base)))) {
    client_->set_read_timeout(kControlTimeoutSeconds, 0);
    client_->set_write_timeout(kControlTimeoutSeconds, 0);
    client_->set_connection_timeout(kConnectTimeoutSeconds, 0);
}

StandinControl::~StandinControl() = default;

std::string StandinControl::call(const std::string& verb, const FormFields& fields) {
    const std::string body = encodeForm(fields);
    const auto started = std::chrono::steady_clock::now();
    auto send = [&] { return client_->Post(("/_control/" + verb).c_str(), body, kOrderType); };
    httplib::Result result = send();
    auto pause = kFirstPause;
    for (int attempt = 1;
         attempt < kConnectTries && !result &&
         (result.error() == httplib::Error::Connection || result.error() == httplib::Error::ConnectionTimeout);
         ++attempt) {
        std::this_thread::sleep_for(pause);
        pause *= 2;
        result = send();
    }
    const auto took = std::chrono::steady_clock::now() - started;
    if (took >= kSlowOrder)
        std::cerr << "stand-in: the order " << verb << " took "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    if (!result) throw ControlError("stand-in unreachable for " + verb + ": " + httplib::to_string(result.error()));
    if (result->status != 200) {
        std::string what;
        try {
            what = json::parse(result->body).at("error").get<std::string>();
        } catch (const std::exception&) {
            what = result->body;
        }
        // A refusal without a text of its own still says what refused it.
        if (what.empty()) what = verb + " answered HTTP " + std::to_string(result->status);
        throw ControlError(what);
    }
    return result->body;
}

void StandinControl::reply(std::string_view path, std::string_view rule) {
    call("reply", {{"path", std::string(path)}, {"rule", std::string(rule)}});
}

void StandinControl::fail(std::string_view path, uint32_t code, std::string_view message) {
    reply(path, "fail " + std::to_string(code) + " " + quoteText(message));
}

void StandinControl::drop(std::string_view path) { reply(path, "drop"); }

std::map<std::string, int64_t> StandinControl::account(std::string_view uid, const std::vector<std::string>& names) {
    FormFields fields = {{"uid", std::string(uid)}};
    for (const std::string& name : names) fields.emplace_back("name", name);
    auto body = json::parse(call("account", fields));
    std::map<std::string, int64_t> out;
    for (auto& [name, value] : body.at("values").items()) out[name] = value.get<int64_t>();
    return out;
}

void StandinControl::clear(std::string_view path) { call("clear", {{"path", std::string(path)}}); }

int StandinControl::push(int32_t code, std::string_view message, std::string_view uid) {
    FormFields fields = {{"uid", std::string(uid)}, {"code", std::to_string(code)}, {"message", std::string(message)}};
    return json::parse(call("push", fields)).at("sent").get<int>();
}

void StandinControl::disconnect(std::string_view uid, bool halt) {
    call("disconnect", {{"uid", std::string(uid)}, {"halt", halt ? "1" : "0"}});
}

std::vector<RecordedRequest> StandinControl::requests(int64_t since) {
    json reply = json::parse(call("requests", {{"since", std::to_string(since)}}));
    std::vector<RecordedRequest> out;
    for (const auto& item : reply.at("requests")) {
        RecordedRequest request;
        request.seq = item.at("seq").get<int64_t>();
        request.method = item.at("method").get<std::string>();
        request.path = item.at("path").get<std::string>();
        request.code = item.value("code", int64_t{0});
        for (const auto& pair : item.at("fields")) {
            request.fields.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
        }
        request.answer = item.value("answer", std::string());
        out.push_back(std::move(request));
    }
    return out;
}

StandinStatus StandinControl::status() {
    json reply = json::parse(call("status", {}));
    StandinStatus status;
    status.http = reply.at("http").get<uint16_t>();
    status.tcp = reply.at("tcp").get<uint16_t>();
    status.kcp = reply.at("kcp").get<uint16_t>();
    status.legacy = reply.at("legacy").get<uint16_t>();
    status.inFlight = reply.at("inFlight").get<int>();
    status.last = reply.at("last").get<int64_t>();
    status.now = reply.at("now").get<int64_t>();
    status.pushed = reply.value("pushed", int64_t{0});
    return status;
}

int64_t StandinControl::advanceClock(int64_t seconds) {
    return json::parse(call("clock", {{"advance", std::to_string(seconds)}})).at("now").get<int64_t>();
}

void StandinControl::stopClock(bool stop) { call("clock", {{"stop", stop ? "1" : "0"}}); }

void StandinControl::faults(uint64_t seed, double rate) {
    call("faults", {{"seed", std::to_string(seed)}, {"rate", std::to_string(rate)}});
}

void StandinControl::defaults(bool on) { call("defaults", {{"on", on ? "1" : "0"}}); }

std::vector<std::string> StandinControl::unanswered() {
    return json::parse(call("unanswered", {})).at("paths").get<std::vector<std::string>>();
}

void StandinControl::reset() { call("reset", {}); }

void StandinControl::stop() { call("stop", {}); }

}  // namespace standin
