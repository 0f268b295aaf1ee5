/*
 * Sends form posts to the game server and routes each reply to a callback, a registered handler or
 * a toast. The HttpPost forms wrap the success callback in a Decoder; post passes it to
 * HttpService, whose answer comes back through handleReply or handleTransportFailure. The host
 * address and the handlers per code live in one static State, and the address must be set before
 * HttpPost, which puts it in front of the path.
 */
#include "framework/net/GameService.h"

#include <map>

#include "engine/core/Log.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetHost.h"
#include "framework/net/NetWaitingUI.h"

using ServerShared::ResultCode;

namespace {

constexpr double kWaitingAutoHide = 10;

struct State {
    std::string host;
    std::map<ResultCode, GameService::GlobalFailCallBack> handlers;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& state() {
    static State instance;
    return instance;
}

void toast(const std::string& text) { Tavrel::NetHost::get().toast(text); }

// A refused call: the local callback, then the code's application-wide handler, then a toast.
void handleResultCode(ResultCode code, const std::string& msg, const GameService::LocalFailCallBack& local) {
    // A local callback that returns false, or is no longer alive, passes the refusal on to the
    // code's handler.
    if (local.alive() && local(code, msg)) return;
    auto found = state().handlers.find(code);
    if (found != state().handlers.end() && found->second.alive()) {
        found->second(msg);
        return;
    }
    // The toast never shows msg itself; msg only decides which key is looked up.
    const std::string key = msg.empty() ? ServerShared::resultCodeName(code)
                                        : ServerShared::resultCodeName(ResultCode::SERVER_REEOR_Pelmora);
    toast(Tavrel::NetHost::get().text(key));
}

// A reply that cannot be read, or a handler that failed on it: the details go to the log, the player and the
// local callback get the game's text for it.
void handleException(const std::exception& error, const GameService::LocalFailCallBack& local) {
    engine::log::error("GameService: {}", error.what());
    const std::string text = Tavrel::NetHost::get().text(std::string(GameService::kUnreadableReplyKey));
    if (local.alive()) {
        local(ResultCode::FAIL, text);
    } else {
        toast(text);
    }
}

}  // namespace

// Paths are appended directly, so the stored address must end in a slash: "game:80" becomes
// "game:80/", and paths are given without a leading one.
void GameService::SetHostAddress(const std::string& address_port) {
    state().host = address_port;
    if (state().host.empty() || state().host.back() != '/') state().host += '/';
}

const std::string& GameService::GetHostAddress() { return state().host; }

void GameService::RegistGlobalResultCodeHandler(ResultCode code, GlobalFailCallBack fail_callback) {
    state().handlers[code] = std::move(fail_callback);
}

void GameService::handleReply(const std::vector<uint8_t>& body, const Decoder& decode,
                              const LocalFailCallBack& local_fail_callback) {
    std::function<void()> deliver;
    try {
        // The code is a varint, so it may span several bytes: 96 01 reads as 150. An empty body
        // has no code and ends in handleException, as does an exception thrown by a refusal
        // handler.
        google::protobuf::io::CodedInputStream stream(body.data(), static_cast<int>(body.size()));
        uint32_t code = 0;
        if (!stream.ReadVarint32(&code)) throw std::runtime_error("reply without a result code");
        if (static_cast<ResultCode>(code) != ResultCode::SUCCESS) {
            const auto msg = Tavrel::CodedInputStreamExtesion::Read<std::string>(stream);
            handleResultCode(static_cast<ResultCode>(code), msg, local_fail_callback);
            return;
        }
        // Decoding finishes here, while the stream still exists; the returned function owns the
        // result and no longer needs the stream.
        deliver = decode(stream);
    } catch (const std::exception& error) {
        handleException(error, local_fail_callback);
        return;
    }
    // Not guarded here: what the success callback throws is its own failure, logged by the pump.
    deliver();
}

// The error is already display text from HttpService, so it is toasted without a key lookup.
void GameService::handleTransportFailure(const std::string& error, const LocalFailCallBack& local_fail_callback) {
    if (local_fail_callback.alive()) {
        local_fail_callback(ResultCode::FAIL, error);
    } else {
        toast(error);
    }
}

void GameService::post(const std::string& url, const Tavrel::HttpForm& post_data, Decoder decode,
                       LocalFailCallBack local_fail_callback, bool blockUI) {
    if (blockUI) Tavrel::NetWaitingUI::getInstance().Show(true, true, kWaitingAutoHide);
    Tavrel::HttpService::Instance().Post(
        url, post_data,
        [decode, local_fail_callback, blockUI](const std::vector<uint8_t>& body) {
            // Hidden before the reply is handled, so that a callback starting another blocking
            // call does not have its new overlay taken down.
            if (blockUI) Tavrel::NetWaitingUI::getInstance().Hide();
            handleReply(body, decode, local_fail_callback);
        },
        [local_fail_callback, blockUI](const std::string& error) {
            if (blockUI) Tavrel::NetWaitingUI::getInstance().Hide();
            handleTransportFailure(error, local_fail_callback);
        });
}
