#include "engine/net/HttpClient.h"
#include "engine/net/HttpInProcess.h"
#include "engine/net/HttpPolling.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {

constexpr auto kDefaultWhole = std::chrono::seconds(20);
constexpr auto kDefaultConnect = std::chrono::seconds(10);

// Main-thread use only in practice, but atomic so that a client on another thread cannot tear it.
std::atomic<size_t> everywhere{0};
std::atomic<std::chrono::milliseconds::rep> pollWaitMs{0};
std::atomic<std::chrono::steady_clock::rep> pollWaitedTicks{0};
std::atomic<std::uint64_t> answeredEverywhere{0};

// Set by a test driver before any transfer starts; main thread only.
HttpInProcessAnswer& inProcess() {
    static HttpInProcessAnswer answer;
    return answer;
}

// The verdict on a reply, from the wire or made in the process: a body past its bound, a failed transfer or a
// failing status fail it.
void judge(HttpResult& result, bool tooLong, size_t maxBody, std::string transferError) {
    if (tooLong) {
        result.body.clear();
        result.error = "the reply is longer than " + std::to_string(maxBody) + " bytes";
    } else if (!transferError.empty()) {
        result.error = std::move(transferError);
    } else if (result.status >= 400) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
}

void initialiseCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!done) throw std::runtime_error("the HTTP library could not start");
}

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

void appendEscaped(std::string& out, const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

struct HttpClient::Impl {
    struct Transfer {
        std::uint64_t started = 0;  // start order, for callbacks in the order of their requests
        CURL* easy = nullptr;
        curl_mime* mime = nullptr;
        std::string body;
        std::vector<uint8_t> reply;
        size_t maxBody = kHttpMaxBodyBytes;
        bool tooLong = false;
        char error[CURL_ERROR_SIZE] = {};
        Done done;
    };

    // Refusing the bytes (a count other than theirs) ends the transfer with a write error.
    static size_t appendBody(char* data, size_t size, size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        if (bytes > transfer.maxBody - transfer.reply.size()) {
            transfer.tooLong = true;
            return 0;
        }
        transfer.reply.insert(transfer.reply.end(), data, data + bytes);
        return bytes;
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextStart = 0;
    // Transfers curl reports done, kept for the next poll when a wait moved them on.
    std::vector<CURLMsg> done;
    // Transfers answered in the process, waiting for the next poll.
    struct Answered {
        std::uint64_t started = 0;
        Done done;
        HttpResult result;
    };
    std::vector<Answered> answered;
    std::chrono::milliseconds whole = kDefaultWhole;
    std::chrono::milliseconds connect = kDefaultConnect;
    // Counts cancelAll(), so that a poll handing over replies stops when a callback cancels the rest; shared, so
    // that the poll still reads it when a callback ends the client.
    std::shared_ptr<std::uint64_t> cancels = std::make_shared<std::uint64_t>(0);

    Impl() {
        initialiseCurlOnce();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("the HTTP client could not start");
        std::lock_guard lock(registryMutex());
        registry().insert(this);
    }

    ~Impl() {
        {
            std::lock_guard lock(registryMutex());
            registry().erase(this);
        }
        everywhere -= transfers.size() + answered.size();
        for (auto& [easy, transfer] : transfers) release(*transfer);
        curl_multi_cleanup(multi);
    }

    static std::set<Impl*>& registry() {
        static std::set<Impl*> all;
        return all;
    }
    static std::mutex& registryMutex() {
        static std::mutex m;
        return m;
    }

    // Moves the transfers on and keeps what finished for poll(); the number still on the wire.
    int moveOn() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) done.push_back(*message);
        return running;
    }

    void release(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        if (transfer.mime) curl_mime_free(transfer.mime);
    }

    void configure(Transfer& transfer, const HttpRequest& request) {
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        transfer.maxBody = request.maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(whole.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect.count()));
        switch (request.method) {
            case HttpRequest::Method::Get:
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpRequest::Method::PostForm:
                transfer.body = formEncode(request.form);
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
                break;
            case HttpRequest::Method::PostMultipart: {
                transfer.mime = curl_mime_init(easy);
                curl_mimepart* part = curl_mime_addpart(transfer.mime);
                curl_mime_name(part, request.file.field.c_str());
                curl_mime_filename(part, request.file.fileName.c_str());
                curl_mime_type(part, request.file.contentType.c_str());
                curl_mime_data(part, reinterpret_cast<const char*>(request.file.bytes.data()),
                               request.file.bytes.size());
                curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime);
                break;
            }
        }
    }

    HttpResult resultOf(Transfer& transfer, CURLcode code) {
        HttpResult result;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
        result.body = std::move(transfer.reply);
        std::string error;
        if (code != CURLE_OK) error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
        judge(result, transfer.tooLong, transfer.maxBody, std::move(error));
        return result;
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::setTimeouts(std::chrono::milliseconds whole, std::chrono::milliseconds connect) {
    impl_->whole = whole;
    impl_->connect = connect;
}

void HttpClient::start(HttpRequest request, Done done) {
    if (const HttpInProcessAnswer& answer = inProcess()) {
        HttpAnswer made = answer(request);
        HttpResult result;
        result.status = made.status;
        result.body = std::move(made.body);
        judge(result, result.body.size() > request.maxBodyBytes, request.maxBodyBytes, {});
        impl_->answered.push_back({impl_->nextStart++, std::move(done), std::move(result)});
        ++everywhere;
        return;
    }
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) throw std::runtime_error("the HTTP transfer could not start");
    transfer->done = std::move(done);
    transfer->started = impl_->nextStart++;
    impl_->configure(*transfer, request);
    curl_multi_add_handle(impl_->multi, transfer->easy);
    CURL* key = transfer->easy;
    impl_->transfers.emplace(key, std::move(transfer));
    ++everywhere;
    // Sent now rather than at the next poll, so that a quick reply is there for the next frame: a chain of
    // requests that each wait for the one before costs a frame a link, not two.
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
}

