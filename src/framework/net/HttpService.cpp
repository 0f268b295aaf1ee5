/*
 * Wraps one engine::HttpClient for the whole game. Each public call builds a request and gives it
 * to transfer, which logs failures with a masked address and then runs the caller's completion.
 * Completions are driven by poll, registered with NetFrame in the constructor, so nothing is
 * delivered unless frames are being pumped. The calls differ mainly in how they present the result
 * and in whether they run the start and end hooks.
 */
#include "framework/net/HttpService.h"

#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/net/HttpClient.h"
#include "framework/net/NetFrame.h"
#include "framework/net/NetHost.h"

namespace Tavrel {

namespace {
// The game's own text; the start-up table's while the game's texts are not loaded yet.
std::string netErrorText() {
    // A lookup that returns the key itself counts as missing, which selects the start-up table.
    constexpr const char* kKey = "NET_ERROR";
    std::string text = NetHost::get().text(kKey);
    return text != kKey ? text : NetHost::get().versionText(kKey);
}

std::string bodyText(const std::vector<uint8_t>& body) { return std::string(body.begin(), body.end()); }

}  // namespace

// The second static registers the cancel hook once, on the first call, after the instance it
// refers to has been built.
HttpService& HttpService::Instance() {
    static HttpService instance;
    // The calls of an ended run answer no one: their callbacks hold what that run made.
    static const bool named = engine::onStartOver([] { instance.client_->cancelAll(); });
    (void)named;
    return instance;
}

HttpService::HttpService() : client_(std::make_unique<engine::HttpClient>()) {
    // 20 and 10 seconds; both follow from kTimeoutSeconds.
    client_->setTimeouts(std::chrono::seconds(kTimeoutSeconds), std::chrono::seconds(kTimeoutSeconds / 2));
    NetFrame::registerUpdate("HttpService", [this] { poll(); });
}

size_t HttpService::inFlight() const { return client_->inFlight(); }

void HttpService::poll() { client_->poll(); }

// Masks values and keeps names: "?id=7&token=abc&x=1" becomes "?id=7&token=***&x=1".
std::string HttpService::redactUrl(const std::string& url) {
    // A value named like a secret, after '?' or '&' and up to the next '&' or '#', in one pass: every request
    // logs its address, and a pattern search cost more than the rest of sending it.
    static constexpr std::string_view kSecrets[] = {"token", "sign", "access_token", "password"};
    // The length test comes first so that the '=' lookup stays inside the url. Requiring '=' right
    // after the name keeps "sign" from matching "signature=". Only the url's letters are lowered,
    // so the names in kSecrets must be lower-case.
    auto named = [&url](std::size_t at, std::string_view name) {
        if (url.size() - at <= name.size() || url[at + name.size()] != '=') return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[at + i])) != name[i]) return false;
        return true;
    };
    std::string out;
    out.reserve(url.size());
    for (std::size_t at = 0; at < url.size();) {
        const char c = url[at++];
        out += c;
        if (c != '?' && c != '&') continue;
        // Matching starts right after a separator, so "token" does not cover "access_token", which
        // needs its own entry.
        for (std::string_view name : kSecrets) {
            if (!named(at, name)) continue;
            out.append(url, at, name.size() + 1).append("***");
            // Steps past the name and '='; the scan below then stops on '&' or '#', which the
            // outer loop copies, so a following parameter is checked too.
            at += name.size() + 1;
            while (at < url.size() && url[at] != '&' && url[at] != '#') ++at;
            break;
        }
    }
    return out;
}

void HttpService::transfer(const char* kind, engine::HttpRequest request,
                           std::function<void(engine::HttpResult&&)> done) {
    // Taken before the request is moved into start. The completion keeps kind as a bare pointer,
    // so callers pass string literals.
    const std::string logged = redactUrl(request.url);
    client_->start(std::move(request), [kind, logged, done = std::move(done)](engine::HttpResult&& result) {
        if (!result.ok) engine::log::debug("{}{} error: {}", kind, logged, result.error);
        engine::guarded("HTTP callback", [&] { done(std::move(result)); });
    });
}

