/*
 * Runs HTTP downloads on one shared libcurl multi handle, advanced by a hook in the world's update
 * phase. Each WebRequest owns its Impl, and the pool refers to it only weakly, by curl handle. A
 * transfer ends through finish, called by pollAll on completion or by the destructor as a cancel.
 * Results therefore appear only after a poll, and the shared pool and counters have no locking, so
 * use stays on the main thread.
 */
#include "update/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "engine/core/World.h"
#include "platform/AppInfo.h"

namespace Tavrel {

struct WebRequest::Impl {
    std::string url;
    CURL* easy = nullptr;
    bool done = false;
    std::string error;
    std::vector<uint8_t> body;
    int64_t length = 0;
};

namespace {
constexpr long kConnectTimeoutMs = 15000;
size_t liveRequests = 0;  // main thread only
long stallSeconds = WebRequest::kStallSeconds;

struct Pool {
    CURLM* multi = nullptr;
    // Weak, so a listed transfer does not keep its request's data alive; finish removes the entry.
    std::map<CURL*, std::weak_ptr<WebRequest::Impl>> running;
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // The hook is added with the pool, on the first call of pool(), and only once.
        engine::World::instance().addHook(engine::Phase::Update, "WebRequest", [] { WebRequest::pollAll(); });
    }
};
Pool& pool() {
    static Pool p;
    return p;
}

size_t onBytes(char* data, size_t size, size_t count, void* user) {
    auto* impl = static_cast<WebRequest::Impl*>(user);
    impl->body.insert(impl->body.end(), data, data + size * count);
    // Must equal the number of bytes received; libcurl treats any other value as a write error and
    // aborts the transfer.
    return size * count;
}

void finish(WebRequest::Impl& impl, std::string error) {
    impl.done = true;
    impl.error = std::move(error);
    // A request without a handle has nothing to release. Otherwise the handle must leave the multi
    // handle before its cleanup, and the null set at the end stops the destructor from finishing
    // it twice.
    if (!impl.easy) return;
    curl_multi_remove_handle(pool().multi, impl.easy);
    pool().running.erase(impl.easy);
    curl_easy_cleanup(impl.easy);
    impl.easy = nullptr;
}
}  // namespace

WebRequest::WebRequest(std::string url) : impl_(std::make_shared<Impl>()) {
    ++liveRequests;
    impl_->url = std::move(url);
    // A refused address still gives a usable object, done at once with an error, so callers need
    // no separate case.
    if (!platform::isWebUrl(impl_->url)) {
        impl_->done = true;
        impl_->error = "unsupported address";
        return;
    }
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, impl_->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so they need the same restriction to http and https as the first
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    // Aborts when the speed stays below 1 byte a second for stallSeconds. There is no limit on
    // total time, so a slow but moving download may continue.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBytes);
    // A raw pointer, valid because the destructor detaches the handle before the Impl is released.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, impl_.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    impl_->easy = easy;
    pool().running[easy] = impl_;
    curl_multi_add_handle(pool().multi, easy);
}

WebRequest::~WebRequest() {
    --liveRequests;
    if (impl_->easy) finish(*impl_, "cancel");
}

const std::string& WebRequest::url() const { return impl_->url; }
bool WebRequest::isDone() const { return impl_->done; }
const std::string& WebRequest::error() const { return impl_->error; }
int64_t WebRequest::downloadedBytes() const { return static_cast<int64_t>(impl_->body.size()); }
float WebRequest::progress() const {
    // A finished request reports 1 even if the server gave no length. While running, 300 of 1200
    // bytes give 0.25, and an unknown length gives 0.
    if (impl_->done && impl_->error.empty()) return 1.f;
    if (impl_->length <= 0) return 0.f;
    return std::min(1.f, static_cast<float>(impl_->body.size()) / static_cast<float>(impl_->length));
}
const std::vector<uint8_t>& WebRequest::data() const { return impl_->body; }
// Leaves the body empty, so data() and downloadedBytes() show nothing afterwards.
std::vector<uint8_t> WebRequest::takeData() { return std::move(impl_->body); }

size_t WebRequest::inFlight() { return pool().running.size(); }

// Counts living WebRequest objects, including finished ones, whereas inFlight counts only
// transfers not yet finished.
size_t WebRequest::outstanding() { return liveRequests; }

// Read when a request is constructed, so running transfers keep their old limit.
void WebRequest::setStallSeconds(long seconds) { stallSeconds = seconds; }

// Blocks until no transfer is active or the time is up, advancing them at least once. It does not
// collect results: isDone changes only at the next pollAll.
bool WebRequest::finishOnTheWire(std::chrono::steady_clock::time_point until) {
    auto& p = pool();
    if (p.running.empty()) return true;
    for (;;) {
        int active = 0;
        curl_multi_perform(p.multi, &active);
        if (active == 0) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        int ignored = 0;
        // Waits up to 1 ms for network activity between rounds.
        curl_multi_wait(p.multi, nullptr, 0, 1, &ignored);
    }
}

void WebRequest::pollAll() {
    auto& p = pool();
    if (p.running.empty()) return;
    int active = 0;
    curl_multi_perform(p.multi, &active);
    for (auto& [easy, weak] : p.running) {
        auto impl = weak.lock();
        curl_off_t length = -1;
        // Without a known length the stored one stays 0, which progress() reads as unknown.
        if (impl && curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            impl->length = length;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(p.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = p.running.find(msg->easy_handle);
        if (it == p.running.end()) continue;
        auto impl = it->second.lock();
        if (!impl) continue;
        long status = 0;
        // Status and error text are gathered before finish, because removing the handle there
        // invalidates msg.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // To libcurl a 404 is a successful transfer, so statuses from 400 up are turned into
        // errors separately, here "HTTP status 404".
        if (msg->data.result != CURLE_OK)
            error = curl_easy_strerror(msg->data.result);
        else if (status >= 400)
            error = "HTTP status " + std::to_string(status);
        finish(*impl, error);
    }
}

}  // namespace Tavrel
