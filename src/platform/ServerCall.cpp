#include "platform/ServerCall.h"

#include <google/protobuf/io/coded_stream.h>

#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"

namespace platform {

std::optional<ServerReply> parseServerReply(const std::vector<uint8_t>& body) {
    google::protobuf::io::CodedInputStream in(body.data(), static_cast<int>(body.size()));
    uint32_t code = 0;
    if (!in.ReadVarint32(&code)) return std::nullopt;
    ServerReply reply;
    reply.code = code;
    auto offset = static_cast<size_t>(in.CurrentPosition());
    if (code == 1) {
        reply.payload.assign(body.begin() + static_cast<std::ptrdiff_t>(offset), body.end());
        return reply;
    }
    // A refusal carries its message as one length-delimited text; a bare code has none.
    uint32_t length = 0;
    if (offset < body.size() && in.ReadVarint32(&length)) in.ReadString(&reply.payload, static_cast<int>(length));
    return reply;
}

// One text, as the request layer reads a text result: its length as a varint, then its bytes.
std::optional<std::string> readStringValue(const std::string& payload) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(payload.data()),
                                              static_cast<int>(payload.size()));
    uint32_t length = 0;
    std::string text;
    if (!in.ReadVarint32(&length) || !in.ReadString(&text, static_cast<int>(length))) return std::nullopt;
    return text;
}

namespace ServerCall {

namespace {
std::function<Tavrel::HttpForm()>& provider() {
    static std::function<Tavrel::HttpForm()> p;
    return p;
}
}  // namespace

// One game-server address for the whole client: the request layer's.
void setHostAddress(std::string address) { GameService::SetHostAddress(address); }
const std::string& hostAddress() { return GameService::GetHostAddress(); }
void setCommonFields(std::function<Tavrel::HttpForm()> p) { provider() = std::move(p); }
Tavrel::HttpForm commonFields() { return provider() ? provider()() : Tavrel::HttpForm{}; }

std::string userId() {
    for (auto& [name, value] : commonFields())
        if (name == "uid") return value.text();
    return {};
}

std::string join(const std::string& base, const std::string& path) {
    if (base.empty()) return path;
    bool slashBase = base.back() == '/';
    bool slashPath = !path.empty() && path.front() == '/';
    if (slashBase && slashPath) return base + path.substr(1);
    if (!slashBase && !slashPath) return base + "/" + path;
    return base + path;
}

void postFullUrl(const std::string& url, const Tavrel::HttpForm& form, Done done) {
    Tavrel::HttpService::Instance().postBytes(url, form, [done](std::optional<std::vector<uint8_t>> body) {
        ServerReply reply;
        if (!body) {
            reply.transportFailed = true;
        } else if (auto parsed = parseServerReply(*body)) {
            reply = std::move(*parsed);
        }
        if (done) done(reply);
    });
}

void post(const std::string& path, const Tavrel::HttpForm& form, Done done) {
    auto full = commonFields();
    full.insert(full.end(), form.begin(), form.end());
    postFullUrl(join(hostAddress(), path), full, std::move(done));
}

}  // namespace ServerCall
}  // namespace platform