void HttpService::get(const std::string& url, HttpStringCallback http_callback) {
    if (on_start_rpc_callback) on_start_rpc_callback();
    engine::log::debug("HttpService get url = {},callback ={}", redactUrl(url), http_callback ? "set" : "none");
    transfer("get url: ", {engine::HttpRequest::Method::Get, url, {}, {}},
             [this, http_callback](engine::HttpResult&& result) {
                 if (result.ok) {
                     // The text is built even without a callback, because the log line uses it.
                     const std::string text = bodyText(result.body);
                     engine::log::debug("HttpService getImpl text = {}", text);
                     if (http_callback) http_callback(text);
                 } else if (http_callback) {
                     http_callback(std::nullopt);
                 }
                 if (on_end_rpc_callback) on_end_rpc_callback();
             });
}

void HttpService::post(const std::string& url, const HttpForm& post_data) {
    // The empty callback drops the reply, but the start and end hooks still run.
    post(url, post_data, HttpStringCallback{});
}

void HttpService::post(const std::string& url, const HttpForm& post_data, HttpStringCallback http_callback) {
    if (on_start_rpc_callback) on_start_rpc_callback();
    transfer("post url: ", {engine::HttpRequest::Method::PostForm, url, toHttpFields(post_data), {}},
             [this, http_callback](engine::HttpResult&& result) {
                 if (http_callback) {
                     // nullopt means the transfer failed; a successful reply with no body arrives
                     // as an empty string.
                     http_callback(result.ok ? std::optional<std::string>(bodyText(result.body)) : std::nullopt);
                 }
                 if (on_end_rpc_callback) on_end_rpc_callback();
             });
}

void HttpService::postBytes(const std::string& url, const HttpForm& post_data, HttpBytesCallback http_callback) {
    if (on_start_rpc_callback) on_start_rpc_callback();
    transfer(
        "post url: ", {engine::HttpRequest::Method::PostForm, url, toHttpFields(post_data), {}},
        [this, http_callback](engine::HttpResult&& result) {
            if (http_callback) {
                // The completion owns the result, so the body is moved to the caller instead of
                // copied.
                http_callback(result.ok ? std::optional<std::vector<uint8_t>>(std::move(result.body)) : std::nullopt);
            }
            if (on_end_rpc_callback) on_end_rpc_callback();
        });
}

// Runs the start hook but not the end hook. The body is passed by reference into the result and
// must be copied if it is needed after the callback returns.
void HttpService::Post(const std::string& url, const HttpForm& post_data, SuccessCallback success_callback,
                       FailCallback fail_callback) {
    if (on_start_rpc_callback) on_start_rpc_callback();
    transfer("post url: ", {engine::HttpRequest::Method::PostForm, url, toHttpFields(post_data), {}},
             [success_callback, fail_callback](engine::HttpResult&& result) {
                 if (result.ok) {
                     if (success_callback) success_callback(result.body);
                 } else if (fail_callback) {
                     // Looked up when the failure arrives, so it uses the texts loaded by then.
                     fail_callback(netErrorText());
                 }
             });
}

void HttpService::uploadImage(const std::string& url, const engine::Picture& image, const std::string& file_name,
                              const std::string& file_type, HttpStringCallback http_callback) {
    engine::HttpRequest request{engine::HttpRequest::Method::PostMultipart, url, {}, {}};
    // The PNG is encoded here, before the transfer starts, so the caller waits for it.
    request.file = {"picture", file_name, file_type, engine::encodePng(image)};
    transfer("upload image url: ", std::move(request), [http_callback](engine::HttpResult&& result) {
        // The server's reply body is dropped; callers tell success from failure by whether there
        // is a value, not by its content.
        if (http_callback) http_callback(result.ok ? std::optional<std::string>(std::string()) : std::nullopt);
    });
}

void HttpService::downloadImage(const std::string& url, DownloadImageCallback download_image_callback) {
    transfer("download image url: ", {engine::HttpRequest::Method::Get, url, {}, {}},
             [download_image_callback](engine::HttpResult&& result) {
                 if (!download_image_callback) return;
                 // A body that does not decode to a picture looks the same to the callback as a
                 // failed transfer: both give nullopt.
                 download_image_callback(result.ok ? engine::decodePicture(result.body) : std::nullopt);
             });
}

}  // namespace Tavrel
