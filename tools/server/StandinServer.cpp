#include "StandinServer.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace standin {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

int64_t wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr const char* kLoopback = "127.0.0.1";
// Workers of the HTTP side: more than the connections a client and the driver keep open at once.
constexpr size_t kWorkers = 64;
constexpr int kListenQueue = 128;
constexpr const char* kBinary = "application/octet-stream";
constexpr const char* kJson = "application/json";
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
// The longest body taken: the driver's orders carry whole reply rules and pushes, of up to a push's longest text
// (32767 bytes of Base64) written as a message. A form body (application/x-www-form-urlencoded) is held to the
// library's own 8192 bytes before the stand-in sees it.
constexpr size_t kLongestBody = size_t{16} << 20;
constexpr size_t kLongestFormBody = 8192;
constexpr int kNotFound = 404;
// A dropped call fails in transport, as a server that is down would make it fail.
constexpr int kDropped = 503;
// A refused call: the server's own failure, with a message.
constexpr uint32_t kRefusedCode = 4;
constexpr const char* kRefusedText = "refused";

std::string stripSlash(const std::string& path) { return path.empty() || path[0] != '/' ? path : path.substr(1); }

FormFields queryFields(const std::string& target) {
    size_t mark = target.find('?');
    return mark == std::string::npos ? FormFields{} : parseForm(std::string_view(target).substr(mark + 1));
}

FormFields requestFields(const httplib::Request& request) {
    if (request.is_multipart_form_data()) {
        FormFields fields;
        for (const auto& [name, part] : request.files) {
            if (part.filename.empty())
                fields.emplace_back(name, part.content);
            else
                fields.emplace_back(name,
                                    "<file " + part.filename + ", " + std::to_string(part.content.size()) + " bytes>");
        }
        return fields;
    }
    FormFields fields = queryFields(request.target);
    FormFields body = parseForm(request.body);
    fields.insert(fields.end(), body.begin(), body.end());
    return fields;
}

// A download path stays inside the files folder: no empty, "." or ".." segment, no backslash, no NUL.
std::optional<fs::path> safeFilePath(const fs::path& root, const std::string& path) {
    if (path.empty()) return std::nullopt;
    fs::path out = root;
    std::string_view rest = path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
            return std::nullopt;
        }
        out /= std::string(segment);
    }
    return out;
}

void replyJson(httplib::Response& response, const json& body) { response.set_content(body.dump(), kJson); }

void replyError(httplib::Response& response, int status, const std::string& what) {
    response.status = status;
    replyJson(response, json{{"error", what}});
}

int64_t numberField(const FormFields& fields, std::string_view name, int64_t fallback) {
    auto text = fieldValue(fields, name);
    if (!text || text->empty()) return fallback;
    size_t used = 0;
    int64_t value = std::stoll(*text, &used);
    if (used != text->size()) throw std::invalid_argument(std::string(name) + " is not a number: " + *text);
    return value;
}

// The result code a game reply's body starts with, a varint (0 for a body too short to hold one).
int64_t resultCodeOf(std::string_view body) {
    uint64_t code = 0;
    for (size_t i = 0; i < body.size() && i < 10; ++i) {
        code |= uint64_t(static_cast<unsigned char>(body[i]) & 0x7f) << (7 * i);
        if (!(static_cast<unsigned char>(body[i]) & 0x80)) return static_cast<int64_t>(code);
    }
    return 0;
}

}  // namespace

StandinServer::StandinServer(StandinOptions options) : options_(std::move(options)), accounts_(options_.dataFolder) {
    replies_.loadFolders(options_.replyFolders);
    for (const auto& start : replies_.starts()) {
        if (start.text)
            accounts_.starts().addText(start.uid, start.name, *start.text);
        else
            accounts_.starts().add(start.uid, start.name, start.value);
    }
    accounts_.setSeeder([this](const std::string& uid) { return seedAccount(uid); });
    readCallCounts();
    push_ = options_.pushSide ? std::move(options_.pushSide) : makePushSide();
    http_ = std::make_unique<httplib::Server>();
    // A reply's head and body go out as separate writes; with Nagle's rule the body would wait for the
    // client's delayed acknowledgement of the head, some 40 ms on loopback, as no real game server makes it wait.
    http_->set_tcp_nodelay(true);
    // Each connection holds a worker while it is kept alive between calls (up to five seconds), and the client
    // keeps one open for every transfer it ran side by side: with the library's pool of one worker per core,
    // a burst of start-up calls left the next connection waiting for a worker, a second and more of real time.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    route();
    // Last, so that the clock shows its start once the reply files, which take a while, have been read.
    if (options_.clockStart) startShift_ = *options_.clockStart - wallSeconds();
}

StandinServer::~StandinServer() { stop(); }

