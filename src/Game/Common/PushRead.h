#pragma once
// Reading a push whose message carries a result code: a push that cannot be read is dropped (the channel logs
// it), and one that carries a failure shows the code's text.

#include <exception>
#include <string>

#include "framework/net/NetUtil.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace Utils {

// True when the push was read into `msg` and says success.
template <class Msg>
bool readPushOrAlert(const std::string& text, Msg& msg) {
    try {
        Tavrel::NetUtil::parseFromHttpStr(text, msg);
    } catch (const std::exception&) {
        return false;
    }
    if (msg.result_code() != static_cast<uint32_t>(ServerShared::ResultCode::SUCCESS)) {
        Prompt::autoAlert(
            Lang::get(ServerShared::resultCodeName(static_cast<ServerShared::ResultCode>(msg.result_code()))));
        return false;
    }
    return true;
}

}  // namespace Utils
