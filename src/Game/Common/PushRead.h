#pragma once
// Result codes of replies and pushes: success goes on, a failure shows the code's text. A push that cannot be
// read is dropped (the channel logs it).

#include <cstdint>
#include <exception>
#include <string>

#include "framework/net/NetUtil.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

// Toasts the text of a code: a refusal the server sent, or one the client finds before it asks.
inline void alertCode(ServerShared::ResultCode code) {
    Prompt::autoAlert(Lang::get(ServerShared::resultCodeName(code)));
}

// True for success; otherwise toasts the text of the code and returns false.
inline bool resultSuccess(uint32_t code) {
    if (code == static_cast<uint32_t>(ServerShared::ResultCode::SUCCESS)) return true;
    alertCode(static_cast<ServerShared::ResultCode>(code));
    return false;
}

// True when the push was read into `msg` and says success.
template <class Msg>
bool readPushOrAlert(const std::string& text, Msg& msg) {
    try {
        Tavrel::NetUtil::parseFromHttpStr(text, msg);
    } catch (const std::exception&) {
        return false;
    }
    return resultSuccess(msg.result_code());
}

}  // namespace Utils