void StandinServer::start() {
    int bound = options_.port == 0 ? http_->bind_to_any_port(kLoopback)
                                   : (http_->bind_to_port(kLoopback, options_.port) ? options_.port : -1);
    if (bound <= 0)
        throw std::runtime_error("cannot listen on " + std::string(kLoopback) + ":" + std::to_string(options_.port));
    port_ = static_cast<uint16_t>(bound);
    // The library listens with a queue of five: a client that opens more connections at once than that, as the
    // game does at start-up, had the rest refused until its connect tried again a second later. Listening again
    // on the bound socket only lengthens the queue.
    if (listenSocket_ >= 0) ::listen(listenSocket_, kListenQueue);
    std::string error;
    if (!push_->start(error)) throw std::runtime_error("push side: " + error);
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listenEnded_ = true;
    });
    // A stop before the library's loop has begun is not seen by it, and the loop then never ends: hand out the
    // server only once it runs.
    while (!http_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void StandinServer::stop() {
    {
        std::unique_lock lock(stopMutex_);
        if (stopping_) {
            stopDone_.wait(lock, [this] { return stopped_; });
            return;
        }
        stopping_ = true;
    }
    http_->stop();
    if (thread_.joinable()) thread_.join();
    push_->stop();
    std::lock_guard lock(stopMutex_);
    stopped_ = true;
    stopDone_.notify_all();
}

void StandinServer::wait() {
    std::unique_lock lock(stopMutex_);
    stopDone_.wait(lock, [this] { return stopped_; });
}

std::string StandinServer::baseUrl() const { return "http://" + std::string(kLoopback) + ":" + std::to_string(port_); }

PushSide::Ports StandinServer::pushPorts() const { return push_->ports(); }

std::string StandinServer::portLine() const {
    PushSide::Ports ports = pushPorts();
    return "http=" + std::to_string(port_) + " tcp=" + std::to_string(ports.tcp) + " kcp=" + std::to_string(ports.kcp) +
           " legacy=" + std::to_string(ports.legacy);
}

int64_t StandinServer::nowSeconds() const {
    const int64_t stopped = stoppedAt_.load();
    return (stopped != 0 ? stopped : wallSeconds()) + startShift_ + clockOffset_.load();
}

void StandinServer::stopClock(bool stop) {
    if (!stop) {
        stoppedAt_ = 0;
        return;
    }
    // A clock already stopped stays where it was stopped: stopped again later, it would jump on by the real time
    // between the two orders (a driver's and its client's, a client's start apart).
    int64_t running = 0;
    stoppedAt_.compare_exchange_strong(running, wallSeconds());
}

RenderContext StandinServer::renderContext() const {
    PushSide::Ports ports = pushPorts();
    RenderContext context{nowSeconds(), baseUrl(), ports.tcp, ports.kcp, ports.legacy};
    const int64_t started = started_.load();
    context.startedSeconds = started != 0 ? started : context.nowSeconds;
    return context;
}

int StandinServer::push(const std::string& uid, int32_t code, const Payload& payload) {
    int reached = push_->push(uid, code, renderPushPayload(payload, renderContext()));
    pushesSent_ += reached;
    return reached;
}

void StandinServer::route() {
    http_->Post(R"(/_control/([a-z-]+))", [this](const httplib::Request& request, httplib::Response& response) {
        control(request.matches[1], request, response);
    });
    http_->Get(R"(/_control/([a-z-]+))", [this](const httplib::Request& request, httplib::Response& response) {
        control(request.matches[1], request, response);
    });
    http_->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        answerCall(request, response);
    });
    http_->Get(R"(/.*)",
               [this](const httplib::Request& request, httplib::Response& response) { serveFile(request, response); });
    http_->set_payload_max_length(kLongestBody);
    // A body refused for its length is answered with why, not with the bare status.
    http_->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
            if (response.status != kTooLarge || !response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            const bool form = request.get_header_value("Content-Type") == "application/x-www-form-urlencoded";
            const std::string what =
                "a body of " + request.get_header_value("Content-Length") +
                " bytes is longer than the stand-in takes: " + std::to_string(form ? kLongestFormBody : kLongestBody) +
                " bytes" +
                (form ? " as a form; sent as application/octet-stream, up to " + std::to_string(kLongestBody)
                      : std::string());
            std::cerr << "corvala-server: " << request.path << ": " << what << "\n";
            replyError(response, kTooLarge, what);
            return httplib::Server::HandlerResponse::Handled;
        }));
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        replyError(response, 500, what);
    });
}

