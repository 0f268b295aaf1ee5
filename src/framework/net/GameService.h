#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/io/coded_stream.h>

#include "engine/core/Callback.h"
#include "framework/net/HttpForm.h"
#include "framework/net/NetUtil.h"
#include "framework/net/ResultCode.h"

// The static front through which features call the game server. A call is one form POST to the game-server
// address plus a path; the reply is a varint result code, then the server's message (code not 1) or the call's
// result (code 1): a message taking the rest of the body, or one Boolean, integer or text.
//
//   GameService::HttpPost<MsgMailInfoResult>("lobby/out/get_mail_reward", User::packHttpParam({{"mail_id", id}}),
//                                            {this, &MailCommand::onMailChanged});
//
// Failures never reach the caller as errors. A refused call asks the local callback first (true: handled), then
// the application-wide handler of the code, else toasts the text keyed by the code's name, or by
// "SERVER_REEOR_Pelmora" when the server sent a message. A transport failure or a reply that cannot be read
// reaches the local callback as code 0 with a text (its answer is ignored), else that text is toasted: the game's
// "NET_ERROR" text, or its "NET_REPLY_UNREADABLE" text while what went wrong is written to the log.
// With blockUI the waiting overlay shows until the reply, and is hidden before any callback runs.
class GameService {
  public:
    using ResultCode = ServerShared::ResultCode;
    using LocalFailCallBack = engine::Callback<bool(ResultCode code, const std::string& msg)>;
    using GlobalFailCallBack = engine::Callback<void(const std::string& msg)>;
    template <class T>
    using SuccessCallBack = engine::Callback<void(const T& result)>;
    static constexpr std::string_view kUnreadableReplyKey = "NET_REPLY_UNREADABLE";

    static void SetHostAddress(const std::string& address_port);
    static const std::string& GetHostAddress();
    // One handler per code; a second registration replaces the first.
    static void RegistGlobalResultCodeHandler(ResultCode code, GlobalFailCallBack fail_callback);

    static void HttpPost(const std::string& url, const Tavrel::HttpForm& post_data,
                         engine::Callback<void()> success_callback = {}, LocalFailCallBack local_fail_callback = {},
                         bool blockUI = true, bool blockUI_mask = false, bool blockUI_anim = true) {
        post(GetHostAddress() + url, post_data, untyped(std::move(success_callback)), std::move(local_fail_callback),
             blockUI);
    }

    template <class T>
    static void HttpPost(const std::string& url, const Tavrel::HttpForm& post_data, SuccessCallBack<T> success_callback,
                         LocalFailCallBack local_fail_callback = {}, bool blockUI = true, bool blockUI_mask = false,
                         bool blockUI_anim = true) {
        post(GetHostAddress() + url, post_data, typed<T>(std::move(success_callback)), std::move(local_fail_callback),
             blockUI);
    }

    static void HttpPostFullUrl(const std::string& url, const Tavrel::HttpForm& post_data,
                                engine::Callback<void()> success_callback = {},
                                LocalFailCallBack local_fail_callback = {}, bool blockUI = true,
                                bool blockUI_mask = true, bool blockUI_anim = true) {
        post(url, post_data, untyped(std::move(success_callback)), std::move(local_fail_callback), blockUI);
    }

    template <class T>
    static void HttpPostFullUrl(const std::string& url, const Tavrel::HttpForm& post_data,
                                SuccessCallBack<T> success_callback, LocalFailCallBack local_fail_callback = {},
                                bool blockUI = true, bool blockUI_mask = true, bool blockUI_anim = true) {
        post(url, post_data, typed<T>(std::move(success_callback)), std::move(local_fail_callback), blockUI);
    }

    // Reads the result after a success code and returns the call that delivers it; decoding errors are raised
    // here, while the delivery itself runs outside the decoding guard.
    using Decoder = std::function<std::function<void()>(google::protobuf::io::CodedInputStream& stream)>;
    // Decodes a whole reply body and routes it; the shared road of every form above.
    static void handleReply(const std::vector<uint8_t>& body, const Decoder& decode,
                            const LocalFailCallBack& local_fail_callback);
    static void handleTransportFailure(const std::string& error, const LocalFailCallBack& local_fail_callback);

  private:
    static void post(const std::string& url, const Tavrel::HttpForm& post_data, Decoder decode,
                     LocalFailCallBack local_fail_callback, bool blockUI);

    static Decoder untyped(engine::Callback<void()> success_callback) {
        return [success_callback](google::protobuf::io::CodedInputStream&) -> std::function<void()> {
            return [success_callback] { success_callback(); };
        };
    }

    template <class T>
    static Decoder typed(SuccessCallBack<T> success_callback) {
        return [success_callback](google::protobuf::io::CodedInputStream& stream) -> std::function<void()> {
            auto result = std::make_shared<T>(Tavrel::CodedInputStreamExtesion::Read<T>(stream));
            return [success_callback, result] { success_callback(*result); };
        };
    }
};