void HttpClient::poll() {
    const auto began = std::chrono::steady_clock::now();
    const auto until = began + std::chrono::milliseconds(pollWaitMs.load());
    bool waited = false;
    while (impl_->moveOn() > 0 && std::chrono::steady_clock::now() < until) {
        int ignored = 0;
        curl_multi_wait(impl_->multi, nullptr, 0, 1, &ignored);
        waited = true;
    }
    if (waited) pollWaitedTicks += (std::chrono::steady_clock::now() - began).count();
    std::vector<CURLMsg> done;
    done.swap(impl_->done);
    // Those that finished by this poll answer in the order they were started, however the replies raced.
    auto startOf = [this](const CURLMsg& m) {
        auto found = impl_->transfers.find(m.easy_handle);
        return found == impl_->transfers.end() ? 0 : found->second->started;
    };
    std::stable_sort(done.begin(), done.end(),
                     [&](const CURLMsg& a, const CURLMsg& b) { return startOf(a) < startOf(b); });
    std::vector<Impl::Answered> finished;
    for (const CURLMsg& message : done) {
        auto found = impl_->transfers.find(message.easy_handle);
        if (found == impl_->transfers.end()) continue;
        Impl::Transfer& transfer = *found->second;
        finished.push_back(
            {transfer.started, std::move(transfer.done), impl_->resultOf(transfer, message.data.result)});
        impl_->release(transfer);
        impl_->transfers.erase(found);
        --everywhere;
    }
    // Answers made in the process join them in their place.
    if (!impl_->answered.empty()) {
        everywhere -= impl_->answered.size();
        for (auto& answered : impl_->answered) finished.push_back(std::move(answered));
        impl_->answered.clear();
        std::stable_sort(finished.begin(), finished.end(),
                         [](const Impl::Answered& a, const Impl::Answered& b) { return a.started < b.started; });
    }
    // Every finished transfer gets its callback even when an earlier one throws, unless one cancels the rest; the
    // first error goes on.
    std::exception_ptr first;
    const std::shared_ptr<std::uint64_t> cancels = impl_->cancels;
    const std::uint64_t before = *cancels;
    answeredEverywhere += finished.size();
    for (auto& item : finished) {
        if (*cancels != before) break;
        try {
            if (item.done) item.done(std::move(item.result));
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

size_t HttpClient::inFlight() const { return impl_->transfers.size() + impl_->answered.size(); }

void HttpClient::cancelAll() {
    ++*impl_->cancels;
    everywhere -= impl_->transfers.size() + impl_->answered.size();
    for (auto& [easy, transfer] : impl_->transfers) impl_->release(*transfer);
    impl_->transfers.clear();
    impl_->answered.clear();
    impl_->done.clear();
}

size_t HttpClient::inFlightEverywhere() { return everywhere; }

bool HttpClient::finishOnTheWireEverywhere(std::chrono::steady_clock::time_point until) {
    std::lock_guard lock(Impl::registryMutex());
    for (;;) {
        int running = 0;
        for (Impl* impl : Impl::registry()) running += impl->moveOn();
        if (running == 0) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        for (Impl* impl : Impl::registry()) {
            int ignored = 0;
            curl_multi_wait(impl->multi, nullptr, 0, 1, &ignored);
        }
    }
}

void answerHttpInProcess(HttpInProcessAnswer answer) { inProcess() = std::move(answer); }

void http::setPollWait(std::chrono::milliseconds limit) { pollWaitMs = limit.count(); }

std::uint64_t http::answered() { return answeredEverywhere.load(); }

std::chrono::steady_clock::duration http::pollWaited() {
    return std::chrono::steady_clock::duration(pollWaitedTicks.load());
}

std::string HttpClient::formEncode(const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        appendEscaped(body, name);
        body += '=';
        appendEscaped(body, value);
    }
    return body;
}

}  // namespace engine