void StandinServer::answerCall(const httplib::Request& request, httplib::Response& response) {
    // Counted until the reply and the pushes that follow it are out, so that "nothing in flight" means settled.
    struct Busy {
        StandinServer& server;
        explicit Busy(StandinServer& s) : server(s) { ++server.inFlight_; }
        ~Busy() {
            {
                std::lock_guard lock(server.settleMutex_);
                --server.inFlight_;
            }
            server.settled_.notify_all();
        }
    };
    auto busy = std::make_shared<Busy>(*this);
    std::string path = stripSlash(request.path);
    FormFields fields = requestFields(request);
    const int64_t seq = requests_.add("POST", path, fields);
    int64_t unstarted = 0;
    started_.compare_exchange_strong(unstarted, nowSeconds());
    // The caller's account is held from the choice of the rule to the reply, so its selectors, needs and moves
    // see one state.
    const std::string uid = playerOf(fields);
    std::unique_lock<std::recursive_mutex> accountGuard;
    AccountLookup lookup;
    if (!uid.empty()) {
        accountGuard = accounts_.lock();
        // Made here, before the reply book is asked: a new account reads its start from the book.
        Account& account = accounts_.account(uid);
        lookup = [this, &account](std::string_view name) -> std::optional<int64_t> {
            return accounts_.find(account, name);
        };
    }
    std::optional<ReplyRule> rule = replies_.answer(path, fields, lookup, nowSeconds());
    saveCallCounts();
    noteUnanswered(path, fields, uid, rule);
    Fault fault = faults_.next(path);
    std::string origin = rule ? rule->origin : "empty success";
    requests_.answeredBy(seq, fault == Fault::None ? origin : origin + ", spoilt: " + faultName(fault));
    logCall("POST", path, fields, fault == Fault::None ? origin : origin + ", spoilt: " + faultName(fault));
    if (fault == Fault::Delay) {
        // Other calls go on meanwhile, as they would on a slow network.
        if (accountGuard) accountGuard.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(faults_.delayMs(path)));
        if (!uid.empty()) accountGuard.lock();
        // Late, and then as every other reply that comes.
        if (faults_.atDefaults()) fault = Fault::Defaults;
    }
    if (spoil(fault, rule, response)) return;
    if (!rule) {
        std::string body;
        appendVarint(body, 1);
        response.set_content(body, kBinary);
        requests_.answered(seq, 1);
        return;
    }
    if (rule->action == ReplyRule::Action::Drop) {
        response.status = kDropped;
        return;
    }
    Answer answer;
    try {
        answer = prepare(*rule, fields, uid);
    } catch (const std::exception& e) {
        replyError(response, 500, e.what());
        return;
    }
    requests_.answered(seq, resultCodeOf(answer.body));
    // The account's earlier calls send their pushes before this one replies, as one connection would bring
    // them; other calls go on meanwhile.
    std::shared_ptr<PushTurn> turn = uid.empty() ? nullptr : takePushTurn(uid);
    if (accountGuard) accountGuard.unlock();
    if (turn) turn->await();
    if (answer.pushes.empty()) {
        response.set_content(answer.body, kBinary);
        return;
    }
    // The pushes go out once the reply has been written, as a real server's would follow its reply.
    auto shared = std::make_shared<std::string>(std::move(answer.body));
    response.set_content_provider(
        shared->size(), kBinary,
        [shared](size_t offset, size_t length, httplib::DataSink& sink) {
            sink.write(shared->data() + offset, length);
            return true;
        },
        [this, busy, turn, pushes = std::move(answer.pushes)](bool) { sendPushes(pushes); });
}

std::shared_ptr<StandinServer::PushTurn> StandinServer::takePushTurn(const std::string& uid) {
    std::lock_guard lock(pushOrderMutex_);
    return std::make_shared<PushTurn>(*this, uid, pushOrder_[uid].taken++);
}

void StandinServer::PushTurn::await() {
    std::unique_lock lock(server_.pushOrderMutex_);
    server_.pushOrderMoved_.wait(lock, [this] { return server_.pushOrder_[uid_].done == place_; });
}

StandinServer::PushTurn::~PushTurn() {
    // A turn dropped before its call replied still waits for the earlier ones, so that the order holds.
    await();
    {
        std::lock_guard lock(server_.pushOrderMutex_);
        server_.pushOrder_[uid_].done = place_ + 1;
    }
    server_.pushOrderMoved_.notify_all();
}

bool StandinServer::awaitSettled(std::chrono::milliseconds limit) {
    std::unique_lock lock(settleMutex_);
    return settled_.wait_for(lock, limit, [this] { return inFlight_.load() == 0; });
}

namespace {

// The seeds of an account: the login replies that carry the player's holdings.
constexpr const char* kSeedPaths[] = {"lobby/out/get_user_info_new", "lobby/out/reload_hero_data",
                                      "lobby/out/get_debris_info"};
constexpr int32_t kSyncPushCode = 100018;

int64_t wholeNumber(const std::string& text, const Effect& effect) {
    size_t used = 0;
    int64_t value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw ReplyError(effect.file + ":" + std::to_string(effect.line) + ": not a whole number: " + text);
    return value;
}

// The first MsgHeroInfo under `message` whose hid is `hid`, copied into `found`.
void findHeroRecord(const google::protobuf::Message& message, const std::string& hid,
                    std::unique_ptr<google::protobuf::Message>& found) {
    namespace pb = google::protobuf;
    const auto* descriptor = message.GetDescriptor();
    if (descriptor->full_name() == "ProtoMessage.MsgHeroInfo") {
        const auto* field = descriptor->FindFieldByName("hid");
        if (field && message.GetReflection()->GetString(message, field) == hid) {
            found.reset(message.New());
            found->CopyFrom(message);
        }
        return;
    }
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count() && !found; ++i) {
        const auto* field = descriptor->field(i);
        if (field->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int k = 0; k < reflection->FieldSize(message, field) && !found; ++k)
                findHeroRecord(reflection->GetRepeatedMessage(message, field, k), hid, found);
        } else if (reflection->HasField(message, field)) {
            findHeroRecord(reflection->GetMessage(message, field), hid, found);
        }
    }
}

