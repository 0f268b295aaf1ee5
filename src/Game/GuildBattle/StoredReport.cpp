/*
 * Turns a packed text field into a protobuf message, and answers a standard exception from
 * unpacking or parsing with a log line and false.
 */
#include "Game/GuildBattle/StoredReport.h"

#include <exception>

#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "framework/net/NetUtil.h"
#include "protocol/GameUtils.h"

namespace GuildBattle {

bool UnpackStoredReport(const std::string& text, google::protobuf::Message& message) {
    message.Clear();
    if (text.empty()) return false;
    try {
        Tavrel::NetUtil::parseFromHttpStr(ServerShared::GameUtils::DecompressString(text, kMaxPackedReportText),
                                          message);
        return true;
    } catch (const std::exception& e) {
        engine::log::warn("packed {} of {} bytes not read: {}", message.GetTypeName(), text.size(), e.what());
        // A parse that fails midway may have set some fields, so they are dropped again.
        message.Clear();
        return false;
    }
}

}  // namespace GuildBattle