// An account name as a directive writes it, its tokens expanded: "hero.$form_hid.state".
std::string accountName(const std::string& written, const RenderContext& context, const Effect& effect) {
    if (written.find('$') == std::string::npos) return written;
    std::string name;
    try {
        name = expandPlainTokens(written, context);
    } catch (const ReplyError& e) {
        throw ReplyError(effect.file + ":" + std::to_string(effect.line) + ": " + e.what());
    }
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == ':' || c == '-';
    });
    if (!plain)
        throw ReplyError(effect.file + ":" + std::to_string(effect.line) +
                         ": an account value's name holds letters, digits and _ . : - only: " + name);
    return name;
}

bool holds(int64_t left, const std::string& op, int64_t right) {
    if (op == "=") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    return left >= right;
}

std::string failBody(uint32_t code, const std::string& text) {
    std::string body;
    appendVarint(body, code);
    appendVarint(body, text.size());
    return body + text;
}

// The refusal of a cost the account cannot pay: the rule's code and text, else the code the game names for that
// shortage, with the message its handler reads when the rule gives none.
std::string shortageBody(const Effect& effect, const Thing& thing) {
    uint32_t code = effect.code ? effect.code : shortageCode(thing);
    return failBody(code, effect.message.empty() ? shortageMessage(code, thing) : effect.message);
}

}  // namespace

void StandinServer::readLogin(const std::string& uid,
                              const std::function<void(const char* path, const google::protobuf::Message&)>& visit,
                              const Account* account) {
    FormFields fields{{"uid", uid}};
    RenderContext context = renderContext();
    context.fields = &fields;
    if (account) {
        context.accountValue = [&](std::string_view name) { return accounts_.find(*account, name); };
        context.accountText = [&](std::string_view name) { return accounts_.text(*account, name); };
    }
    for (const char* path : kSeedPaths) {
        auto rule = replies_.peek(path, 1, fields);
        if (!rule || rule->action != ReplyRule::Action::Reply || rule->payload.kind != Payload::Kind::Message) continue;
        try {
            visit(path, *buildMessage(rule->payload, context));
        } catch (const ReplyError& e) {
            std::cerr << "corvala-server: the login of account " << uid << " from " << path << ": " << e.what() << "\n";
        }
    }
}

std::unique_ptr<google::protobuf::Message> StandinServer::heroRecord(const Account& account, const std::string& hid) {
    std::unique_ptr<google::protobuf::Message> found;
    readLogin(
        account.uid,
        [&](const char*, const google::protobuf::Message& login) {
            if (!found) findHeroRecord(login, hid, found);
        },
        &account);
    return found;
}

AccountValues StandinServer::seedAccount(const std::string& uid) {
    // When the account was made: what its replies date its mails and records from.
    AccountValues values{{"created", nowSeconds()}};
    readLogin(uid, [&](const char*, const google::protobuf::Message& login) { readHoldings(login, uid, values); });
    return values;
}

std::string StandinServer::playerOf(const FormFields& fields) {
    std::lock_guard lock(lastPlayerMutex_);
    if (std::string uid = fieldValue(fields, "uid").value_or(""); !uid.empty()) {
        lastPlayer_ = uid;
        return uid;
    }
    // A call that names nobody (the honor arena's rank lists send only the zone) comes from the player last heard
    // from, as a server knows its caller by the connection: its rows read that account. A passport's call, which
    // names its passport, has no account yet.
    return ReplyBook::caller(fields).empty() ? lastPlayer_ : std::string();
}

StandinServer::Answer StandinServer::prepare(const ReplyRule& rule, const FormFields& fields, const std::string& uid) {
    Answer answer;
    RenderContext context = renderContext();
    context.fields = &fields;
    auto target = [&](const PushSpec& push) { return push.uid.value_or(uid); };
    // A rule given at run time that moves nothing answers as written, account or not.
    // A reward string with tokens is read when it is paid, as the call finds the account; the push shows what was
    // paid, whatever the rule's later directives move.
    std::map<int, std::vector<Thing>> paid;
    // A grant whose counts all came to nothing (a rebate that is not due) pays nothing and is not pushed: a reward
    // dialog of zeros would show what nobody got.
    auto grantOf = [&](const PushSpec& push) -> std::unique_ptr<google::protobuf::Message> {
        PushSpec now = push;
        auto found = paid.find(push.effect);
        now.things =
            found != paid.end() ? found->second : thingsNow(push.things, push.thingsText, context, rule.origin, 0);
        // What comes to 0 (a claim-all's mail not named) is not paid, so the reward dialog leaves it out; a grant
        // that pays nothing pushes nothing.
        const bool anything = now.things.empty() || std::any_of(now.things.begin(), now.things.end(),
                                                                [](const Thing& thing) { return thing.count != 0; });
        if (!anything) return nullptr;
        std::erase_if(now.things, [](const Thing& thing) { return thing.count == 0; });
        return buildGrantMessage(now, target(push));
    };
    if (uid.empty() || (rule.runtime && !rule.movesAccount())) {
        answer.body = renderReplyBody(rule, context);
        for (const auto& push : rule.pushes) {
            if (push.kind == PushSpec::Kind::Message)
                answer.pushes.push_back(
                    {target(push), push.code, renderPushPayload(push.payload, context), rule.origin});
            else if (push.kind == PushSpec::Kind::Grant)
                if (auto grant = grantOf(push))
                    answer.pushes.push_back(
                        {target(push), push.code, base64Encode(grant->SerializeAsString()), rule.origin});
        }
        return answer;
    }
    auto guard = accounts_.lock();
    Account& account = accounts_.account(uid);
    context.accountValue = [&](std::string_view name) { return accounts_.find(account, name); };
    context.accountText = [&](std::string_view name) { return accounts_.text(account, name); };
    auto expand = [&](const std::string& text, const Effect& effect) {
        try {
            return expandPlainTokens(text, context);
        } catch (const ReplyError& e) {
            throw ReplyError(effect.file + ":" + std::to_string(effect.line) + ": " + e.what());
        }
    };
    auto number = [&](const Effect& effect) { return wholeNumber(expand(effect.value, effect), effect); };
    auto things = [&](const Effect& effect) {
        return thingsNow(effect.things, effect.thingsText, context, effect.file, effect.line);
    };
    auto name = [&](const Effect& effect) { return accountName(effect.name, context, effect); };
    // How many times a cost's counts are due: once, or for every started period of the time left.
    auto periods = [&](const Effect& effect) -> int64_t {
        if (effect.perSeconds < 1) return 1;
        const int64_t left = wholeNumber(expand(effect.until, effect), effect) - context.nowSeconds;
        return left <= 0 ? 0 : (left + effect.perSeconds - 1) / effect.perSeconds;
    };
    // Needs and costs first: a call the account cannot make is refused and moves nothing. A cost done for each
    // element of a list ("#! for LIST cost ...") counts once for every element its condition keeps.
    std::map<std::string, int64_t, std::less<>> costs;
    auto elementsOf = [&](const Effect& effect) {
        try {
            return expandList(effect.forList, context);
        } catch (const ReplyError& e) {
            throw ReplyError(effect.file + ":" + std::to_string(effect.line) + ": " + e.what());
        }
    };
    // "#! need $(EXPRESSION) OP VALUE": the expression's value, else the account's value of NAME.
    auto needHolds = [&](const Effect& effect) {
        const int64_t held = effect.name.starts_with("$(") ? wholeNumber(expand(effect.name, effect), effect)
                                                           : accounts_.value(account, name(effect));
        return holds(held, effect.op, number(effect));
    };
    for (const auto& effect : rule.effects) {
        if ((effect.kind == Effect::Kind::Need || effect.kind == Effect::Kind::Cost) && !effect.forList.empty()) {
            for (const auto& [item, index] : elementsOf(effect)) {
                LoopScope scope{item, index, nullptr};
                context.loop = &scope;
                if (!effect.forCondition.empty() && wholeNumber(expand(effect.forCondition, effect), effect) == 0)
                    continue;
                if (effect.kind == Effect::Kind::Need && !needHolds(effect)) {
                    context.loop = nullptr;
                    answer.body = failBody(effect.code, effect.message);
                    return answer;
                }
                if (effect.kind == Effect::Kind::Need) continue;
                for (const auto& thing : things(effect)) {
                    std::string key = accountKey(thing);
                    int64_t& due = costs[key];
                    due += thing.count * periods(effect);
                    if (accounts_.value(account, key) < due) {
                        context.loop = nullptr;
                        answer.body = shortageBody(effect, thing);
                        return answer;
                    }
                }
            }
            context.loop = nullptr;
            continue;
        }
        if (effect.kind == Effect::Kind::Need) {
            if (!needHolds(effect)) {
                answer.body = failBody(effect.code, effect.message);
                return answer;
            }
        } else if (effect.kind == Effect::Kind::Cost) {
            for (const auto& thing : things(effect)) {
                std::string key = accountKey(thing);
                int64_t& due = costs[key];
                due += thing.count * periods(effect);
                if (accounts_.value(account, key) < due) {
                    answer.body = shortageBody(effect, thing);
                    return answer;
                }
            }
        }
    }
    // A rule that fails part-way (a quotient by zero, a value out of range) answers with its error and leaves the
    // account as it was.
    struct Restore {
        Account& account;
        Account before;
        bool kept = false;
        ~Restore() {
            if (!kept) account = std::move(before);
        }
    } restore{account, account};
    Moves moves;
    auto change = [&](const std::string& key, int64_t value) {
        AccountBook::setValue(account, key, value);
        moves.names.insert(key);
    };
    auto apply = [&](const Effect& effect) {
        switch (effect.kind) {
            case Effect::Kind::Need:
                break;
            case Effect::Kind::Cost:
            case Effect::Kind::Gain: {
                const std::vector<Thing> now = things(effect);
                for (const auto& thing : now) {
                    std::string key = accountKey(thing);
                    int64_t amount = effect.kind == Effect::Kind::Cost ? -thing.count * periods(effect) : thing.count;
                    change(key, accounts_.value(account, key) + amount);
                }
                if (effect.kind == Effect::Kind::Gain && !effect.thingsText.empty())
                    paid[static_cast<int>(&effect - rule.effects.data())] = now;
                break;
            }
            case Effect::Kind::Move: {
                const std::string key = name(effect);
                int64_t sum = 0;
                if (__builtin_add_overflow(accounts_.value(account, key), number(effect), &sum))
                    throw ReplyError(effect.file + ":" + std::to_string(effect.line) + ": " + key +
                                     " would be out of range");
                change(key, sum);
                break;
            }
            case Effect::Kind::Set:
                if (effect.text) {
                    const std::string key = name(effect);
                    AccountBook::setText(account, key, expand(effect.value, effect));
                    moves.names.insert(key);
                } else {
                    change(name(effect), number(effect));
                }
                break;
        }
    };
    for (const auto& effect : rule.effects) {
        if (effect.forList.empty()) {
            apply(effect);
            continue;
        }
        // "#! for LIST ...": once for each element, read as the account stands before the first.
        for (const auto& [item, index] : elementsOf(effect)) {
            LoopScope scope{item, index, nullptr};
            context.loop = &scope;
            if (!effect.forCondition.empty() && wholeNumber(expand(effect.forCondition, effect), effect) == 0) continue;
            apply(effect);
        }
        context.loop = nullptr;
    }
    if (!moves.names.empty()) ++account.syncIndex;
    auto syncBlock = [&](google::protobuf::Message& block) {
        buildSyncBlock(block, accounts_, account, moves,
                       [&](const std::string& hid) { return heroRecord(account, hid); });
    };
    context.finishReply = [&](google::protobuf::Message& message) {
        fillHoldings(message, accounts_, account);
        for (const auto& keep : rule.keeps) {
            Effect at;
            at.file = keep.file;
            at.line = keep.line;
            const auto* field = message.GetDescriptor()->FindFieldByName(keep.field);
            if (!field || field->is_repeated() ||
                field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
                throw ReplyError(keep.file + ":" + std::to_string(keep.line) + ": " +
                                 message.GetDescriptor()->full_name() + " has no message field " + keep.field);
            const std::string key = accountName(keep.name, context, at);
            AccountBook::setText(
                account, key,
                storedReportText(message.GetReflection()->GetMessage(message, field).SerializeAsString()));
            moves.names.insert(key);
        }
        if (!rule.syncField) return;
        if (*rule.syncField == ".") return syncBlock(message);
        google::protobuf::Message* holder = &message;
        std::string_view path = *rule.syncField;
        while (!path.empty()) {
            size_t dot = path.find('.');
            std::string name(path.substr(0, dot));
            path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
            const auto* field = holder->GetDescriptor()->FindFieldByName(name);
            if (!field || field->is_repeated() ||
                field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
                throw ReplyError(rule.origin + ": " + holder->GetDescriptor()->full_name() + " has no field " + name +
                                 " for the sync block");
            holder = holder->GetReflection()->MutableMessage(holder, field);
        }
        syncBlock(*holder);
    };
    context.finishPush = [&](google::protobuf::Message& message) { fillHoldings(message, accounts_, account); };
    answer.body = renderReplyBody(rule, context);
    for (const auto& push : rule.pushes) {
        std::string payload;
        if (push.kind == PushSpec::Kind::Message) {
            payload = renderPushPayload(push.payload, context);
        } else if (push.kind == PushSpec::Kind::Grant) {
            auto grant = grantOf(push);
            if (!grant) continue;
            payload = base64Encode(grant->SerializeAsString());
        } else {
            Payload block;
            block.kind = Payload::Kind::Message;
            block.typeName = "ProtoMessage.MsgUserSyncData";
            auto message = buildMessage(block, context);
            syncBlock(*message);
            payload = base64Encode(message->SerializeAsString());
        }
        answer.pushes.push_back({target(push), push.code ? push.code : kSyncPushCode, payload, rule.origin});
    }
    restore.kept = true;
    if (!moves.names.empty()) accounts_.save(account);
    return answer;
}

// The calls counted so far, each player's apart, are kept beside the accounts: a rule chosen by its call number
// ("@2+", the login after the first) answers after a restart of the stand-in as it would have before.
std::optional<fs::path> StandinServer::callCountsFile() const {
    if (!options_.dataFolder) return std::nullopt;
    return *options_.dataFolder / "calls.json";
}

void StandinServer::readCallCounts() {
    auto file = callCountsFile();
    if (!file || !fs::is_regular_file(*file)) return;
    std::ifstream in(*file);
    json saved = json::parse(in, nullptr, false);
    if (!saved.is_object()) return;
    if (const json started = saved.value("started", json()); started.is_number_integer())
        started_ = started.get<int64_t>();
    // By caller, then by path: {"calls": {"uid=7": {"lobby/out/x": 2}}}. Counts of all callers together, as
    // an older stand-in kept them, belong to no one and are left out.
    ReplyBook::CallCounts counts;
    const json calls = saved.value("calls", json::object());
    if (!calls.is_object()) return;
    for (const auto& [caller, paths] : calls.items()) {
        if (!paths.is_object()) continue;
        for (const auto& [path, count] : paths.items())
            if (count.is_number_integer() && count.get<int64_t>() > 0 && count.get<int64_t>() <= INT_MAX)
                counts[caller].emplace(path, count.get<int>());
    }
    replies_.restoreCallCounts(counts);
}

void StandinServer::saveCallCounts() {
    auto file = callCountsFile();
    if (!file) return;
    std::lock_guard lock(callsFileMutex_);
    json out{{"calls", json(replies_.callCounts())}};
    if (const int64_t started = started_.load(); started != 0) out["started"] = started;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    fs::path partial = *file;
    partial += ".part";
    {
        std::ofstream stream(partial);
        stream << out.dump(1) << "\n";
        if (!stream) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) fs::rename(partial, *file, error);
    // The call is answered all the same; only a restart would count it again.
    if (error) std::cerr << "cannot write " << file->string() << ": " << error.message() << "\n";
}

bool StandinServer::spoil(Fault fault, const std::optional<ReplyRule>& rule, httplib::Response& response) {
    switch (fault) {
        case Fault::None:
        case Fault::Delay:
            return false;
        case Fault::Refuse: {
            std::string body;
            appendVarint(body, kRefusedCode);
            appendVarint(body, std::strlen(kRefusedText));
            body += kRefusedText;
            response.set_content(body, kBinary);
            return true;
        }
        case Fault::Drop:
            response.status = kDropped;
            return true;
        case Fault::Empty:
            response.set_content(std::string(), kBinary);
            return true;
        case Fault::Defaults: {
            // A scripted refusal or drop is no reply to empty; nothing moves in the account and no push follows,
            // as for every spoilt call.
            if (rule && rule->action != ReplyRule::Action::Reply) return false;
            response.set_content(rule ? defaultReplyBody(rule->payload) : defaultReplyBody(Payload{}), kBinary);
            return true;
        }
        case Fault::Cut: {
            std::string body;
            if (!rule) {
                appendVarint(body, 1);
            } else if (rule->action != ReplyRule::Action::Drop) {
                try {
                    body = renderReplyBody(*rule, renderContext());
                } catch (const ReplyError&) {
                    body.clear();
                }
            }
            // Half of it, and never all of it; the pushes that would follow are not sent.
            body.resize(body.size() / 2);
            response.set_content(body, kBinary);
            return true;
        }
    }
    return false;
}

void StandinServer::noteUnanswered(const std::string& path, const FormFields& fields, const std::string& uid,
                                   const std::optional<ReplyRule>& rule) {
    std::string name = path;
    if (rule) {
        std::string why;
        const std::optional<std::string> owner = rule->writtenFor();
        if (rule->runtime) {
            return;
        } else if (owner && !uid.empty() && *owner != uid) {
            why = "of uid " + uid + ", to the rule for uid " + *owner + " at ";
        } else if (rule->meant) {
            return;
        } else if (rule->catchAllRefusal()) {
            why = "to the refusal at ";
        } else if (rule->emptySuccess() && replies_.actionPath(path)) {
            why = "to the success that moves nothing at ";
        } else {
            return;
        }
        // What the path's rules select on, as this call sent it: the tier or id no rule was written for.
        for (const std::string& field : replies_.selectedFields(path))
            if (auto value = fieldValue(fields, field)) name += " " + field + "=" + *value;
        name += " (" + why + rule->origin + ")";
    }
    std::lock_guard lock(logMutex_);
    if (unanswered_.insert(name).second && options_.logUnanswered) std::cerr << "unanswered: " << name << std::endl;
}

std::vector<std::string> StandinServer::unanswered() const {
    std::lock_guard lock(logMutex_);
    return {unanswered_.begin(), unanswered_.end()};
}

void StandinServer::logCall(const char* method, const std::string& path, const FormFields& fields,
                            const std::string& answer) {
    if (!options_.logCalls) return;
    std::string line = std::string(method) + " " + path;
    for (const auto& [name, value] : fields) line += " " + name + "=" + value;
    line += "  -> " + answer + "\n";
    std::lock_guard lock(logMutex_);
    std::cerr << line << std::flush;
}

void StandinServer::sendPushes(const std::vector<ReadyPush>& pushes) {
    for (const auto& push : pushes) {
        try {
            pushesSent_ += push_->push(push.uid, push.code, push.payload);
        } catch (const std::exception& e) {
            // Runs after the reply went out, on the server's thread: a push that fails is told, not thrown.
            std::cerr << "corvala-server: push " << push.code << " after " << push.origin << " failed: " << e.what()
                      << "\n";
        }
    }
}

void StandinServer::serveFile(const httplib::Request& request, httplib::Response& response) {
    std::string path = stripSlash(request.path);
    FormFields fields = queryFields(request.target);
    requests_.add("GET", path, fields);
    if (!options_.filesFolder) {
        response.status = kNotFound;
        return;
    }
    std::optional<fs::path> file = safeFilePath(*options_.filesFolder, path);
    if (!file || !fs::is_regular_file(*file)) {
        logCall("GET", path, fields, "not found");
        response.status = kNotFound;
        return;
    }
    logCall("GET", path, fields, file->string());
    std::ifstream in(*file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    response.set_content(content.str(), kBinary);
}

void StandinServer::control(const std::string& verb, const httplib::Request& request, httplib::Response& response) {
    FormFields fields = requestFields(request);
    auto text = [&](std::string_view name) { return fieldValue(fields, name).value_or(""); };
    try {
        if (verb == "reply") {
            std::string path = text("path");
            if (path.empty()) return replyError(response, kBadRequest, "reply needs a path");
            std::string rule = text("rule");
            if (rule.empty()) {
                replies_.clearRules(path);
            } else {
                const SharedBlocks shared = replies_.sharedBlocks();
                replies_.setRule(path, parseRule(rule, "reply " + path, &shared));
            }
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "clear") {
            replies_.clearRules(text("path"));
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "push") {
            Payload payload = parseMessageSpec(text("message"), "push");
            int sent = push(text("uid"), static_cast<int32_t>(numberField(fields, "code", 0)), payload);
            return replyJson(response, json{{"sent", sent}});
        }
        if (verb == "disconnect") {
            if (text("halt") == "1")
                push_->halt(text("uid"));
            else
                push_->drop(text("uid"));
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "requests") {
            json list = json::array();
            for (const auto& recorded : requests_.since(numberField(fields, "since", 0))) {
                json pairs = json::array();
                for (const auto& [name, value] : recorded.fields) pairs.push_back(json::array({name, value}));
                list.push_back(json{{"seq", recorded.seq},
                                    {"method", recorded.method},
                                    {"path", recorded.path},
                                    {"fields", pairs},
                                    {"code", recorded.code},
                                    {"answer", recorded.answer}});
            }
            return replyJson(response, json{{"requests", list}, {"last", requests_.last()}});
        }
        if (verb == "clock") {
            if (fieldValue(fields, "offset")) setClockOffset(numberField(fields, "offset", 0));
            if (fieldValue(fields, "advance")) setClockOffset(clockOffset_.load() + numberField(fields, "advance", 0));
            if (auto stop = fieldValue(fields, "stop")) stopClock(*stop == "1");
            return replyJson(response, json{{"now", nowSeconds()}, {"offset", clockOffset_.load()}});
        }
        if (verb == "status") {
            PushSide::Ports ports = pushPorts();
            return replyJson(response, json{{"http", port_},
                                            {"tcp", ports.tcp},
                                            {"kcp", ports.kcp},
                                            {"legacy", ports.legacy},
                                            {"inFlight", inFlight_.load()},
                                            {"pushed", pushesSent_.load()},
                                            {"last", requests_.last()},
                                            {"now", nowSeconds()}});
        }
        if (verb == "unanswered") return replyJson(response, json{{"paths", unanswered()}});
        if (verb == "account") {
            std::string uid = text("uid");
            if (uid.empty()) return replyError(response, kBadRequest, "account needs a uid");
            std::vector<std::string> names;
            for (const auto& [name, value] : fields)
                if (name == "name") names.push_back(value);
            response.set_content(accounts_.describe(uid, names), kJson);
            return;
        }
        if (verb == "faults") {
            faults_.arm(static_cast<uint64_t>(numberField(fields, "seed", 0)), std::stod(text("rate")));
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "defaults") {
            faults_.answerAtDefaults(numberField(fields, "on", 1) != 0);
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "reset") {
            replies_.reset();
            accounts_.reset();
            started_ = 0;
            saveCallCounts();
            requests_.clear();
            setClockOffset(0);
            stopClock(false);
            faults_.arm(0, 0);
            faults_.answerAtDefaults(false);
            {
                std::lock_guard lock(logMutex_);
                unanswered_.clear();
            }
            return replyJson(response, json{{"ok", true}});
        }
        if (verb == "stop") {
            replyJson(response, json{{"ok", true}});
            // Stopping joins the serving thread, which is the one running this handler.
            std::thread([this] { stop(); }).detach();
            return;
        }
        replyError(response, kNotFound, "unknown control verb " + verb);
    } catch (const std::exception& e) {
        replyError(response, kBadRequest, e.what());
    }
}

}  // namespace standin
